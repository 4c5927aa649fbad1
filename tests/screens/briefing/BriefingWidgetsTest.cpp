// The briefing's small widgets: the destroy-time messages and the character-details panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "screens/briefing/UtilLevelPlayer.h"
#include "screens/briefing/UtilMissionConfirmCharacterDetails.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/sprites/VUIMeshSpriteClip.h"
#include "ui_toolkit/sprites/VUIRect.h"

namespace {

using engine::testing::TestWorld;

// Writes down every "Hear" it is sent, with its argument.
class Listener : public engine::Component {
 public:
  // Shared by all listeners, so one list shows the order across different receivers. It outlives
  // the test world, so a test must clear it before use.
  inline static std::vector<std::string> heard;
  // An entry reads "A:first"; a message registered without an argument gives "B:-".
  void Hear(engine::Value v) { heard.push_back(gameObject().name() + ":" + (v.IsNone() ? "-" : v.AsString())); }
  // Messages are sent by name, so "Hear" has to be reflected here and the type registered before a
  // listener is added.
  static void Reflect(engine::TypeInfo<Listener>& t) { t.Message("Hear", &Listener::Hear); }
};

// A is registered twice, with B between, so the expected list shows that messages follow the order
// of registration and are not grouped by receiver.
TEST(UtilLevelPlayer, SendsItsMessagesInOrderWhenDestroyedAndSkipsReceiversThatAreGone) {
  RegisterAllTypes();
  engine::Registry::Instance().Register<Listener>("BriefingTestListener");
  TestWorld w;
  Listener::heard.clear();
  auto* a = w.Create("A");
  a->AddComponent<Listener>();
  auto* b = w.Create("B");
  b->AddComponent<Listener>();
  auto* gone = w.Create("Gone");
  gone->AddComponent<Listener>();
  auto* player = w.Create("LevelPlayer")->AddComponent<UtilLevelPlayer>();
  player->Register(a, "Hear", engine::Value("first"));
  player->Register(gone, "Hear", engine::Value("never"));
  player->Register(b, "Hear");
  player->Register(a, "Hear", engine::Value("again"));
  // The step carries out the destruction, so the receiver is really gone while the player still
  // holds its registration.
  w->Destroy(gone);
  w.Step();
  // Opened only now, so the "is null" warning must come from the player's own destruction.
  engine::LogCapture log;
  w->Destroy(&player->gameObject());
  w.Step();
  EXPECT_EQ(Listener::heard, (std::vector<std::string>{"A:first", "B:-", "A:again"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is null"));
}

// A panel bar of `width` units: "Bar" with the clip, body and caps.
engine::GameObject* MakeBar(TestWorld& w, const std::string& name, float width) {
  // The object names and nesting matter: the checks below reach the parts by paths such as
  // "Bar/Clip" and "Bar/BarLeft".
  auto* bar = w.Create(name);
  auto* inner = w.Create("Bar");
  inner->transform().SetParent(&bar->transform(), false);
  auto* clip = w.Create("Clip");
  clip->transform().SetParent(&inner->transform(), false);
  // The width goes in only as the left edge, at minus half of it: 60 gives x = -30, while the rect
  // itself starts 10 wide. A clip found 60 wide later was therefore widened by the panel.
  clip->AddComponent<VUIRect>()->rect = {-width / 2, -5, 10, 10};
  auto* middle = w.Create("BarMiddle");
  middle->transform().SetParent(&inner->transform(), false);
  middle->AddComponent<VUIMeshSpriteClip>();
  for (const char* cap : {"BarLeft", "BarRight"}) {
    auto* c = w.Create(cap);
    c->transform().SetParent(&inner->transform(), false);
    // Both caps start hidden, so a cap seen after the refresh was switched on by the panel.
    c->SetActive(false);
  }
  return bar;
}

// The widths lie around the limit for the right cap: 60 is well above it, 44 exactly on it and
// still gets the cap, 40 is below and goes without. The left cap shows on all three.
TEST(UtilMissionConfirmCharacterDetails, DrawsItsBarsFullWithTheRightCapFrom44Units) {
  RegisterAllTypes();
  TestWorld w;
  auto* details = w.Create("Details")->AddComponent<UtilMissionConfirmCharacterDetails>();
  details->m_hp = MakeBar(w, "Hp", 60);
  details->m_exp = MakeBar(w, "Exp", 44);
  details->m_speed = MakeBar(w, "Speed", 40);
  w.Step();
  details->RefreshCharacterDetails();
  struct Want {
    engine::GameObject* bar;
    float width;
    bool right;
  };
  for (const Want& want : {Want{details->m_hp.get(), 60, true}, Want{details->m_exp.get(), 44, true},
                           Want{details->m_speed.get(), 40, false}}) {
    SCOPED_TRACE(want.bar->name());
    EXPECT_EQ(want.bar->transform().Find("Bar/Clip")->gameObject().GetComponent<VUIRect>()->rect.width, want.width);
    EXPECT_TRUE(want.bar->transform().Find("Bar/BarLeft")->gameObject().activeSelf());
    EXPECT_EQ(want.bar->transform().Find("Bar/BarRight")->gameObject().activeSelf(), want.right);
  }
  // A value of 0 out of 100 empties the bar. Its left cap was just seen on, so this checks that
  // the cap is switched off again, not merely left hidden.
  details->UpdateBar(&details->m_hp->transform(), 0, 100);
  EXPECT_FALSE(details->m_hp->transform().Find("Bar/BarLeft")->gameObject().activeSelf());
}

TEST(UtilMissionConfirmCharacterDetails, NextOkGivesBothButtonsBackReleased) {
  RegisterAllTypes();
  TestWorld w;
  auto* details = w.Create("Details")->AddComponent<UtilMissionConfirmCharacterDetails>();
  // Builds a button hidden in the middle of a press: still marked pressed and held by finger 3.
  // NextOk has to clear both as well as show it, with -1 meaning no finger.
  auto button = [&](const char* name) {
    auto* go = w.Create(name);
    auto* click = go->AddComponent<VUIButtonClick>();
    click->pressed = true;
    click->fingerId = 3;
    go->SetActive(false);
    return go;
  };
  details->m_leftBtn = button("Left");
  details->m_rightBtn = button("Right");
  details->NextOk();
  for (engine::GameObject* go : {details->m_leftBtn.get(), details->m_rightBtn.get()}) {
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->GetComponent<VUIButtonClick>()->pressed);
    EXPECT_EQ(go->GetComponent<VUIButtonClick>()->fingerId, -1);
  }
  details->m_rightBtn = nullptr;
  // Nothing is checked after this call; the test passes if NextOk copes with the null button and
  // returns.
  details->NextOk();  // a panel without its right button
}

}  // namespace
