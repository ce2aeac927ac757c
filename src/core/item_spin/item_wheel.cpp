/*
 * Reads a wheel's pieces from config, builds them around a circle, and turns that circle to a
 * winner drawn by chance. The index in wheelPieces ties it all together: it sets a piece's angle,
 * its colour, and the rotation at which the wheel stops. Spin draws the winner before anything
 * moves, so the turn only acts out a settled result. Callbacks must be set before each Spin, since
 * TurnTo clears them at the end.
 */
#include "core/item_spin/item_wheel.h"

#include "core/data/game_data.h"
#include "core/item_spin/all_skin_infor_data.h"
#include "core/level/level_manager.h"
#include "engine/data/assets.h"
#include "framework/utils/utils.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kTurnsPerSecond = 2;
constexpr float kLandingShare = 0.75f;  // Of a piece, so that the pointer never rests on a line.
constexpr float kAdmireSeconds = 0.5f;  // For the player to see where it stopped.

}  // namespace

std::vector<WheelPiece> WheelPiecesOf(ModeGameType mode, int skinId) {
  const Data& file = Assets().Load(fmt::format("config/wheels/{}.json", NameOf(mode)));
  const std::vector<Data> heroes = file.Items();
  if (heroes.empty()) file.Fail("expected a wheel for each hero");

  // A skin id without an entry gets the first hero's wheel.
  const Data wheel = EntryOr(heroes, skinId, heroes.front());
  std::vector<WheelPiece> pieces;
  for (const auto& [name, chance] : wheel.Members()) {
    // An unknown name becomes None, which has no entry either, so both mistakes end in the failure
    // below.
    const ItemGameInfo* item =
        AllSkinInforData::Find(EnumNamed<ItemGameType>(name).value_or(ItemGameType::None));
    if (!item) chance.Fail("config/items.json has no such item");
    pieces.push_back({*item, chance.As<float>()});
  }
  // PieceAngle divides by the number of pieces, so an empty wheel must not get through.
  if (pieces.empty()) wheel.Fail("a wheel needs at least one piece");
  return pieces;
}

void WheelPieceView::Describe(Fields& fields) {
  fields.Required("wedge", wedge);
  fields.Required("face", face);
  fields.Required("iconImage", iconImage);
  fields.Required("labelText", labelText);
}

void WheelPieceView::Setup(const WheelPiece& piece, float angle, Vec2 size, Color color) {
  wedge->SetColor(color);
  wedge->SetFill(angle / 360);
  // Turning the wedge back by half its span centres it on the piece's own direction. With 8 pieces
  // the fill is 0.125 and the turn 22.5 degrees.
  wedge->node->SetRotation(angle / 2);
  face->SetSize(size);
  iconImage->SetSprite(Sprite(piece.itemInfo.icon));
  labelText->SetText(piece.itemInfo.name);
}

void ItemWheel::Describe(Fields& fields) {
  fields.Required("linePrefab", linePrefab);
  fields.Required("wheelPiecePrefab", wheelPiecePrefab);
  fields.Required("linesParent", linesParent);
  fields.Required("wheelPiecesParent", wheelPiecesParent);
  fields.Required("wheelCircle", wheelCircle);
  fields.Required("pointer", pointer);
  fields.Required("audioSource", audioSource);
  fields.Required("tickAudioClip", tickAudioClip);
  fields.Required("colors", colors);
  fields.Optional("spinDuration", spinDuration);
  fields.Optional("angleCorrect", angleCorrect);
  fields.Optional("pieceMinSize", pieceMinSize);
  fields.Optional("pieceMaxSize", pieceMaxSize);
  fields.Optional("piecesMin", piecesMin);
  fields.Optional("piecesMax", piecesMax);
  // SetupData picks colours modulo the size of this list, which must not be zero.
  if (colors.empty()) fields.Fail("colors", "expected at least one");
}

void ItemWheel::OnStart() {
  pointer->flicked.Connect(this, [this] { audioSource->PlayOneShot(tickAudioClip); });
  SetupData();
}

