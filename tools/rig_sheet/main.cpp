// rig-sheet: draws moves frame by frame into one picture. See docs/rigs.md.
#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "engine/camera/view.h"
#include "engine/data/assets.h"
#include "engine/render/graphics.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/window.h"

namespace nine {
namespace {

// Throws when a request is rejected or the picture can't be saved; main turns either into exit
// code 1.
void Render(const std::vector<std::string>& requests, ContactSheet::Layout layout, const std::string& file) {
  World world;
  Assets().AddFolder(platform::ProgramFolder() + "/assets");
  ContactSheet& sheet = world.Scene().AddChild("Sheet").Add<ContactSheet>(layout);
  for (const std::string& request : requests) sheet.AddRows(request);

  // The size is taken from the sheet, so the rows go in before this. Locals die in reverse order,
  // so graphics goes before the gpu it was built on, and the gpu before its window.
  platform::Window window({.size = sheet.PixelSize(), .offscreen = true});
  SetWindowSize(sheet.PixelSize());
  world.Step(0);
  platform::Gpu gpu(window);
  Graphics graphics(gpu);
  graphics.Draw();
  if (!platform::SavePng(graphics.Capture(), file)) throw std::runtime_error("could not write " + file);
  // Missing assets only log a warning: the picture is already written and the exit code stays 0.
  for (const std::string& missing : Assets().Missing()) LogWarning("missing {}", missing);
}

}  // namespace
}  // namespace nine

int main(int argc, char** argv) {
  std::string file;
  std::vector<std::string> requests;
  nine::ContactSheet::Layout layout;

  CLI::App app("Draws a labelled row of frames for each move, from its start to its end.");
  app.add_option("picture", file, "The PNG to write")->required();
  app.add_option("rows", requests, "RIG[:SKIN+SKIN]:MOVE,MOVE")->required();
  app.add_option("--frames", layout.frames, "Frames in a row")->check(CLI::Range(1, 40));
  app.add_option("--cell", layout.cell, "The width of a frame, in pixels")->check(CLI::Range(40, 1000));
  app.add_option("--zoom", layout.zoom, "Below 1 leaves room for leaps")->check(CLI::PositiveNumber);
  try {
    // Parsing writes straight into the bound variables, so an option left out keeps its Layout
    // default, such as 10 frames.
    app.parse(argc, argv);
    nine::Render(requests, layout, file);
  } catch (const CLI::ParseError& error) {
    // ParseError derives from std::exception, so it must be caught first. Help also lands here,
    // with exit code 0; real usage errors all become 2.
    return app.exit(error) == 0 ? 0 : 2;
  } catch (const std::exception& error) {
    nine::LogError("{}", error.what());
    return 1;
  }
}
