// A bot plays the endless run as a player does: the game starts at the splash the way
// `velmora-strike` starts it, the splash and "Loading" lead into the run, and from there the
// bot only clicks named controls and presses keys, each turned into a line of an input
// script that the world plays like the game's `--input-script`. The run is the whole scene:
// enemies, mines, gaps. Afterwards it reads "Save.xml" back from disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/RegisterAll.h"
#include "audio/AudioEventHolder.h"
#include "audio/VAudioController_KRV.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/GameMain.h"
#include "data/tables/FileUtil.h"
#include "engine/render/Camera.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "tests/app/InputScript.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

namespace fs = std::filesystem;
using app_test::At;
using app_test::FileText;
using State = ContralBase::STATE_CONTRAL;

constexpr double kFrame = 1.0 / 30.0;

engine::testing::TestWorldOptions BotWorld() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  o.fixedDeltaTime = kFrame;
  return o;
}

// What one end board showed.
struct Board {
  int distance = 0;
  int coins = 0;
  int score = 0;  // the run's score before its distance is added
};

class RunBot : public screens_test::ScreenTest {
 protected:
  RunBot() : ScreenTest(BotWorld()) {
    scratch_ = fs::temp_directory_path() / ("vs-run-bot-" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  ~RunBot() override {
    engine::Time::SetTimeScale(1.0f);
    fs::remove_all(scratch_);
  }

  // ---- the bot's hands: every touch and key goes through an input script ----
  // Plays `lines` ("<offset> <event>") from the next frame on and runs `frames` frames.
  void Play(const std::vector<std::string>& lines, int frames) {
    if (app_test::LoadScriptFromNextFrame(w, scratch_ / ("step" + std::to_string(scripts_++) + ".txt"), lines))
      w.Step(frames);
  }
  // A mouse click on the named control, as the desktop window's mouse makes it.
  void Tap(const std::string& path) {
    ASSERT_NE(UI(path), nullptr) << path;
    ASSERT_TRUE(UI(path)->activeInHierarchy()) << path << " is not shown";
    Play({"0 click " + At(ScreenPointOf(path))}, 2);
  }

  bool StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame) + 1;
    for (int i = 0; i < frames && !done(); ++i) w.Step();
    return done();
  }

  // ---- what the bot looks at ----
  UILevel* Level() const {
    engine::GameObject* root = engine::GameObject::Find("VUI");
    return root ? root->GetComponent<UILevel>() : nullptr;
  }
  bool InState(UILevel::UILevelStateType type) const {
    UILevel* level = Level();
    if (!level) return false;
    const UILevelFSM::State* state =
        type == UILevel::UILevelStateType::MENU ? level->menuState.get() : level->gameState.get();
    return state && UILevelFSM::GetState() == state;
  }
  PlayerContral* Contral() const { return GameMain::CurrentPlayer->GetComponent<PlayerContral>(); }
  bool Dead() const { return GameMain::CurrentPlayer->GetComponent<PlayerProperty>()->IsDead(); }
  bool BoardShown() const {
    engine::GameObject* board = UI("VUIControl/EndBroad");
    return board && board->transform().localPosition().y == 0.0f;
  }
  int Number(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    EXPECT_NE(label, nullptr) << path;
    if (!label) return -1;
    std::string digits;
    std::copy_if(label->Text().begin(), label->Text().end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() ? -1 : std::stoi(digits);
  }
  Board ReadBoard() const {
    return {Number("VUIControl/EndBroad/DistanceLabel"), Number("VUIControl/EndBroad/CoinLabel"),
            Number("VUIControl/EndBroad/ScoreLabel")};
  }
  // The record as a new start of the game reads it from the file.
  static DataSave OnDisk() {
    EXPECT_TRUE(fs::exists(fs::path(FileUtil::SavePath()) / DataSave::kSaveFile));
    DataSave save;
    save.Load();
    return save;
  }

  // ---- the steps of a run ----
  // From "Play" (or the board's "PlayAgain") to the soldier running on a roof, a jump by key
  // and one by the HUD's button, then the fire stick held down: the bot shoots its way on.
  void LandJumpAndHoldFire() {
    // The restart drops him from the helicopter's height: running means landed only down there.
    ASSERT_TRUE(
        StepUntil([this] { return Contral()->CurrentState == State::RUN && !Level()->InputClose && Y() < 3.0f; }, 6.0f))
        << "the soldier never landed; " << Trace();
    Play({"0 key w down", "2 key w up"}, 3);
    EXPECT_EQ(Contral()->CurrentState, State::JUMP) << "W jumps";
    EXPECT_TRUE(StepUntil([this] { return Contral()->CurrentState == State::RUN; }, 3.0f)) << Trace();
    Tap("VUIControl/Jump");
    EXPECT_EQ(Contral()->CurrentState, State::JUMP) << "the jump button jumps";
    EXPECT_TRUE(StepUntil([this] { return Contral()->CurrentState == State::RUN; }, 3.0f)) << Trace();
    const std::string ammo = Ammo();
    stick_ = ScreenPointOf("VUIControl/JoystickB");
    Play({"0 down 2 " + At(stick_)}, 20);
    EXPECT_NE(Ammo(), ammo) << "the fire stick shoots";
  }
  // Leaves the soldier to the run (its enemies, mines and gaps) until the end board shows,
  // then lets go of the fire stick.
  Board DieAndReadTheBoard() {
    EXPECT_TRUE(StepUntil([this] { return Dead(); }, 60.0f)) << "the run never killed him; " << Trace();
    EXPECT_TRUE(StepUntil([this] { return BoardShown(); }, 6.0f)) << "the end board never showed";
    Play({"0 up 2 " + At(stick_)}, 1);
    return ReadBoard();
  }
  float Y() const { return GameMain::CurrentPlayer->transform().position().y; }
  std::string Ammo() const { return UIComponent<VUILabel>("VUIControl/WeaponsChange/Ammo/Text")->Text(); }
  std::string Trace() const {
    const glm::vec3 p = GameMain::CurrentPlayer->transform().position();
    return "soldier at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") in state " +
           std::to_string(static_cast<int>(Contral()->CurrentState));
  }

