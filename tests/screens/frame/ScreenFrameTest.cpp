// The common screen frame and the top bar, on a sample screen built from the shared templates
// the way every campaign screen is: the history and the slot, "Back", the way through
// "Loading", the counters, the modal mask and the top bar menu.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "screens/frame/UIScreenFrame.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

// A screen with one way forward through "Loading", a "Back" button and the top bar menu.
class SampleScreen : public UIScreenFrame {
 public:
  // Handed to the top bar handler, which switches it on while the menu is open and off again when
  // it closes.
  engine::Ref<engine::GameObject> UIBlockObj;
  // Target of the "Next" button. A test overwrites it to try a scene outside the build.
  std::string next = "LaunchD";

  void Start() override { StartFrame(); }
  // Controls are told apart by object name. The fade is asked for first and the sound follows
  // whether or not the fade was accepted. Events that are not a click on "Back" or "Next" go on to
  // the top bar, including other events of those two buttons.
  void HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) override {
    const std::string& name = NameOf(control);
    if (name == "Back" && eventType == kClick) {
      FadeToLastScene();
      PlayMenuSound(kBackSound);
    } else if (name == "Next" && eventType == kClick) {
      FadeThroughLoading(next);
      PlayMenuSound(kClickSound);
    } else {
      // This order plays "Slipout" on opening and "Slipin" on closing, the reverse of what the
      // briefing screen plays.
      HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipOutThenIn);
    }
  }
  // Registers the blocker under the name a scene uses to fill it. `next` is left out, so it keeps
  // its default until a test sets it.
  static void Reflect(engine::TypeInfo<SampleScreen>& t) { t.Field("UIBlockObj", &SampleScreen::UIBlockObj); }
};

// Navigation is static state shared by the whole test program, so the test starts with a reset. An
// empty history answers in two ways: popping gives an empty string, looking gives no value.
TEST(Navigation, HistoryIsAStackAndAnEmptyOneAnswersNothing) {
  Nav::ResetNavigation();
  EXPECT_EQ(Nav::PopLastScene(), "");
  EXPECT_EQ(Nav::GetLastScene(), std::nullopt);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  Nav::SetLastScene("WorldMap");
  Nav::SetLastScene("Options");
  EXPECT_EQ(Nav::GetLastScene(), "Options");  // looking does not take
  EXPECT_EQ(Nav::PopLastScene(), "Options");
  EXPECT_EQ(Nav::PopLastScene(), "WorldMap");
  EXPECT_EQ(Nav::PopLastScene(), "");
  Nav::SetLastScene("Shop");
  // Clearing drops the history without handing out its entries.
  Nav::ClearScene();
  EXPECT_EQ(Nav::GetLastScene(), std::nullopt);
}

TEST(Navigation, SlotIsEmptyUntilSetAndKeepsItsScene) {
  Nav::ResetNavigation();
  EXPECT_EQ(Nav::GetNextScene(), std::nullopt);
  Nav::SetNextScene("Shop");
  EXPECT_EQ(Nav::GetNextScene(), "Shop");
  // Read a second time on purpose: unlike popping the history, reading the slot does not empty it.
  EXPECT_EQ(Nav::GetNextScene(), "Shop");
  // There is one slot, so a new target replaces the old one and does not queue behind it.
  Nav::SetNextScene("MissionConfirm");
  EXPECT_EQ(Nav::GetNextScene(), "MissionConfirm");
  // Leaves the static slot empty for the tests that run afterwards.
  Nav::ResetNavigation();
}

class ScreenFrame : public ScreenTest {
 protected:
  // The component has to be registered before the scene that names it is loaded. EXPECT is used
  // because the ASSERT macros return from the function, which a constructor does not allow.
  ScreenFrame() {
    engine::Registry::Instance().Register<SampleScreen>("SampleScreen");
    EXPECT_TRUE(LoadFixture("Sample.scene.json", "Sample"));
  }
  // Looked up on each call, so it finds the current screen even after a test has loaded the scene
  // again.
  SampleScreen* Screen() const { return engine::FindObjectOfType<SampleScreen>(); }
  UtilUIUpdateAttribute* Bar() const { return UIComponent<UtilUIUpdateAttribute>("VUIControl/Attribute"); }
  std::string LabelText(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    // A missing label yields a text that no case expects, so the comparison fails with a readable
    // message and no null pointer is followed.
    return label ? label->Text() : "(no label)";
  }
};

