// A fixture with a World, the engine's components and the assets, but no game and no window. A test fails if
// it logs an error that it does not take.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/register.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "platform/folders.h"
#include "platform/log.h"

namespace nine {

class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  WorldTest() {
    for (const char* folder : {"/assets", "/test-assets"}) {
      Assets().AddFolder(std::string(platform::ProgramFolder()) + folder);
    }
    RegisterEngine(PerRun<Registry>());
  }
  ~WorldTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  // Instantiates a prefab written in the test.
  Node& Make(std::string_view json) {
    Assets().Supply("prefabs/test.json", json);
    return Instantiate("test");
  }

  void Step(float seconds = kFrame) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) world.Step(kFrame);
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> errors;
  LogListener listener{[this](LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) errors.emplace_back(message);
  }};
  World world;
};

}  // namespace nine
