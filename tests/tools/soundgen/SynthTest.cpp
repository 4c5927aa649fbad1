/*
 * Tests sound synthesis from recipe text to finished output. Each test writes its recipe as JSON,
 * parses it and renders it to float samples, or packs it into named output files. The results are
 * judged by measuring level, pitch and length, not by comparing with stored audio. The last test
 * turns this round and expects bad recipes to fail with a message that points at the faulty value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/common/StrictJson.h"
#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/SoundPack.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// The floor of 1 gives silence about -90.3 dB instead of the logarithm of zero. Samples are
// widened to int first, since -32768 cannot be negated in 16 bits.
double PeakDb(const std::vector<int16_t>& pcm) {
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20.0 * std::log10(std::max(peak, 1) / 32767.0);
}

// Covers `from` up to but not including `to`, which the caller keeps within the buffer. An empty
// range gives 0, because the divisor is at least 1.
double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(to - from, 1)));
}

// Pitch from the rising zero crossings of a stretch that holds one steady tone.
double MeasuredHz(const std::vector<float>& s, size_t from, size_t to) {
  size_t first = 0, last = 0;
  int crossings = 0;
  // Starts one past `from` because each step looks back at the sample before it.
  for (size_t i = from + 1; i < to; ++i) {
    // A sample of exactly zero belongs to the upper side, so a wave passing through it is counted
    // once.
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  // One crossing spans no full period, and `last` would equal `first`; returning here avoids
  // dividing by zero.
  if (crossings < 2) return 0.0;
  // Crossings enclose one period fewer than their number: 11 of them over 1000 samples are 10
  // periods of 100 samples, so the pitch is kSampleRate / 100.
  return (crossings - 1) * static_cast<double>(kSampleRate) / static_cast<double>(last - first);
}

// The fixed file name matters: the messages expected in the last test start with it.
RecipeFile Parse(const std::string& json) { return ParseRecipes(json, "Test.sounds.json"); }

TEST(SoundRecipes, EveryKindOfSoundRendersAudibleUnclippedAndAtItsLength) {
  struct Case {
    const char* what;
    const char* json;
  } cases[] = {
      {"a swept tone", R"({"name": "A", "length": 0.2, "layers": [{"wave": "sine", "freq": [800, 200],
                          "env": {"decay": 0.15}}]})"},
      {"filtered noise", R"({"name": "A", "length": 0.31, "layers": [{"wave": "noise",
                             "filter": {"type": "bandpass", "cutoff": [500, 3000], "q": 3}}]})"},
      {"driven layers", R"({"name": "A", "length": 0.5, "layers": [{"wave": "saw", "freq": "A2", "drive": 4,
                            "gain": 3}, {"wave": "brown", "gain": 2, "start": 0.1}]})"},
      {"a note list", R"({"name": "A", "length": 0.6, "layers": [{"wave": "square", "freq": 1,
                          "notes": [["C5", 0, 0.2], ["G5", 0.25, 0.3]]}]})"},
      {"a quiet peak", R"({"name": "A", "length": 0.1, "peak": -12, "layers": [{"wave": "triangle", "freq": 300}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecipeFile r = Parse(std::string(R"({"sounds": [)") + c.json + "]}");
    // Refers into `r`, which therefore has to stay alive while the sound is used.
    const Sound& sound = r.sounds.at(0);
    auto clips = RenderSound(sound, "test");
    ASSERT_EQ(clips.size(), 1u);
    // Rounded, because a length such as 0.31 has no exact binary form and its product could fall
    // just short of a whole sample.
    EXPECT_EQ(clips[0].size(), static_cast<size_t>(std::lround(sound.length * kSampleRate)));
    const std::vector<int16_t> pcm = ToPcm(clips[0]);
    // The peak must match the recipe's whatever the layers add up to. That is why one case stacks
    // gains of 3 and 2 with drive, and another asks for -12 dB, about a quarter of full scale.
    EXPECT_NEAR(PeakDb(pcm), sound.peakDb, 0.05);
    EXPECT_EQ(std::count_if(pcm.begin(), pcm.end(), [](int16_t s) { return std::abs(static_cast<int>(s)) >= 32767; }),
              0);
    EXPECT_GT(Rms(clips[0], 0, clips[0].size()), 0.01);
  }
}

TEST(SoundRecipes, VariantsDifferButEachRunGivesTheSameBytes) {
  const std::string json = R"({"sounds": [{"name": "Step", "length": 0.1, "variants": 3, "vary": 0.1,
      "layers": [{"wave": "noise", "filter": {"type": "lowpass", "cutoff": 800}}, {"wave": "sine", "freq": 200}]}]})";
  // The recipe is parsed and rendered twice from scratch under different labels. Equal results
  // show that the noise depends neither on leftover state nor on the label passed along.
  auto a = RenderSound(Parse(json).sounds[0], "a");
  auto b = RenderSound(Parse(json).sounds[0], "b");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a, b);
  // Variants share one recipe, so `vary` and the noise have to set neighbours apart.
  EXPECT_NE(a[0], a[1]);
  EXPECT_NE(a[1], a[2]);
}

TEST(SoundRecipes, ALoopJoinsItsEndToItsStartWithoutAStep) {
  // A steady noise bed: without the cross-fade the wrap would jump between unrelated samples.
  RecipeFile r = Parse(R"({"sounds": [{"name": "Rumble", "length": 1.0, "loop": true, "loopFade": 0.1,
      "layers": [{"wave": "brown", "filter": {"type": "lowpass", "cutoff": 300}, "env": {"attack": 0, "release": 0}}]}]})");
  // Attack and release are 0 in this recipe, so no envelope fades the ends. The seam is then quiet
  // only if the cross-fade does its work.
  const std::vector<float> s = RenderSound(r.sounds[0], "test")[0];
  // The fade must not change the length: one second stays one second although 0.1 of it is
  // blended.
  ASSERT_EQ(s.size(), static_cast<size_t>(kSampleRate));
  // Takes the largest jump between neighbouring samples as the measure of what is normal for this
  // noise. The jump from the last sample back to the first may be at most one and a half times
  // that.
  double biggestStep = 0.0;
  for (size_t i = 1; i < s.size(); ++i)
    biggestStep = std::max(biggestStep, static_cast<double>(std::abs(s[i] - s[i - 1])));
  EXPECT_LE(std::abs(s.front() - s.back()), biggestStep * 1.5);
  // Loudness holds across the seam instead of dipping or swelling.
  EXPECT_NEAR(Rms(s, 0, 2205) / Rms(s, 9000, 11205), 1.0, 0.5);
}

TEST(MusicRecipes, DegreesFollowTheKeyScaleOctaveAndTranspose) {
  // One sine note a bar, so each bar's pitch can be read off its middle.
  RecipeFile r = Parse(R"({"music": [{"name": "Scale", "bpm": 120, "key": "A", "scale": "minor",
      "instruments": {"tone": {"octave": 4, "layers": [{"wave": "sine", "env": {"attack": 0.01, "release": 0.01}}]}},
      "patterns": {"one": {"tone": "0 - - - - - - - - - - - - - - -"}, "third": {"tone": "2 - - - - - - - - - - - - - - -"}},
      "song": ["one", "third", {"pattern": "one", "transpose": 7}, {"pattern": "one", "transpose": -3}]}]})");
  const Music& m = r.music[0];
  const std::vector<float> s = RenderMusic(m, "test");
  // A beat at 120 bpm lasts half a second, and 16 steps at four to the beat are four beats.
  const size_t bar = static_cast<size_t>(2.0 * kSampleRate);  // 16 steps at 120 bpm
  ASSERT_EQ(s.size(), 4 * bar);
  // Degree 2 of A minor is C, three semitones up. Transposing counts scale degrees, not semitones:
  // 7 degrees are a full octave, 880 Hz, and 3 degrees down from A pass G and F to reach E.
  const double expected[] = {440.0, 523.25, 880.0, 329.63};  // A4, C5, A5, E4
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Measures only the middle half of each bar, away from the note's attack and release. Half a
    // percent is far finer than a semitone, which is about 6 percent.
    EXPECT_NEAR(MeasuredHz(s, i * bar + bar / 4, i * bar + 3 * bar / 4), expected[i], expected[i] * 0.005);
  }
}

TEST(MusicRecipes, HitsLandOnTheirStepsAndTailsWrapToTheStart) {
  RecipeFile r = Parse(R"({"music": [{"name": "Beat", "bpm": 120, "stepsPerBeat": 4,
      "instruments": {"click": {"pitched": false, "length": 0.4,
        "layers": [{"wave": "noise", "env": {"attack": 0.0005, "decay": 0.39, "curve": 1}}]}},
      "patterns": {"p": {"click": "....x...x......x"}}, "song": ["p"]}]})");
  const std::vector<float> s = RenderMusic(r.music[0], "test");
  // 120 bpm is two beats a second, and four steps a beat make eight steps a second.
  const double step = kSampleRate / 8.0;  // an eighth of a second
  // The pattern's 16 steps fill exactly two seconds. The last hit's tail must not make the loop
  // longer.
  ASSERT_EQ(s.size(), static_cast<size_t>(2 * kSampleRate));
  // Loudness over the first quarter of a step, starting at a position that may lie between two
  // steps.
  auto loud = [&](double steps) {
    const size_t at = static_cast<size_t>(steps * step);
    return Rms(s, at, at + static_cast<size_t>(step / 4));
  };
  // Position 3.5 is silent: the hit at step 15 rings until 18.2, which wraps to 2.2. Position 7.5
  // is silent as well, as the hit at step 4 has ended by 7.2.
  EXPECT_GT(loud(4), 10 * loud(3.5));
  EXPECT_GT(loud(8), 10 * loud(7.5));
  // The last hit (step 15) rings 0.4 s (3.2 steps), past the end: its tail sounds at the
  // start again, where nothing else plays.
  EXPECT_GT(loud(1), 10 * loud(3.5));
}

TEST(SoundRecipes, TheEventTemplatePlaysEveryVariantWithTheRecipesSettings) {
  RecipeFile r = Parse(R"({"sounds": [{"name": "Hit", "length": 0.05, "variants": 2,
      "layers": [{"wave": "noise"}], "event": {"volume": 0.5, "pitchJitter": 0.1, "limit": {"count": 2, "window": 0.3}}},
      {"name": "Hum", "length": 0.5, "loop": true, "layers": [{"wave": "sine", "freq": 100}]}]})");
  // The results are read back through Has() and files(), so the folder named here does not have to
  // exist.
  content::Outputs out("/nowhere");
  BuildPack(r, "Fx", "Test.sounds.json", out);
  EXPECT_TRUE(out.Has("Audio/Fx/Hit_1.wav"));
  EXPECT_TRUE(out.Has("Audio/Fx/Hit_2.wav"));
  EXPECT_TRUE(out.Has("Audio/Fx/Hum.wav"));
  const auto hit = nlohmann::json::parse(out.files().at("SoundEvent/Hit.prefab.json"));
  EXPECT_EQ(hit["name"], "Hit");
  EXPECT_EQ(hit["components"][0]["type"], "AudioSource");
  EXPECT_EQ(hit["components"][0]["fields"]["playOnAwake"], false);
  // Clips are named without ".wav", the form in which the other tests load them, and every variant
  // is listed in order.
  EXPECT_EQ(hit["components"][1]["fields"]["audioClips"], nlohmann::json({"Audio/Fx/Hit_1", "Audio/Fx/Hit_2"}));
  EXPECT_EQ(hit["components"][1]["fields"]["loopMode"], "Default");
  // The limiter is the third component and comes from the recipe's "limit". "Hum" has none, so its
  // template must stop at two components.
  EXPECT_EQ(hit["components"][2]["type"], "VAudioLimitTimeAndCount");
  EXPECT_EQ(hit["components"][2]["fields"]["maxCount"], 2);
  const auto hum = nlohmann::json::parse(out.files().at("SoundEvent/Hum.prefab.json"));
  EXPECT_EQ(hum["components"][1]["fields"]["loopMode"], "SingleLoop");
  EXPECT_EQ(hum["components"].size(), 2u);
}

TEST(SoundRecipes, ABadRecipeNamesTheFileTheSoundAndTheValue) {
  struct Case {
    const char* json;
    // Null marks the recipe that parses but renders nothing, as its only layer has a gain of 0;
    // the expected text is filled in below.
    const char* message;
  } cases[] = {
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "sinus", "freq": 1}]}]})",
       "Test.sounds.json: sound 'Zap'.layers[0].wave: unknown wave 'sinus'"},
      {R"({"sounds": [{"name": "Zap", "length": -1, "layers": [{"wave": "noise"}]}]})",
       "Test.sounds.json: sound 'Zap'.length: expected a number from"},
      {R"({"sounds": [{"name": "Zap", "lenght": 0.1, "length": 0.1, "layers": [{"wave": "noise"}]}]})",
       "Test.sounds.json: sound 'Zap': unknown key 'lenght'"},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "noise", "env": {"atack": 0.1}}]}]})",
       "sound 'Zap'.layers[0].env: unknown key 'atack'"},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "sine"}]}]})",
       "sound 'Zap'.layers[0]: a tone needs 'freq'"},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "sine", "freq": "H4"}]}]})",
       "sound 'Zap'.layers[0].freq: 'H4' is not a note name"},
      {R"({"sounds": [{"name": "../Zap", "length": 0.1, "layers": [{"wave": "noise"}]}]})",
       "'../Zap': a name holds letters"},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "noise"}]},
                      {"name": "Zap", "length": 0.1, "layers": [{"wave": "noise"}]}]})",
       "'Zap' is defined twice"},
      {R"({"music": [{"name": "Song", "bpm": 120, "instruments": {}, "patterns": {"p": {"drum": "x..."}},
                      "song": ["p"]}]})",
       "music 'Song'.patterns.p.drum: no instrument 'drum'"},
      {R"({"music": [{"name": "Song", "bpm": 120,
                      "instruments": {"b": {"layers": [{"wave": "saw"}]}, "k": {"pitched": false, "layers": [{"wave": "noise"}]}},
                      "patterns": {"p": {"b": "0 - 2 -", "k": "x.x"}}, "song": ["p"]}]})",
       "patterns.p.k: 3 steps do not divide the pattern's 4"},
      {R"({"music": [{"name": "Song", "bpm": 120, "instruments": {"b": {"layers": [{"wave": "saw"}]}},
                      "patterns": {"p": {"b": "0 x 2"}}, "song": ["q"]}]})",
       "step 'x': expected a scale degree"},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, "layers": [{"wave": "noise", "gain": 0}]}]})", nullptr},
      {R"({"sounds": [{"name": "Zap", "length": 0.1, )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      // Most cases already throw here. Only a recipe that reads well goes on to be rendered by
      // BuildPack.
      RecipeFile r = Parse(c.json);
      // A recipe that reads well may still render nothing: that fails too, naming the sound.
      content::Outputs out("/nowhere");
      BuildPack(r, "Fx", "Test.sounds.json", out);
      // Reached only when neither parsing nor building threw, which means a bad recipe got
      // through.
      ADD_FAILURE() << "accepted";
    } catch (const content::SourceError& e) {
      const std::string expected = c.message ? c.message : "Test.sounds.json: sound 'Zap': renders silence";
      // Looks for the text anywhere in the message, so a case may give just the telling part, such
      // as "'Zap' is defined twice". A failure shows the full message.
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace soundgen
