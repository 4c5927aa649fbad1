// The prototype mission HUD of the scene "LaunchA", played through real touches and keys: its
// controls steer the scene's soldier through the requests of his controller.
#include <gtest/gtest.h>

#include <numbers>

#include "effects/image/BlurEffect.h"
#include "legacy_ui/tools/MyGUI.h"
#include "tests/legacy_ui/tools/DeveloperSceneFixture.h"

namespace {

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
constexpr float kPi = std::numbers::pi_v<float>;

// Centres of the controls the HUD hands to its manager (screen pixels, origin bottom left).
constexpr glm::vec2 kLeftRun{95, 117}, kRightRun{255, 117}, kJump{568, 106}, kPause{529, 585}, kWeapon{929, 585},
    kFireStick{855, 105};

class PrototypeHud : public legacy_test::DeveloperScene {
 protected:
  // The soldier is a plain pointer taken from the HUD's reference and is valid only while this
  // scene is loaded.
  void SetUp() override {
    DeveloperScene::SetUp();
    Load("LaunchA");
    hud = engine::FindObjectOfType<MyGUI>();
    ASSERT_NE(hud, nullptr);
    soldier = hud->playerContral.get();
    ASSERT_NE(soldier, nullptr);
    // Land, and let more than half a second pass: the first press of a run button is then
    // never taken for the second of a double tap.
    w.StepSeconds(1.0f);
  }
  // Steps no frame itself, so several keys fall into the same frame and the order among them can
  // be tested.
  void Keys(std::initializer_list<engine::KeyCode> keys, bool down) {
    for (engine::KeyCode k : keys) down ? w.input().KeyDown(k) : w.input().KeyUp(k);
  }

