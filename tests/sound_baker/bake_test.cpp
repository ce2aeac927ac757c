/*
 * Bakes small recipes with the real sound tools and checks the waves, the output files and the
 * error messages. `Render` takes one recipe straight to its waves, while the later tests call
 * `BakeSounds` on whole folders to see what is rendered again, removed or refused. Each test has
 * its own temporary folder for recipes, output and cache.
 */
#include "bake/sound/bake.h"

#include <gmock/gmock.h>

#include "bake/sound/studio.h"
#include "platform/folders.h"

namespace nine::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundBake : public testing::Test {
 protected:
  SoundBake() { fs::create_directory(folders.recipes); }

  void Write(const std::string& file, const std::string& text) { WriteFile(folders.recipes / file, text); }

  std::vector<Wave> Render(const std::string& recipe) {
    Write("toys.json", R"({"Toy": )" + recipe + "}");
    return RenderSound(ReadRecipes(folders.recipes / "toys.json").at(0), Workbench(root));
  }

  // The order matters: `root` is taken from `temporary`, and `folders` is built from `root`.
  platform::TemporaryFolder temporary;
  fs::path root = temporary.Path();
  SoundFolders folders{root / "recipes", root / "output", root / "cache"};
};

TEST_F(SoundBake, TrimsSilenceAndBringsEveryVariantToItsLoudness) {
  // The second of silence before the layer must go. Variant 12 is an octave up and plays twice as
  // fast, so 0.4 s becomes 0.2 s.
  const auto variants = Render(R"({"loudness": -26, "variants": [0, 12], "layers": [
      {"synth": "sine 1760", "length": 0.4, "decay": 0, "at": 1, "gain": -30}]})");
  ASSERT_EQ(variants.size(), 2u);
  EXPECT_NEAR(variants[0].Seconds(), 0.4, 0.01);
  EXPECT_NEAR(variants[1].Seconds(), 0.2, 0.01);
  for (const Wave& wave : variants) {
    EXPECT_NEAR(ToDecibels(wave.Peak()), -26 + 3, 0.5);  // A sine peaks 3 dB over its RMS.
    EXPECT_NEAR(wave.samples.front(), 0, 0.001);
    EXPECT_NEAR(wave.samples.back(), 0, 0.001);
  }
}

TEST_F(SoundBake, ALoopCarriesItsTailOverTheSeam) {
  // The layer runs from 0.5025 to 1.5025 s, so its last half second must be mixed into the start
  // of the loop.
  const Wave loop = Render(R"({"loop": true, "length": 1, "layers": [
      {"synth": "sine 101", "length": 1, "attack": 0.5, "decay": 1, "at": 0.5025}]})")[0];
  EXPECT_EQ(loop.Frames(), size_t(kSampleRate));
  // At the seam the attack is nearly complete and the sine has made 0.4975 * 101 = 50.25 turns,
  // which is a crest. A lost tail would show as a large jump there.
  EXPECT_GT(std::abs(loop.samples.back()), loop.Peak() / 2);
  EXPECT_NEAR(loop.samples.back(), loop.samples.front(), loop.Peak() / 50);
}

TEST_F(SoundBake, RendersOnlyWhatChangedAndAlwaysTheSameBytes) {
  const std::string hiss = R"("Hiss": {"layers": [{"synth": "pinknoise", "length": 0.1}]})";
  Write("toys.json", "{" + hiss + R"(, "Song": {"music": true, "layers": [{"tune": "song.abc"}]}})");
  Write("song.abc", "X:1\nK:C\nCE\n");
  const auto bytes = [&] {
    return ReadFile(folders.output / "Hiss.1.wav") + ReadFile(folders.output / "Song.1.ogg");
  };
  // The result counts the sounds rendered, not those in the recipes.
  EXPECT_EQ(BakeSounds(folders), 2);
  const std::string first = bytes();
  EXPECT_EQ(BakeSounds(folders), 0);

  fs::remove_all(folders.cache);
  // Without the cache both are rendered again, and even the noise must come out identical.
  EXPECT_EQ(BakeSounds(folders), 2);
  // Comparing inside `EXPECT_TRUE` keeps the audio bytes out of a failure message.
  EXPECT_TRUE(bytes() == first);

  Write("song.abc", "X:1\nK:C\nCG\n");
  EXPECT_EQ(BakeSounds(folders), 1);
  EXPECT_FALSE(bytes() == first);

  Write("toys.json", "{" + hiss + "}");
  // Dropping a sound renders nothing but still deletes its file.
  EXPECT_EQ(BakeSounds(folders), 0);
  EXPECT_FALSE(fs::exists(folders.output / "Song.1.ogg"));

  Write("twins.json", "{" + hiss + "}");
  EXPECT_THAT([&] { BakeSounds(folders); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Hiss: the name is taken")));
}

TEST_F(SoundBake, ABrokenRecipeIsNamedByFileSoundAndField) {
  // Messages narrow down from file to sound, layer (counted from 1) and field. The `;` case must
  // reach sox as an argument, since a shell would run `true` and succeed. Loudness -1 clips
  // because a sine peaks 3 dB higher.
  const std::pair<std::string, std::string> cases[] = {
      {R"("layers": [)", "toys.json: [json"},
      {R"("layers": [])", "toys.json: Toy: layers: "},
      {R"("loop": true, "layers": [{"instrument": "harp"}])", "Toy: length: "},
      {R"("layers": [{"synth": "sine 440", "length": "long"}])", "Toy: layer 1: length: "},
      {R"("layers": [{"synth": "sine 440", "length": 1, "gian": -3}])", "Toy: layer 1: gian: "},
      {R"("layers": [{"synth": "sine 440", "length": 1, "at": [0, 1], "pitch": 2}])",
       "Toy: layer 1: pitch: "},
      {R"("layers": [{"synth": "sign 440", "length": 1}])", "Toy: layer 1: synth: sox failed"},
      {R"("layers": [{"synth": "sine 440", "length": 1, "sox": "vol 1 ; true"}])",
       "Toy: layer 1: sox: sox failed"},
      {R"("layers": [{"synth": "sine 440", "length": 1, "sox": "vol 0"}])",
       "Toy: layer 1: sox: comes out silent"},
      {R"("layers": [{"synth": "sine 440", "length": 1, "sox": "gain 30"}])", "Toy: layer 1: sox: clips"},
      {R"("loudness": -1, "layers": [{"synth": "sine 440", "length": 1}])", "Toy: loudness: clips"},
      {R"("layers": [{"instrument": "kazoo"}])", "Toy: layer 1: instrument: "},
      {R"("layers": [{"instrument": "harp", "notes": "c?e"}])", "Toy: layer 1: notes: "},
      {R"("layers": [{"instrument": "harp", "notes": "z4"}])", "Toy: layer 1: notes: comes out silent"},
      {R"("layers": [{"tune": "lost.abc"}])", "Toy: layer 1: tune: "},
  };
  for (const auto& [fields, message] : cases) {
    Write("toys.json", R"({"Toy": {)" + fields + "}}");
    EXPECT_THAT([&] { BakeSounds(folders); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)))
        << fields;
  }
}

}  // namespace
}  // namespace nine::bake