  fs::path scratch_;
  glm::vec2 stick_{0.0f};
  int scripts_ = 0;
};

TEST_F(RunBot, PlaysFromTheSplashThroughTwoRunsAndKeepsTheRecord) {
  engine::LogCapture log;
  DataCenter::Save().SetMoney(100);
  DataCenter::Save().Save();

  ASSERT_TRUE(app::LoadFirstScene(w.world(), "Splash"));
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "dash1"; }, 4.0f)) << "the splash never led to the run";
  ASSERT_TRUE(StepUntil([this] { return InState(UILevel::UILevelStateType::MENU); }, 8.0f))
      << "the intro never showed the menu";
  EXPECT_FALSE(Level()->InputClose);
  w.StepSeconds(1.0f);  // a player looks at the menu first

  // What the run's sound relay passes on to the scene's player of sound events.
  std::vector<std::string> sounds;
  auto* player = engine::GameObject::Find("BulletSystem")->GetComponent<VAudioController_KRV>();
  ASSERT_NE(player, nullptr) << "the run's sounds reach nothing";
  player->SetAudioEventPlayDelegate([&sounds](std::string& name) { sounds.push_back(name); });

  Tap("VUIControl/Menu/Play");
  ASSERT_TRUE(InState(UILevel::UILevelStateType::GAME));
  LandJumpAndHoldFire();
  // The gun's shots and "Play" are heard: their events were made and played.
  for (const char* sound : {"Weap_smg_UMP_fire", "UI_Start"}) {
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), sound), sounds.end()) << sound << " was not played";
    ASSERT_TRUE(player->Owner);
    EXPECT_NE(AudioEventHolder::Find(*player->Owner, sound), nullptr) << sound << " has no event";
  }
  const Board first = DieAndReadTheBoard();
  EXPECT_GT(first.distance, 0);
  {
    const DataSave save = OnDisk();
    EXPECT_EQ(save.GetMoney(), 100 + first.coins);
    EXPECT_EQ(save.GetHighestDistance(), first.distance);
    EXPECT_EQ(save.GetHighestScore(), first.score + first.distance);
  }
  w.Step(30);
  EXPECT_EQ(OnDisk().GetMoney(), 100 + first.coins) << "the board pays once";

  Tap("VUIControl/EndBroad/PlayAgain");
  EXPECT_FALSE(BoardShown());
  LandJumpAndHoldFire();
  const Board second = DieAndReadTheBoard();
  {
    const DataSave save = OnDisk();
    EXPECT_EQ(save.GetMoney(), 100 + first.coins + second.coins);
    EXPECT_EQ(save.GetHighestDistance(), std::max(first.distance, second.distance));
    EXPECT_EQ(save.GetHighestScore(), std::max(first.score + first.distance, second.score + second.distance));
  }
  // The sound relay reports every bullet impact's event name at error level, as it is meant
  // to; anything else is a fault.
  std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  std::erase_if(errors, [](const std::string& e) { return e.rfind("imp_bullet_", 0) == 0; });
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = FileText(entry.path());
  return files;
}

// Closing the window in the middle of a run ends the frame loop and takes the world down, as
// here: nothing is written then (the save is written where the run pays or the goods change).
TEST(RunClose, ClosingTheGameInTheMiddleOfARunWritesNothing) {
  RegisterAllTypes();
  DataCenter::Reset();
  const fs::path data = fs::temp_directory_path() / ("vs-run-close-" + std::to_string(::getpid()));
  fs::remove_all(data);
  engine::WorldOptions o;
  o.contentRoot = engine::testing::TestWorld::ContentDir();
  o.dataDir = data;
  o.fixedDeltaTime = kFrame;
  auto world = std::make_unique<engine::World>(o);
  ASSERT_TRUE(app::LoadFirstScene(*world, "dash1"));
  engine::Transform& root = engine::GameObject::Find("VUI")->transform();
  auto* level = root.gameObject().GetComponent<UILevel>();
  for (int i = 0; i < 300 && !(level->menuState && UILevelFSM::GetState() == level->menuState.get()); ++i)
    world->Step();
  ASSERT_TRUE(level->menuState && UILevelFSM::GetState() == level->menuState.get());
  auto* ui = root.Find("VUICamera")->gameObject().GetComponent<engine::Camera>();
  const glm::vec3 play = ui->WorldToScreenPoint(root.Find("VUIControl/Menu/Play")->position());
  world->input().PointerDown(0, {play.x, play.y});
  world->Step();
  world->input().PointerUp(0, {play.x, play.y});
  for (int i = 0; i < 120; ++i) world->Step();
  ASSERT_TRUE(level->gameState && UILevelFSM::GetState() == level->gameState.get()) << "the run never started";

  const auto before = FilesIn(data);
  world->app().quitRequested = true;
  world.reset();
  EXPECT_EQ(FilesIn(data), before);
  DataCenter::Reset();
  fs::remove_all(data);
}

}  // namespace
