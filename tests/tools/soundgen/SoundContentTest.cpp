// The game's own sounds as the build made them: every recipe's clips are there, audible,
// unclipped and at their length, and every sound-event name the code or the content plays
// resolves to a template whose clips load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "audio/AudioSystem_KRV.h"
#include "audio/VAudioController.h"
#include "audio/VAudioController_KRV.h"
#include "audio/VAudioEffectRandom.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "soldier/weapons/BulletEmitter.h"
#include "tests/tools/ContentFiles.h"
#include "tools/soundgen/Recipe.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TestWorld;

using content_tests::ReadText;

// The content folder sits directly below the source root, so its parent is where the code folders
// are searched.
fs::path SourceRoot() { return TestWorld::ContentDir().parent_path(); }

struct RecipeEntry {
  std::string folder;  // below Audio/
  soundgen::RecipeFile recipes;
};

// Reads the instrument kit once and hands it to the parsing of each recipe file found below
// Audio/.
std::vector<RecipeEntry> AllRecipes() {
  const fs::path root = TestWorld::ContentDir() / "Audio";
  const soundgen::Kit kit = soundgen::ParseKit(ReadText(root / "Instruments.kit.json"), "Instruments.kit.json");
  std::vector<RecipeEntry> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    // Only recipe files pass. The kit read above ends in ".kit.json" and is skipped here.
    if (!name.ends_with(".sounds.json")) continue;
    std::string folder = fs::relative(e.path(), root).generic_string();
    // Cuts the suffix but keeps subfolders: "A/B.sounds.json" becomes "A/B", the folder in which
    // the clips of that recipe file are looked up.
    folder.resize(folder.size() - std::string(".sounds.json").size());
    out.push_back({folder, soundgen::ParseRecipes(ReadText(e.path()), name, kit)});
  }
  // Directory walks come in no fixed order. Sorting makes the checks, and so their failure
  // messages, run in the same order each time.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.folder < b.folder; });
  return out;
}

// Levels are in decibels relative to 32767, so 0 is full scale and quieter clips are negative.
// Facts overwrites the -200 starting values, even for an empty clip.
struct ClipFacts {
  size_t samples = 0;
  double peakDb = -200.0, rmsDb = -200.0;
  int fullScale = 0;
};

ClipFacts Facts(const engine::AudioClip& clip) {
  ClipFacts f;
  f.samples = static_cast<size_t>(clip.samples());
  int peak = 0;
  double sum = 0.0;
  for (int16_t s : clip.data()) {
    // Widened to int before taking the absolute value, because -32768 has no positive counterpart
    // in 16 bits. It becomes 32768 and counts as full scale below.
    const int a = std::abs(static_cast<int>(s));
    peak = std::max(peak, a);
    sum += static_cast<double>(s) * s;
    if (a >= 32767) ++f.fullScale;
  }
  // The floor of 1 avoids the logarithm of zero: a silent clip reads about -90.3 dB. The RMS line
  // has the same floor and also divides by at least 1, so an empty clip gives a number too.
  f.peakDb = 20.0 * std::log10(std::max(peak, 1) / 32767.0);
  f.rmsDb = 20.0 * std::log10(std::max(std::sqrt(sum / std::max<size_t>(clip.data().size(), 1)), 1.0) / 32767.0);
  return f;
}

TEST(GameSounds, EveryClipIsThereAudibleUnclippedAndAtItsRecipesLength) {
  TestWorld world;
  // One set for sounds and music across all recipe files, so a name used twice is caught even when
  // the two clips lie in different folders.
  std::set<std::string> names;
  for (const RecipeEntry& entry : AllRecipes()) {
    // An ASSERT inside this lambda leaves only the lambda. A missing clip is reported and the
    // loops go on to the next one.
    auto check = [&](const std::string& clipName, double seconds, double peakDb) {
      SCOPED_TRACE(entry.folder + "/" + clipName);
      auto clip = engine::Resources::Load<engine::AudioClip>("Audio/" + entry.folder + "/" + clipName);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->channels(), 1);
      EXPECT_EQ(clip->frequency(), soundgen::kSampleRate);
      const ClipFacts f = Facts(*clip);
      // Rounded rather than cut off, since seconds times the rate can land just below a whole
      // number. The clip has one channel, so its sample count is its length.
      EXPECT_EQ(f.samples, static_cast<size_t>(std::lround(seconds * soundgen::kSampleRate)));
      EXPECT_NEAR(f.peakDb, peakDb, 0.05);
      EXPECT_EQ(f.fullScale, 0);
      EXPECT_GT(f.rmsDb, -40.0);
    };
    for (const soundgen::Sound& s : entry.recipes.sounds) {
      EXPECT_TRUE(names.insert(s.name).second) << s.name << " is made by two recipe files";
      // Numbering starts at 1 and only appears when there are several variants: three of "Step"
      // are Step_1 to Step_3, while a single one is plain "Step".
      for (int v = 0; v < s.variants; ++v)
        check(s.name + (s.variants > 1 ? "_" + std::to_string(v + 1) : ""), s.length, s.peakDb);
    }
    for (const soundgen::Music& m : entry.recipes.music) {
      EXPECT_TRUE(names.insert(m.name).second) << m.name << " is made by two recipe files";
      // The length follows from the score: 240 steps of 0.125 seconds make 30 seconds. The lower
      // bound below is 29.99 so that rounding in this product cannot fail a loop of exactly 30.
      check(m.name, m.TotalSteps() * m.StepSeconds(), m.peakDb);
      // Loops of 30 to 60 seconds, so the music does not wear on a long run.
      EXPECT_GE(m.TotalSteps() * m.StepSeconds(), 29.99) << m.name;
      EXPECT_LE(m.TotalSteps() * m.StepSeconds(), 60.0) << m.name;
    }
  }
  // Without this an empty or wrongly located Audio folder would pass, since the loops above would
  // check nothing.
  EXPECT_GT(names.size(), 50u);
}

