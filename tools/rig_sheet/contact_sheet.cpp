/*
 * Draws a sheet with one row per requested move, each showing the rig at evenly spaced times from
 * the move's start to its end. AddRows checks the requests and stores names; PixelSize and Draw
 * both work from those rows, so all requests must be added before the size is taken. Rows are laid
 * out downwards from y = 0, in a view whose y axis points up.
 */
#include "contact_sheet.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/render/painter.h"
#include "engine/skeleton/rig.h"
#include "engine/text/text_layout.h"

namespace nine {
namespace {

constexpr float kCaptionHeight = 26;
constexpr float kHeadroom = 1.4f;     // A row's height over a frame's width.
constexpr float kFigureShare = 0.7f;  // Of a row's height, at rest.
constexpr Color kPaper = Color::Hex(0xdfeefa);
constexpr Color kGround = Color::Hex(0xead9b0);

// Empty words between separators are kept, but a trailing separator adds none, and empty text
// gives no words at all.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

void Write(Painter& painter, std::string_view text, Vec2 at, TextAlign align, Color color) {
  const TextStyle style{.size = 17, .color = color, .outline = 0, .drop = 0, .align = align};
  TextLayout(text, style).Draw(painter, Transform::From(at));
}

// The cues after `from`, up to and including `to`.
std::string CuesBetween(const Move& move, float from, float to) {
  // Each cue brings its own leading space, so the result can follow the time directly, as in "0.25
  // +NAME" for a switch turned on.
  std::string text;
  for (const Cue& cue : move.cues) {
    if (cue.time <= from || cue.time > to) continue;
    text += cue.kind == Cue::Kind::Event ? " " : cue.kind == Cue::Kind::SwitchOn ? " +" : " -";
    text += cue.name;
  }
  return text;
}

}  // namespace

void ContactSheet::AddRows(const std::string& request) {
  const std::vector<std::string> fields = Split(request, ':');
  if (fields.size() < 2 || fields.size() > 3) {
    throw std::invalid_argument(fmt::format("\"{}\" is not RIG[:SKIN+SKIN]:MOVE,MOVE", request));
  }
  Rig& rig = Rig::Named(fields.front());
  // Without a skin field the rig's own wear is used. An empty field, as in RIG::MOVE, asks for no
  // skins instead.
  const std::vector<std::string> skins = fields.size() == 3 ? Split(fields[1], '+') : rig.wear;
  for (const std::string& name : Split(fields.back(), ',')) {
    const Move* move = rig.FindMove(name);
    if (!move) throw std::invalid_argument(fmt::format("{} has no move \"{}\"", rig.name, name));
    rows.push_back(
        {rig.name, skins, name, fmt::format("{}   {}   {}", name, rig.name, fmt::join(skins, "+"))});
  }
}

// Rounded so that the height is whole and PixelSize loses nothing in its cast. A cell of 100 gives
// 140 + 26 = 166.
float ContactSheet::RowHeight() const { return std::round(float(layout.cell) * kHeadroom) + kCaptionHeight; }

Size ContactSheet::PixelSize() const {
  return {layout.frames * layout.cell, int(RowHeight()) * int(rows.size())};
}

void ContactSheet::Draw(Painter& painter) {
  const Vec2 size = PixelSize();
  painter.SetView(Transform::From({}, 0, {1, -1}));
  painter.Fill({{0, -size.y}, {size.x, 0}}, {}, {kPaper});
  for (size_t i = 0; i < rows.size(); ++i) {
    const float top = -float(i) * RowHeight();
    DrawRow(painter, rows[i], {{0, top - RowHeight()}, {size.x, top}});
  }
}

void ContactSheet::DrawRow(Painter& painter, const Row& row, const Rect& area) {
  Rig& rig = Rig::Named(row.rig);
  // AddRows has turned away unknown moves, so the pointer is followed unchecked.
  const Move& move = *rig.FindMove(row.move);
  Skeleton& skeleton = node->AddChild(row.move).Add<Skeleton>();
  skeleton.SetRig(row.rig);
  skeleton.SetSkins(row.skins);
  skeleton.Play(row.move);
  // Scales by the reach of the skins worn, so rigs of different sizes fill a like share of the
  // row. The floor of 1 keeps a tiny or zero reach from blowing up the scale.
  skeleton.node->SetScale(layout.zoom * kFigureShare * area.Height() /
                          std::max(rig.Wearing(row.skins).Reach(), 1.f));

  const float ground = area.min.y + kCaptionHeight;
  painter.Fill({area.min, {area.max.x, ground}}, {}, {kGround});
  // Dividing by the gaps and not the frames puts the last frame at the move's end: 5 frames of a 1
  // second move fall at 0, 0.25, 0.5, 0.75 and 1. A single frame still divides by 1.
  const float step = move.length / float(std::max(layout.frames - 1, 1));
  for (int frame = 0; frame < layout.frames; ++frame) {
    const float x = (float(frame) + 0.5f) * float(layout.cell);
    const float time = step * float(frame);
    painter.Fill({{x - 0.5f, ground - 6}, {x + 0.5f, ground}}, {}, {palette::kInk});
    skeleton.node->SetPosition({x, ground});
    skeleton.Draw(painter);
    // Advancing after the drawing lets the first frame show the pose at time 0.
    skeleton.Advance(step);

    // Each frame lists the cues since the one before. The small shift keeps a cue that falls on a
    // frame's own time in that column despite rounding, and lets the first frame catch cues at 0.
    const std::string cues = CuesBetween(move, time - step + 1e-4f, time + 1e-4f);
    Write(painter, fmt::format("{:.2f}{}", time, cues), {x, ground - 16}, TextAlign::Centre,
          cues.empty() ? palette::kInk : palette::kDanger);
  }
  Write(painter, row.label, {6, area.max.y - 12}, TextAlign::Left, palette::kGrape);
}

}  // namespace nine