TEST_F(ScreenFrame, CountersShowTheSavedBalances) {
  struct Case {
    int32_t money, crystal;
    const char *moneyText, *crystalText;
  };
  // Covers thousands grouping on both sides of 1,000 and up to the largest 32-bit value. A
  // negative money balance is shown as it is, while negative crystals show as 0.
  const Case cases[] = {
      {0, 0, "0", "0"},
      {-5, -5, "-5", "0"},
      {5, 7, "5", "7"},
      {999, 1000, "999", "1,000"},
      {1000, 999999, "1,000", "999,999"},
      {1234567, 2147483647, "1,234,567", "2,147,483,647"},
  };
  w.Step();
  for (const Case& c : cases) {
    DataCenter::Save().SetMoney(c.money);
    DataCenter::Save().SetCrystal(c.crystal);
    // The bar picks up a changed balance on the next frame, so each case needs a step before its
    // labels are read.
    w.Step();
    EXPECT_EQ(LabelText("VUIControl/Attribute/StatusBar/MoneyText"), c.moneyText) << c.money;
    EXPECT_EQ(LabelText("VUIControl/Attribute/StatusBar/CrystalText"), c.crystalText) << c.crystal;
  }
}

TEST_F(ScreenFrame, FirstFrameWritesBothLabelsAndOnlyACrystalChangeIsLogged) {
  VUILabel* money = UIComponent<VUILabel>("VUIControl/Attribute/StatusBar/MoneyText");
  // Without this text a label that was never written could pass by already showing "0".
  money->SetText("stale");
  engine::LogCapture log;
  w.Step();  // the saved balances are 0: still written, as the bar starts at -10
  EXPECT_EQ(money->Text(), "0");
  EXPECT_EQ(log.Count("0"), 1);
  DataCenter::Save().SetMoney(250);
  // Three frames, so that a log line repeated in every frame would also show up in the counts.
  w.Step(3);
  EXPECT_EQ(log.Count("250"), 0);
  DataCenter::Save().SetCrystal(40);
  w.Step(3);
  EXPECT_EQ(log.Count("40"), 1);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ScreenFrame, CounterWithoutALabelIsReportedAndAMissingOneIgnored) {
  // The two counters are broken differently: money keeps its object but loses the label component,
  // crystal loses the whole object. Immediate destruction makes both take effect before the frame
  // that follows.
  engine::DestroyImmediate(UIComponent<VUILabel>("VUIControl/Attribute/StatusBar/MoneyText"));
  engine::DestroyImmediate(UI("VUIControl/Attribute/StatusBar/CrystalText"));
  engine::LogCapture log;
  w.Step();
  // The messages differ in one space. The one with two spaces is expected once for the money
  // object without a label; the one with a single space must not appear for the crystal object
  // that is gone.
  EXPECT_EQ(log.Count("No  mesh_text!"), 1);
  EXPECT_FALSE(log.Contains("No mesh_text!"));
}

TEST_F(ScreenFrame, MaskIsOneDarkCopyOfTheFadeMaskThatSwallowsTouches) {
  Open();
  UtilUIUpdateAttribute* bar = Bar();
  bar->Show();
  engine::GameObject* mask = bar->Mask.get();
  ASSERT_NE(mask, nullptr);
  // A second call must reuse the mask. Otherwise copies would pile up and hiding one would leave
  // another in place.
  bar->Show();
  EXPECT_EQ(bar->Mask.get(), mask);
  EXPECT_EQ(mask->transform().parent(), &bar->transform());
  EXPECT_FLOAT_EQ(mask->transform().localPosition().z, 10.0f);
  EXPECT_TRUE(mask->activeInHierarchy());
  const engine::Color c = mask->GetComponent<VUIMeshSprite>()->color;
  EXPECT_EQ(c, engine::Color(0, 0, 0, 0.6f));
  // It stays where the fade's mask is: over the whole screen.
  EXPECT_EQ(glm::vec2(mask->transform().position()), glm::vec2(UI("VUIControl/Fade/Mask")->transform().position()));

  // The mask lies over the button, so the touch causes neither a sound nor a fade.
  Click("VUIControl/Panel/Next");
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);

  // The same mask is moved to another depth, which is why the pointer taken earlier can still be
  // used.
  bar->Show2();
  EXPECT_FLOAT_EQ(mask->transform().localPosition().z, -43.63926f);
  // Hiding deactivates the mask and keeps the object, and the button below answers again.
  bar->Hide();
  EXPECT_FALSE(mask->activeInHierarchy());
  Click("VUIControl/Panel/Next");
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Click"});

  // The next scene's bar starts without one and makes its own.
  ASSERT_TRUE(LoadFixture("Sample.scene.json", "Sample"));
  w.Step();
  // Fetched again through Bar(), since the earlier bar and mask pointers belong to the scene that
  // was replaced.
  EXPECT_EQ(Bar()->Mask.get(), nullptr);
  Bar()->Show();
  EXPECT_NE(Bar()->Mask.get(), nullptr);
}