// Sound names the content asks for: clip events ("PlayAudio" with a name), effect sounds,
// trigger zones, and the impact sound of every surface a ray can hit ("imp_bullet_" + tag).
void CollectContentNames(const nlohmann::json& j, const std::string& where, std::map<std::string, std::string>& out) {
  // Walks the whole JSON tree, testing each object on its own before going into its values.
  // `where` is handed down unchanged, and emplace keeps the first place found for a name.
  if (j.is_object()) {
    // A missing key and a value that is not a string both read as "", so the tests below need no
    // type checks of their own.
    auto str = [&](const char* key) -> std::string {
      auto it = j.find(key);
      return it != j.end() && it->is_string() ? it->get<std::string>() : "";
    };
    // Calls come in two shapes: "function" with "string", and "FuncationName" with "param". The
    // misspelt key is matched as it stands in the content.
    if (str("function") == "PlayAudio" && !str("string").empty()) out.emplace(str("string"), where);
    if (str("FuncationName") == "PlayAudio" && !str("param").empty()) out.emplace(str("param"), where);
    for (const char* key : {"AudioName", "OpenName"})
      if (!str(key).empty()) out.emplace(str(key), where);
    // A tag counts only on an object that has a collider among its own components. For example,
    // "Metal" on such an object asks for "imp_bullet_Metal", while the same tag without a collider
    // asks for nothing.
    if (!str("tag").empty() && str("tag") != "Untagged" && j.contains("components")) {
      bool collider = false;
      for (const auto& c : j["components"])
        if (c.is_object() && c.value("type", "").find("Collider") != std::string::npos) collider = true;
      if (collider) out.emplace("imp_bullet_" + str("tag"), where + " (surface tag)");
    }
    for (const auto& [key, value] : j.items()) CollectContentNames(value, where, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectContentNames(value, where, out);
  }
}

// Names the game code plays with a literal argument.
void CollectCodeNames(std::map<std::string, std::string>& out) {
  // Group 1 is the literal of a direct call, as in PlayAudio("UI_Click"); group 2 is the second
  // argument of a SendMessage. A direct call must close right after the literal, so a name joined
  // from pieces there is not taken.
  static const std::regex kCall(
      R"re((?:PlayAudio|StopAudio)(?:_KRV)?\(\s*"([^"]+)"\s*\)|SendMessage\(\s*"(?:PlayAudio|StopAudio)"\s*,\s*(?:std::string\()?"([^"]+)")re");
  for (const char* folder : {"audio", "data", "effects", "soldier", "enemies", "levels", "screens", "legacy_ui",
                             "platform", "ui_toolkit", "app"}) {
    const fs::path dir = SourceRoot() / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = ReadText(e.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator(); ++it) {
        // Exactly one of the two groups takes part in a match, so the other is empty and must not
        // be used.
        const std::string name = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        out.emplace(name, fs::relative(e.path(), SourceRoot()).string());
      }
    }
  }
}

std::map<std::string, std::string> NamesTheGamePlays() {
  // Maps each name to who plays it, which is shown when a check fails. With emplace the first
  // source wins, so a name listed here keeps this label even if code or content plays it too.
  std::map<std::string, std::string> names;
  // The names the game's rules fix, whoever plays them.
  for (const char* n : {"Meu_Button_Click",
                        "Meu_Button_Back",
                        "Meu_Button_GO",
                        "Meu_Button_BuyItem",
                        "Meu_ButtonTop_Slipin",
                        "Meu_ButtonTop_Slipout",
                        "Meu_Gun_DrawDown",
                        "Meu_Gun_Drawup&Select",
                        "Meu_Medal",
                        "Meu_SuitUp_LeftSide_Slipin",
                        "Meu_SuitUp_LeftSide_Slipout",
                        "Meu_SuitUp_RightSide_Slipout",
                        "Meu_SuitUp_RightSide_Slipout_First",
                        "Meu_SuitUp_LeftCharactor_Slipout",
                        "UI_SuitUp_RightSide_Slipin",
                        "UI_Click",
                        "UI_Back",
                        "UI_Start",
                        "UI_BuyItem",
                        "UI_item_select",
                        "UI_item_equip",
                        "UI_shop_Slipin",
                        "UI_shop_Slipout",
                        "UI_stamp",
                        "Hud_warning",
                        "Hud_collect_coin",
                        "Hud_collect_weapon",
                        "Hud_collect_medical",
                        "Vox_Scout_hurt",
                        "Vox_Scout_death",
                        "Weap_explo_large",
                        "Weap_aerobomb_launch",
                        "Weap_mine_warning",
                        "weap_missile_s_launch",
                        "weap_laser_s_launch",
                        "weap_laser_l_charge",
                        "weap_laser_l_launch",
                        "Boss_shake",
                        "Mus_menu"})
    names.emplace(n, "the game's rules");
  // Asks the weapon code for the name instead of repeating it here, so the test follows a change
  // in how fire sounds are named.
  for (int gun : {1002, 1007, 2001}) names.emplace(BulletEmitter::FireAudioName(gun), "the player's muzzle");
  // The menus stop "Mus_" + the chosen level's scene; each level plays its own music.
  const auto build = nlohmann::json::parse(ReadText(TestWorld::ContentDir() / "scenes.json"));
  // A scene called "Level01" adds "Mus_Level01"; scenes that do not start with "Level" add
  // nothing.
  for (const auto& scene : build["scenes"])
    if (scene.get<std::string>().starts_with("Level")) names.emplace("Mus_" + scene.get<std::string>(), "scenes.json");
  CollectCodeNames(names);
  for (const fs::path& root : {TestWorld::ContentDir(), fs::path(engine::DefaultExtraContentRoots().at(0))}) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.path().extension() != ".json") continue;
      const std::string rel = fs::relative(e.path(), root).generic_string();
      // These three folders are not searched for names. SoundEvent/ and Audio/ hold the templates
      // and clips that the names must resolve to, not the places that play them.
      if (rel.starts_with("SoundEvent/") || rel.starts_with("Audio/") || rel.starts_with("tables/")) continue;
      // With exceptions turned off, text that does not parse comes back as discarded and the file
      // is passed over. The parse of scenes.json above throws instead.
      const auto j = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
      if (!j.is_discarded()) CollectContentNames(j, rel, names);
    }
  }
  return names;
}