void ItemWheel::Spin() {
  if (IsSpinning()) return;
  onSpinStartEvent();
  spinning = TurnTo(DrawWinner(wheelPieces));
}

size_t ItemWheel::DrawWinner(const std::vector<WheelPiece>& pieces) {
  float accumulatedWeight = 0;
  for (const WheelPiece& piece : pieces) accumulatedWeight += std::max(piece.chance, 0.f);
  if (accumulatedWeight <= 0) LogError("You can't set all pieces chance to zero");

  // The first piece whose running sum of chances reaches the draw, so that a draw on a boundary goes to
  // the earlier piece.
  size_t winner = 0;
  float left = Random().Range(0.f, accumulatedWeight);
  for (size_t index = 0; index < pieces.size(); ++index) {
    // Without this, a draw of 0 would land on a leading piece of no chance. With chances 1, 0 and
    // 3, a draw of 1 takes the first piece; a draw of 1.5 leaves 0.5, skips the second and takes
    // the third.
    if (pieces[index].chance <= 0) continue;
    // Set before the test, so that if rounding leaves a remainder after the last subtraction, the
    // last piece with a chance still wins. If no piece has one, it stays 0.
    winner = index;
    if (left <= pieces[index].chance) break;
    left -= pieces[index].chance;
  }
  return winner;
}

// Call it once only: it adds pieces and lines without removing earlier ones.
void ItemWheel::SetupData() {
  // While the curtain closes, the record already names the next mode, which may have no wheel.
  const Ref<LevelManager> level = LevelManager::Current();
  wheelPieces =
      WheelPiecesOf(level ? level->Mode() : GameData::I().GameMode(), GameData::I().SkinSelectedID());
  // With the default limits, 7 pieces give 0.5, halfway between the two sizes: 112.5 by 179.5.
  const float crowding = InverseLerp(float(piecesMin), float(piecesMax), float(wheelPieces.size()));
  const Vec2 size = Lerp(pieceMaxSize, pieceMinSize, crowding);

  for (size_t index = 0; index < wheelPieces.size(); ++index) {
    // Pieces are laid out clockwise, so turning the wheel by plus PieceAngle times the index
    // brings that piece to the top. Each line sits half a piece away, on the border.
    const float angle = -PieceAngle() * float(index);
    Node& piece = Instantiate(wheelPiecePrefab, wheelPiecesParent);
    piece.SetRotation(angle);
    piece.Get<WheelPieceView>()->Setup(wheelPieces[index], PieceAngle(), size, colors[index % colors.size()]);
    Instantiate(linePrefab, linesParent).SetRotation(angle - PieceAngle() / 2);
  }
}

Routine ItemWheel::TurnTo(size_t winner) {
  // With 8 pieces, half a piece is 22.5 degrees and the leeway 16.875, which keeps the stop at
  // least 5.6 degrees from a line.
  const float leeway = PieceAngle() / 2 * kLandingShare;
  const float rest = PieceAngle() * float(winner) + angleCorrect + Random().Range(-leeway, leeway);
  const float seconds = float(spinDuration);

  // The target below is an absolute rotation. Without this, a second spin would start near the
  // last target and hardly turn.
  wheelCircle->SetRotation(std::fmod(wheelCircle->Rotation(), 360.f));
  const Tween turn =
      wheelCircle->RotateTo(rest - 360 * kTurnsPerSecond * seconds, seconds).With(Ease::InOutQuart);
  co_await pointer->Ride(turn, PieceAngle(), angleCorrect + PieceAngle() / 2);

  co_await wheelCircle->Punch(0.05f, kAdmireSeconds);
  onSpinStartEvent = nullptr;
  // The callback is taken out before it is called, so one that it sets for the next spin is not
  // wiped afterwards.
  std::exchange(onSpinEndEvent, nullptr)(wheelPieces.at(winner));
}

}  // namespace nine
