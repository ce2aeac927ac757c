/*
 * Opens the font from the path the assets locate, once a run; where they locate none, the bare
 * relative path is used instead.
 */
#include "engine/text/typeface.h"

#include "engine/data/assets.h"
#include "engine/scene/world.h"

namespace nine {
namespace {

constexpr const char* kFontFile = "fonts/Dosis-ExtraBold.otf";

struct Typeface {
  platform::Font font{Assets().Locate(kFontFile).value_or(kFontFile)};
};

}  // namespace

platform::Font& TheTypeface() { return PerRun<Typeface>().font; }

std::string TypefaceFile() { return Assets().Locate(kFontFile).value_or(kFontFile); }

}  // namespace nine