TEST(GameSounds, EveryNameTheGamePlaysResolvesToATemplateWhoseClipsLoad) {
  RegisterAllTypes();
  TestWorld world;
  engine::GameObject* menu = world.Create("MenuAudio");
  auto* controller = menu->AddComponent<VAudioController>();
  for (const auto& [name, who] : NamesTheGamePlays()) {
    SCOPED_TRACE(name + " (played by " + who + ")");
    // Made anew for each name, so a warning is blamed on the sound that caused it. The empty text
    // matches a warning of any wording.
    engine::LogCapture log;
    controller->PlayAudio(name);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "a warning while playing it";
    // Playing a name must leave an object called after it under "Audio" below the controller's own
    // object; that instance is inspected here.
    engine::Transform* instance = menu->transform().Find("Audio/" + name);
    // This ASSERT stands in the test body, so the first name without an instance ends the whole
    // test, unlike the clip check above.
    ASSERT_NE(instance, nullptr);
    auto* event = instance->gameObject().GetComponent<VAudioEffectRandom>();
    ASSERT_NE(event, nullptr);
    ASSERT_FALSE(event->audioClips.empty());
    for (const auto& clip : event->audioClips) {
      ASSERT_TRUE(clip);
      EXPECT_GT(clip->samples(), 0);
    }
  }
}

TEST(GameSounds, TheRelayPlaysExplosionsAndImpactsUnderTheListener) {
  RegisterAllTypes();
  TestWorld world;
  engine::GameObject* listener = world.Create("Player");
  // The listener and the relay sit on different objects, so the lookup at the end can tell under
  // which of them the sounds were placed.
  listener->AddComponent<engine::AudioListener>();
  engine::GameObject* relay = world.Create("BulletSystem");
  relay->AddComponent<VAudioController_KRV>();
  // A step is run before Instance() is read, and the relay must be reachable through it from then
  // on.
  world.Step();
  engine::LogCapture log;
  AudioSystem_KRV* audio = AudioSystem_KRV::Instance();
  ASSERT_NE(audio, nullptr);
  // The only explosion played here is "small", yet the list below expects Weap_explo_large: that
  // is the event a small explosion must sound as.
  audio->ExploreAudio("small");
  audio->AirBombAudio();
  for (const char* tag : {"Ground", "Concrete", "Metal", "Wood", "Enemy", "Robot", "Player"})
    audio->ReflectBulletAudio(tag);
  world.Step();
  // Covers all the calls above, so each of the seven surface tags has to get through without this
  // message, though only two of their sounds are looked up below.
  EXPECT_FALSE(log.Contains(" is null"));
  for (const char* played : {"Weap_explo_large", "Weap_aerobomb_launch", "imp_bullet_Metal", "imp_bullet_Robot"}) {
    SCOPED_TRACE(played);
    engine::Transform* instance = listener->transform().Find(std::string("Audio/") + played);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->gameObject().GetComponent<VAudioEffectRandom>()->isPlaying());
  }
}

}  // namespace
