// The menu music across the real menu scenes: the title's music runs on through the other
// menus, a menu reached without the title starts it on an object of its own (also after the
// previous one went with its scene), and a level's music stops.
#include <gtest/gtest.h>

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "data/LevelInfo.h"
#include "engine/audio/AudioSource.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using screens_test::ScreenTest;

class MenuMusic : public ScreenTest {
 protected:
  // The event `name` under the menu audio object, or null.
  engine::GameObject* Event(const std::string& name) const {
    engine::GameObject* audio = DataCenter::State().audio.get();
    return audio ? AudioEventHolder::Find(*audio, name) : nullptr;
  }
  bool Playing(const std::string& name) const {
    engine::GameObject* e = Event(name);
    return e && e->GetComponent<IVAudioEvent>()->isPlaying();
  }
  float MusicTime() const { return Event("Mus_menu")->GetComponent<engine::AudioSource>()->time(); }
};

TEST_F(MenuMusic, TitleMusicRunsOnThroughTheMenus) {
  ASSERT_TRUE(Load("Entry"));
  w.StepSeconds(1.0f);
  ASSERT_TRUE(Playing("Mus_menu"));
  const float before = MusicTime();
  for (const char* scene : {"Options", "CreditsAndHelp", "Entry"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Load(scene));
    w.StepSeconds(0.5f);
    EXPECT_TRUE(Playing("Mus_menu"));
  }
  EXPECT_GT(MusicTime(), before);  // never started again
}

TEST_F(MenuMusic, MenusReachedWithoutTheTitleEachStartTheMusic) {
  ASSERT_TRUE(Load("Options"));
  Open();
  EXPECT_TRUE(Playing("Mus_menu"));
  const auto first = DataCenter::State().audio->GetInstanceID();
  Click("VUIControl/Panel/Credits");
  FinishFadeOut();
  ASSERT_EQ(ActiveScene(), "CreditsAndHelp");
  w.Step();
  // The options screen's object went with its scene; this screen's own plays again.
  ASSERT_NE(DataCenter::State().audio.get(), nullptr);
  EXPECT_NE(DataCenter::State().audio->GetInstanceID(), first);
  EXPECT_TRUE(Playing("Mus_menu"));
}

TEST_F(MenuMusic, AMenuStopsTheChosenLevelsMusic) {
  auto level = std::make_shared<LevelInfo>();
  level->scene = LevelScene::Level02;
  DataCenter::State().SetLevelInfo(level);
  engine::GameObject* audio = w.Create("AudioController");
  audio->AddComponent<VAudioController>()->PlayAudio("Mus_Level02");
  DataCenter::State().audio = audio;
  DataCenter::State().bgmName = "Mus_Level02";
  engine::DontDestroyOnLoad(audio);
  ASSERT_TRUE(Playing("Mus_Level02"));
  ASSERT_TRUE(Load("Options"));
  w.Step();
  EXPECT_FALSE(Playing("Mus_Level02"));
  EXPECT_TRUE(Playing("Mus_menu"));
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
}

}  // namespace