// One button does both: the first click opens the menu, the second closes it. The second click
// gets through although the mask and blocker are up, so the button has to stay reachable above
// them.
TEST_F(ScreenFrame, FunctionButtonOpensAndClosesTheTopBarMenu) {
  Open();
  auto* status = UIComponent<engine::Animation>("VUIControl/Attribute/StatusBar");
  auto* menu = UIComponent<engine::Animation>("VUIControl/Attribute/MenuBar");
  const std::string function = "VUIControl/Attribute/MenuBar/Function";
  Click(function);
  EXPECT_TRUE(status->IsPlaying("StatusBarAnim"));
  EXPECT_TRUE(menu->IsPlaying("MenuBarAnim"));
  EXPECT_TRUE(UI("VUIControl/UIBlock")->activeSelf());
  EXPECT_TRUE(Bar()->Mask->activeInHierarchy());
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
  // Long enough for the animation to end. The items rest at y 0 when open and at y 300 when
  // closed.
  w.StepSeconds(0.5f);
  EXPECT_EQ(UI("VUIControl/Attribute/MenuBar/Items")->transform().localPosition(), glm::vec3(0, 0, 0));

  // While it is open the screen below takes no touch.
  sounds.clear();
  Click("VUIControl/Panel/Next");
  EXPECT_TRUE(sounds.empty());

  Click(function);
  EXPECT_TRUE(status->IsPlaying("StatusBarBackAnim"));
  EXPECT_TRUE(menu->IsPlaying("MenuBarBackAnim"));
  EXPECT_FALSE(UI("VUIControl/UIBlock")->activeSelf());
  EXPECT_FALSE(Bar()->Mask->activeInHierarchy());
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
  w.StepSeconds(0.5f);
  EXPECT_EQ(UI("VUIControl/Attribute/MenuBar/Items")->transform().localPosition(), glm::vec3(0, 300, 0));
}

TEST_F(ScreenFrame, BackFadesToThePoppedScene) {
  Nav::SetLastScene("LaunchD");
  Open();
  Click("VUIControl/Panel/Back");
  EXPECT_EQ(VUIFade().state, VUIFade::State::FadeOut);
  EXPECT_EQ(VUIFade().fadeOutScene, "LaunchD");
  // The entry is taken off the history at the click, before the fade has finished.
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Back"});
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "LaunchD");
}

TEST_F(ScreenFrame, BackWithAnEmptyHistoryStaysOnTheScreen) {
  Open();
  engine::LogCapture log;
  Click("VUIControl/Panel/Back");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "empty scene history"));
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  // Enough time for a fade started by mistake to show itself as a scene change or a black mask.
  w.StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), "Sample");
  EXPECT_FALSE(UI("VUIControl/Fade/Mask")->activeSelf());  // not black
  // and the screen still answers
  Nav::SetLastScene("LaunchD");
  Click("VUIControl/Panel/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "LaunchD");
}

TEST_F(ScreenFrame, BackToASceneOutsideTheBuildKeepsTheWayBack) {
  Nav::SetLastScene("Nowhere");
  Open();
  engine::LogCapture log;
  Click("VUIControl/Panel/Back");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nowhere\" is not a scene of the build"));
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  // A refused target stays on top of the history, so the way back is not lost through the failed
  // attempt.
  EXPECT_EQ(Nav::GetLastScene(), "Nowhere");
}

TEST_F(ScreenFrame, ThroughLoadingSlotsTheTargetAndFadesToLoading) {
  AddToBuildList({"Loading"});
  Open();
  Click("VUIControl/Panel/Next");
  // The real target waits in the slot while the fade itself goes to "Loading", so the two names
  // differ here.
  EXPECT_EQ(Nav::GetNextScene(), "LaunchD");
  EXPECT_EQ(VUIFade().fadeOutScene, "Loading");
}

TEST_F(ScreenFrame, TargetOutsideTheBuildIsNeitherSlottedNorFadedTo) {
  // "Loading" is in the build, so the refusal can come from the target alone.
  AddToBuildList({"Loading"});
  Open();
  Screen()->next = "Nowhere";
  Click("VUIControl/Panel/Next");
  // The slot stays untouched as well, so no unusable target is left for a later pass through
  // "Loading".
  EXPECT_EQ(Nav::GetNextScene(), std::nullopt);
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
}

TEST_F(ScreenFrame, StartMakesAMenuAudioObjectOnlyWhenThereIsNone) {
  w.Step();
  engine::GameObject* audio = DataCenter::State().audio.get();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->name(), "AudioController");
  // The ID is kept, not the pointer: a new object could be given the address of the destroyed one
  // and look the same.
  const auto first = audio->GetInstanceID();
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
  // A menu screen's object goes with its scene; the next screen makes its own.
  ASSERT_TRUE(LoadFixture("Sample.scene.json", "Sample"));
  w.Step();
  ASSERT_NE(DataCenter::State().audio.get(), nullptr);
  EXPECT_NE(DataCenter::State().audio->GetInstanceID(), first);
}

}  // namespace