  MyGUI* hud = nullptr;
  PlayerContral* soldier = nullptr;
};

TEST_F(PrototypeHud, IdleWithoutInputRunningWhileARunButtonIsHeld) {
  EXPECT_EQ(soldier->StateContral(), State::IDLE);
  const float x0 = soldier->transform().position().x;
  Press(kRightRun);
  for (int i = 0; i < 20; ++i) {
    w.Step();  // the resting finger reports every frame
    ASSERT_EQ(soldier->StateContral(), State::RUN) << "frame " << i;
    ASSERT_EQ(soldier->PlayerOrient(), Orient::RIGHT);
  }
  // StateContral() is what the HUD asked for and CurrentState is what the soldier does; both must
  // say RUN.
  EXPECT_EQ(soldier->CurrentState, State::RUN);
  EXPECT_GT(soldier->transform().position().x, x0 + 1.0f);
  Release(kRightRun);
  // Release() has already stepped the frame in which the finger lifts. The request falls back to
  // IDLE by the frame after it.
  w.Step();
  EXPECT_EQ(soldier->StateContral(), State::IDLE);
}

TEST_F(PrototypeHud, ASecondPressWithinHalfASecondDodgesFacingLeftFromEitherButton) {
  struct Case {
    glm::vec2 button;
    float gap;
    State second;
    Orient facing;
  };
  for (Case c : {Case{kLeftRun, 0.3f, State::DODGE, Orient::LEFT}, Case{kLeftRun, 0.6f, State::RUN, Orient::LEFT},
                 Case{kRightRun, 0.3f, State::DODGE, Orient::LEFT}, Case{kRightRun, 0.6f, State::RUN, Orient::RIGHT}}) {
    SCOPED_TRACE(testing::Message() << (c.button == kLeftRun ? "left" : "right") << " button, " << c.gap << " s apart");
    // A full second separates the rows, so the last press of one row cannot count as the first
    // half of a double tap in the next.
    w.StepSeconds(1.0f);
    Press(c.button);
    EXPECT_EQ(soldier->StateContral(), State::RUN);
    Release(c.button);
    // The frames stepped by Release() and by the second Press() belong to the gap. For 0.3 s that
    // leaves 16 frames of waiting, and 16 + 2 = 18 frames are 0.3 s.
    w.StepSeconds(c.gap - 2.0f / 60.0f);
    Press(c.button);
    EXPECT_EQ(soldier->StateContral(), c.second);
    EXPECT_EQ(soldier->PlayerOrient(), c.facing);
    Release(c.button);
  }
}

TEST_F(PrototypeHud, TheFireStickFiresAtOnceAimsByItsAngleAndHoldsFireWhenReleased) {
  struct Case {
    const char* way;
    glm::vec2 offset;
    Orient fire;
    float lean;
  };
  // The lean follows the angle, not the height of the offset: 45 degrees of 90 give 0.5, where the
  // sine would give 0.71. Straight up and straight down count as firing right.
  for (Case c :
       {Case{"up", {0, 50}, Orient::FIRE_RIGHT, 1.0f}, Case{"down", {0, -50}, Orient::FIRE_RIGHT, -1.0f},
        Case{"left", {-50, 0}, Orient::FIRE_LEFT, 0.0f}, Case{"up and left", {-40, 40}, Orient::FIRE_LEFT, 0.5f},
        Case{"down and right", {40, -40}, Orient::FIRE_RIGHT, -0.5f}}) {
    SCOPED_TRACE(c.way);
    w.StepSeconds(0.5f);
    Press(kFireStick);  // the touch alone fires, to the side the soldier faces
    // This holds in the row after "left" as well: aiming to the left does not turn the soldier
    // himself.
    EXPECT_EQ(soldier->FireOrient(), Orient::FIRE_RIGHT);
    w.input().PointerMove(1, kFireStick + c.offset);
    w.Step();
    EXPECT_EQ(soldier->FireOrient(), c.fire);
    EXPECT_NEAR(soldier->Lean(), c.lean, 1e-4f);
    EXPECT_NEAR(soldier->LeanFire(), c.lean, 1e-4f);
    Release(kFireStick + c.offset);
    EXPECT_EQ(soldier->FireOrient(), Orient::MIDDLE);
    EXPECT_EQ(soldier->Lean(), 0.0f);
  }
}

TEST_F(PrototypeHud, HoldingTheFireStickShootsTheSoldiersGun) {
  const int ammo = soldier->bulletEmitter->currentAmmo;
  Press(kFireStick);
  w.StepSeconds(0.5f);
  // Only a drop is asked for, not a number of shots, so the rate of fire may change without
  // breaking this.
  EXPECT_LT(soldier->bulletEmitter->currentAmmo, ammo);
  Release(kFireStick);
}

TEST_F(PrototypeHud, TheJumpButtonLiftsTheSoldierOffTheGround) {
  const float y0 = soldier->transform().position().y;
  Tap(kJump);
  float highest = y0;
  // The top of the jump can fall in any frame, so the greatest height over a third of a second is
  // kept.
  for (int i = 0; i < 20; ++i) {
    w.Step();
    highest = std::max(highest, soldier->transform().position().y);
  }
  EXPECT_GT(highest, y0 + 0.5f);
}

TEST_F(PrototypeHud, TheWeaponButtonSwapsTheFirstTwoGunsAndLeavesTheThird) {
  engine::LogCapture log;
  Tap(kWeapon);
  EXPECT_EQ(soldier->CurrnetGun(), GunSystem::PLAYERGUN::GUN2);
  Tap(kWeapon);
  EXPECT_EQ(soldier->CurrnetGun(), GunSystem::PLAYERGUN::GUN1);
  // The third gun is set directly because the button only goes back and forth between the first
  // two.
  soldier->SetCurrnetGun(GunSystem::PLAYERGUN::GUN3);
  Tap(kWeapon);
  EXPECT_EQ(soldier->CurrnetGun(), GunSystem::PLAYERGUN::GUN3);
  // The line is logged for each tap, also for the one that left the gun as it was.
  EXPECT_EQ(log.Count("Change Weapon!"), 3);
}

TEST_F(PrototypeHud, ThePauseButtonSwitchesTheBlurWhileTheGameRuns) {
  BlurEffect* blur = hud->blurEffect.get();
  ASSERT_NE(blur, nullptr);
  EXPECT_FALSE(blur->enabled());
  Tap(kPause);
  EXPECT_TRUE(blur->enabled());
  // Game time must go on while the blur is shown: the button switches the effect and does not stop
  // the clock.
  const float before = engine::Time::time();
  w.Step(3);
  EXPECT_GT(engine::Time::time(), before);
  Tap(kPause);
  EXPECT_FALSE(blur->enabled());
}

TEST_F(PrototypeHud, KeysRequestJumpRunAndDodgeTheLaterReplacingTheEarlier) {
  struct Case {
    std::initializer_list<engine::KeyCode> keys;
    State state;
    Orient facing;
  };
  using K = engine::KeyCode;
  // Keys of one frame are taken in a fixed order and the later one wins: D over A, and S over D.
  // The dodge replaces only the state, so D and S together still face right.
  for (const Case& c : {Case{{K::W}, State::JUMP, Orient::NOTHING}, Case{{K::A}, State::RUN, Orient::LEFT},
                        Case{{K::D}, State::RUN, Orient::RIGHT}, Case{{K::A, K::D}, State::RUN, Orient::RIGHT},
                        Case{{K::S}, State::DODGE, Orient::NOTHING}, Case{{K::D, K::S}, State::DODGE, Orient::RIGHT}}) {
    w.StepSeconds(1.0f);
    // The facing is cleared first, so a row sees only what its own keys set. Rows that expect
    // NOTHING skip the facing check.
    soldier->SetPlayerOrient(Orient::NOTHING);
    Keys(c.keys, true);
    w.Step();
    EXPECT_EQ(soldier->StateContral(), c.state) << "keys " << c.keys.size();
    if (c.facing != Orient::NOTHING) {
      EXPECT_EQ(soldier->PlayerOrient(), c.facing);
    }
    Keys(c.keys, false);
  }
}

// The movement stick is built but never handed to the manager, so no touch reaches it: its
// readings are checked straight through the handling every frame falls back on.
TEST_F(PrototypeHud, MovementStickReadingsJumpUpDodgeDownRunElsewhereAndRestInTheDeadZone) {
  struct Case {
    float angle, distance;
    State state;
    Orient facing;
  };
  // At exactly 20 pixels the stick turns the soldier but gives NOTHING; from 21 on the direction
  // counts. On the left, 2.2 rad (126 degrees) still jumps while 2.5 rad (143 degrees) runs. No
  // frame passes between the call and the checks, so nothing else can change the request.
  for (Case c : {Case{kPi / 2, 20.0f, State::NOTHING, Orient::RIGHT}, Case{kPi / 2, 21.0f, State::JUMP, Orient::RIGHT},
                 Case{0.7f, 30.0f, State::RUN, Orient::RIGHT}, Case{kPi, 30.0f, State::RUN, Orient::LEFT},
                 Case{2.2f, 30.0f, State::JUMP, Orient::LEFT}, Case{2.5f, 30.0f, State::RUN, Orient::LEFT},
                 Case{4.5f, 30.0f, State::DODGE, Orient::LEFT}, Case{5.6f, 30.0f, State::RUN, Orient::RIGHT}}) {
    soldier->SetPlayerOrient(Orient::NOTHING);
    hud->HandleJoystickLeft(c.angle, c.distance);
    EXPECT_EQ(soldier->StateContral(), c.state) << c.angle << " rad, " << c.distance << " px";
    EXPECT_EQ(soldier->PlayerOrient(), c.facing) << c.angle << " rad";
  }
  soldier->SetPlayerOrient(Orient::NOTHING);
  hud->HandleJoystickLeft(1.0f, 19.0f);
  EXPECT_EQ(soldier->StateContral(), State::IDLE);
  EXPECT_EQ(soldier->PlayerOrient(), Orient::NOTHING);  // the dead zone changes nothing else
  // A stick at rest must not make a kneeling soldier stand: KNEE stays, where the running one
  // above became IDLE.
  soldier->SetStateContral(State::KNEE);
  hud->HandleJoystickLeft(1.0f, 0.0f);
  EXPECT_EQ(soldier->StateContral(), State::KNEE);
}

// Loads no scene in its set-up, since each row needs a fresh one whose material list is cut before
// the first frame.
class PrototypeHudMaterials : public legacy_test::DeveloperScene {};

// The HUD draws with five materials; a shorter list is logged and what it has is drawn.
TEST_F(PrototypeHudMaterials, AShortListIsLoggedAndOnlyControlsWithAMaterialAreDrawn) {
  struct Case {
    size_t materials;
    size_t quads;  // fire stick (3, 4) and five buttons (2)
  };
  // The five buttons share material 2, so two materials draw nothing and three draw 5 quads. The
  // fire stick needs 3 and 4 as well and makes the sixth.
  for (Case c : {Case{2, 0}, Case{3, 5}, Case{5, 6}}) {
    SCOPED_TRACE(testing::Message() << c.materials << " materials");
    DataCenter::Reset();
    Load("LaunchA");
    auto* hud = engine::FindObjectOfType<MyGUI>();
    ASSERT_NE(hud, nullptr);
    // Must stand between Load() and the first Step(), because the message and the quads are both
    // expected from that frame.
    hud->m_Material.resize(c.materials);
    engine::LogCapture log;
    w.Step();
    // Checked both ways: a short list has to be logged and a full one must not be.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "MyGUI: m_Material holds"), c.materials < 5);
    auto* manager = engine::FindObjectOfType<UIManager>();
    EXPECT_EQ(manager->Mesh()->Mesh()->vertices().size(), 4 * c.quads);
    // The controls answer whatever they show.
    w.StepSeconds(0.2f);
    Tap(kJump);
    float highest = -1;
    for (int i = 0; i < 20; ++i, w.Step()) highest = std::max(highest, hud->playerContral->transform().position().y);
    EXPECT_GT(highest, 0.5f);
  }
}

}  // namespace
