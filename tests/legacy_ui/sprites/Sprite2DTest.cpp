// The 2D sprites: mounting on a parent, velocities, world collision shapes, picking, frame
// animations and the collision test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "legacy_ui/sprites/Sprite2D.h"
#include "legacy_ui/sprites/Sprite2DAnimated.h"
#include "legacy_ui/sprites/Sprite2DCollider.h"
#include "tests/legacy_ui/SpriteTestKit.h"

namespace {

using Type = Sprite2D::CollideType;
// A quarter turn in radians. Turning by it takes (x, y) to (-y, x), and kHalfPi / 2 is the 45
// degree turn.
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// The caller gets the sole owner of the sprite, which the test that drops a parent relies on.
std::shared_ptr<Sprite2D> Make(glm::vec2 size, glm::vec2 at, float rotation = 0.0f) {
  auto s = std::make_shared<Sprite2D>();
  s->SetSize(size);
  s->SetPosition(at);
  s->SetRotation(rotation);
  return s;
}

// ASSERT_EQ leaves only this helper, so a length mismatch keeps the loop from reading past the end
// of got while the calling test runs on.
void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "value " << i;
}

// The parent's turn of 1 radian makes the sum telling: swung around the parent, the child would
// sit near (12.7, 4.2) instead of at (15, 0).
TEST(Sprite2D, AChildMountedByPositionAddsItsOffsetUnturnedAndFollowsOnlyOnItsOwnUpdate) {
  auto parent = Make({10, 10}, {10, 0}, 1.0f);
  auto child = Make({4, 4}, {5, 0}, 0.25f);
  child->SetParent(parent);
  child->SetMountPosition(true);
  EXPECT_EQ(child->WorldPosition(), glm::vec2(15, 0));  // the parent's turn does not swing it
  EXPECT_FLOAT_EQ(child->WorldRotation(), 0.25f);       // not mounted by rotation
  child->SetMountRotation(true);
  EXPECT_FLOAT_EQ(child->WorldRotation(), 1.25f);
  // The setters re-placed the quad; a parent's move reaches it at the child's next Update.
  EXPECT_EQ(child->Sprite::Position(), glm::vec2(15, 0));
  parent->SetPosition({20, 3});
  // The qualified call reads the base sprite's placement, which includes the parent's offset as of
  // the child's last refresh.
  EXPECT_EQ(child->Sprite::Position(), glm::vec2(15, 0));
  child->Update(0.0f);
  EXPECT_EQ(child->Sprite::Position(), glm::vec2(25, 3));
  EXPECT_FLOAT_EQ(child->Sprite::Rotation(), 1.25f);
  // A parent dropped by its owner leaves the child where its own values put it.
  parent.reset();
  // The child must not own its parent. If it did, the parent would outlive the reset and this
  // update would still give (25, 3).
  child->Update(0.0f);
  EXPECT_EQ(child->Sprite::Position(), glm::vec2(5, 0));
}

TEST(Sprite2D, UpdateMovesByTheVelocitiesAndMarksTheShapeStale) {
  auto s = Make({2, 2}, {1, 1});
  s->SetLocalCollideType(Type::Circle);
  s->SetLocalCollidePointers({0, 0, 1});
  s->SetVelocity({4, -2});
  s->SetAngularVelocity(1.0f);
  // Reading the shape also clears the stale flag, so this line has to come before the check below.
  // With a half size of 1 the local circle becomes centre (1, 1), radius 1.
  ExpectValues(s->GlobalCollidePointers(), {1, 1, 1});
  EXPECT_FALSE(s->CollideInfoStale());
  s->Update(0.5f);
  // Half a second of velocity gives 1 + 4 * 0.5 = 3 and 1 - 2 * 0.5 = 0.
  EXPECT_EQ(s->Position(), glm::vec2(3, 0));
  EXPECT_FLOAT_EQ(s->Rotation(), 0.5f);
  EXPECT_EQ(s->Sprite::Position(), glm::vec2(3, 0));
  // Checked before the shape is read again, because that read rebuilds it.
  EXPECT_TRUE(s->CollideInfoStale());
  ExpectValues(s->GlobalCollidePointers(), {3, 0, 1});
}

TEST(Sprite2D, MountingOnItselfThroughAChainIsRefused) {
  auto a = Make({1, 1}, {0, 0});
  auto b = Make({1, 1}, {0, 0});
  b->SetParent(a);
  // The capture starts after the legal mount, so the two errors counted below belong to the two
  // refused ones.
  engine::LogCapture log;
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  a->SetParent(a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
  EXPECT_EQ(a->WorldPosition(), glm::vec2(0, 0));
}

// Local values are in units of half the sprite's size: centre and radius for a circle, two
// opposite corners for a rectangle, x, y pairs for a polygon. The world values are in the same
// flat form, except that a turned rectangle comes out as four corners.
struct ShapeCase {
  const char* what;
  Type type;
  std::vector<float> local;
  glm::vec2 size, at;
  float rotation;
  std::vector<float> world;
};

TEST(Sprite2D, WorldShapesTurnInLocalUnitsBeforeScalingByTheHalfSize) {
  const float r2 = std::sqrt(2.0f);
  // In the turned rectangle, corner (-1, -1) turns to (1, -1) and then scales by (20, 10) to (20,
  // -10). Scaling first would give (10, -20). The circles on a 40 x 20 sprite scale their radius
  // by 10, half the shorter side, while their centre scales by 20 and 10.
  const ShapeCase cases[] = {
      {"circle", Type::Circle, {0, 0, 1}, {40, 20}, {100, 100}, 0, {100, 100, 10}},
      {"offset circle", Type::Circle, {1, -1, 0.5f}, {40, 20}, {0, 0}, 0, {20, -10, 5}},
      {"rectangle", Type::Rectangle, {-1, -1, 1, 1}, {40, 20}, {0, 0}, 0, {-20, -10, 20, 10}},
      // Not a 20 x 40 box: the corners are turned first, then stretched by the half size.
      {"turned rectangle",
       Type::Rectangle,
       {-1, -1, 1, 1},
       {40, 20},
       {0, 0},
       kHalfPi,
       {20, -10, 20, 10, -20, 10, -20, -10}},
      {"polygon, odd value dropped", Type::Polygon, {1, 0, 0, 1, 7}, {4, 2}, {1, 1}, 0, {3, 1, 1, 2}},
      {"turned polygon", Type::Polygon, {1, 1}, {2, 2}, {0, 0}, kHalfPi / 2, {0, r2}},
      {"no shape", Type::Null, {1, 2, 3}, {4, 4}, {0, 0}, 0, {}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Make(c.size, c.at, c.rotation);
    s->SetLocalCollideType(c.type);
    s->SetLocalCollidePointers(c.local);
    EXPECT_EQ(s->GlobalCollideType(), c.type);
    ExpectValues(s->GlobalCollidePointers(), c.world);
  }
}

TEST(Sprite2D, AShapeMountedOnATurnedParentUsesTheWorldRotation) {
  auto parent = Make({1, 1}, {10, 0}, kHalfPi);
  auto child = Make({40, 20}, {0, 0});
  child->SetParent(parent);
  child->SetMountPosition(true);
  child->SetMountRotation(true);
  child->SetLocalCollideType(Type::Rectangle);
  child->SetLocalCollidePointers({-1, -1, 1, 1});
  // These are the corners of the turned rectangle case moved by the parent's 10 in x. With the
  // child's own rotation of 0 the result would be the four values -10, -10, 30, 10.
  ExpectValues(child->GlobalCollidePointers(), {30, -10, 30, 10, -10, 10, -10, -10});
}

TEST(Sprite2D, AShapeWithTooFewValuesIsNoShapeAndLogsOnce) {
  // Each list is one value short: a circle needs three and a rectangle four.
  for (auto [type, values] :
       {std::pair{Type::Circle, std::vector<float>{0, 0}}, std::pair{Type::Rectangle, std::vector<float>{-1, -1, 1}}}) {
    auto s = Make({10, 10}, {0, 0});
    s->SetLocalCollideType(type);
    s->SetLocalCollidePointers(values);
    // Installed after the setters and anew for each case, so the single error allowed must come
    // from reading the shape, and neither the repeated reads nor the Update may add another.
    engine::LogCapture log;
    EXPECT_EQ(s->GlobalCollideType(), Type::Null);
    EXPECT_TRUE(s->GlobalCollidePointers().empty());
    s->Update(0.1f);
    EXPECT_EQ(s->GlobalCollideType(), Type::Null);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  }
}

struct PickCase {
  const char* what;
  float rotation;
  glm::vec2 point;
  bool inside;
};

// The box includes its edges. For the quarter turn, (100, 59) lies (0, 9) from the centre and
// turns back to (9, 0), inside the half size of 10 x 5; (109, 50) turns back to (0, -9), outside
// it.
TEST(Sprite2D, PickTurnsThePointBackByTheLocalRotation) {
  // A 20 x 10 sprite at (100, 50).
  const PickCase cases[] = {
      {"upright, right edge", 0, {110, 50}, true},
      {"upright, top-left corner", 0, {90, 55}, true},
      {"upright, just above", 0, {100, 55.01f}, false},
      {"quarter turn, high up the long side", kHalfPi, {100, 59}, true},
      {"quarter turn, far right", kHalfPi, {109, 50}, false},
      {"quarter turn, beyond the reach", kHalfPi, {100, 66}, false},
  };
  for (const PickCase& c : cases) {
    auto s = Make({20, 10}, {100, 50}, c.rotation);
    EXPECT_EQ(s->Pick(c.point), c.inside) << c.what;
  }
  // Turned only by a mounted parent, the sprite is still picked by its upright box.
  auto parent = Make({1, 1}, {0, 0}, kHalfPi);
  // The two points give the opposite answers to the quarter turn cases above. Picking uses the
  // sprite's own rotation, unlike the collision shape, which uses the world rotation.
  auto child = Make({20, 10}, {100, 50});
  child->SetParent(parent);
  child->SetMountRotation(true);
  EXPECT_TRUE(child->Pick({109, 50}));
  EXPECT_FALSE(child->Pick({100, 59}));
}

TEST(Sprite2DCollider, ReportsNoContactButBringsStaleShapesUpToDate) {
  auto a = Make({10, 10}, {0, 0});
  auto b = Make({10, 10}, {3, 0}, 0.5f);
  auto far = Make({10, 10}, {100, 0});
  for (auto* s : {a.get(), b.get(), far.get()}) {
    s->SetLocalCollideType(Type::Circle);
    s->SetLocalCollidePointers({0, 0, 1});
  }
  // A value no shape here would produce, so that any write to the contact point shows.
  glm::vec2 contact{-7, -7};
  EXPECT_FALSE(Sprite2DCollider::Collide(*a, *b, contact));
  EXPECT_FALSE(Sprite2DCollider::Collide(*a, *far, contact));
  EXPECT_EQ(contact, glm::vec2(-7, -7));
  // The two Collide calls together took in all three sprites, so none may still be stale.
  for (auto* s : {a.get(), b.get(), far.get()}) EXPECT_FALSE(s->CollideInfoStale());
  EXPECT_FALSE(Sprite2DCollider::Circle2Circle(*a, *b, contact));
  EXPECT_FALSE(Sprite2DCollider::Polygon2Polygon(*a, *b, contact));
}

class Sprite2DAnimation : public ::testing::Test {
 protected:
  // Four frames, each its own texture column of a 64 x 16 texture.
  Sprite2DAnimated::Animation FourFrames(bool loop) {
    Sprite2DAnimated::Animation a;
    for (int i = 0; i < 4; ++i) a.Frames.push_back({material, engine::Rect(16.0f * i, 0, 16, 16)});
    a.FrameRate = 10;
    a.Loop = loop;
    return a;
  }
  // Inverts the layout of FourFrames, where frame i starts at x = 16 * i; it means nothing for
  // other rectangles.
  int Shown() const { return static_cast<int>(sprite.TextureRect().x / 16.0f); }

  std::shared_ptr<engine::Material> material = legacy_test::TexturedMaterial(64, 16);
  Sprite2DAnimated sprite;
};

TEST_F(Sprite2DAnimation, FrameFollowsTheTimeThenLoopsOrHoldsTheLast) {
  struct Case {
    bool loop;
    float seconds;
    int frame;
  };
  // The frame is the whole part of seconds times 10, taken modulo 4 when looping and held at 3
  // otherwise: 0.45 s gives 4, so 0 or 3, and 12.3 s gives 123, so 3.
  for (Case c : {Case{true, 0.0f, 0}, Case{true, 0.35f, 3}, Case{true, 0.45f, 0}, Case{false, 0.45f, 3},
                 Case{false, 0.7f, 3}, Case{true, 0.7f, 3}, Case{true, 12.3f, 3}}) {
    // Adding under a name already used must replace the animation, and playing it must restart its
    // time at zero, or one case would leak into the next.
    sprite.AddAnimation("walk", FourFrames(c.loop));
    sprite.PlayAnimation("walk");
    sprite.Update(c.seconds);
    EXPECT_EQ(Shown(), c.frame) << (c.loop ? "looping" : "once") << " at " << c.seconds << " s";
    EXPECT_NE(sprite.CurrentAnimation(), nullptr);  // holding the last frame, it stays current
  }
}

TEST_F(Sprite2DAnimation, PlayShowsTheFirstFrameAtOnceStopKeepsTheFrameAndUnknownNamesChangeNothing) {
  sprite.AddAnimation("walk", FourFrames(true));
  sprite.PlayAnimation("walk");
  EXPECT_EQ(sprite.Material(), material);
  EXPECT_EQ(Shown(), 0);
  sprite.Update(0.25f);
  EXPECT_EQ(Shown(), 2);
  sprite.PlayAnimation("run");  // never added
  sprite.Update(0.1f);
  // The unknown name left the clock running: 0.25 + 0.1 = 0.35 s is frame 3.
  EXPECT_EQ(Shown(), 3);
  sprite.StopAnimation();
  sprite.Update(0.5f);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(sprite.AnimationTime(), 0.0f);
  // A refreshing setter re-applies the current frame.
  sprite.PlayAnimation("walk");
  sprite.Update(0.1f);
  // This rectangle starts at x = 0, which Shown reads as frame 0. The frame 1 expected below
  // therefore proves that SetPosition put the animation's rectangle back.
  sprite.SetTextureRect({0, 0, 1, 1});
  sprite.SetPosition({5, 5});
  EXPECT_EQ(Shown(), 1);
}

TEST_F(Sprite2DAnimation, AnAnimationWithoutFramesShowsNothing) {
  sprite.AddAnimation("walk", FourFrames(true));
  // Playing a real animation first gives the sprite a material, so the null at the end shows that
  // it was taken away.
  sprite.PlayAnimation("walk");
  Sprite2DAnimated::Animation empty;
  empty.FrameRate = 10;
  empty.Loop = true;
  sprite.AddAnimation("empty", empty);
  engine::LogCapture log;
  sprite.PlayAnimation("empty");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"empty\" has no frames"));
  // Time passes with looping on and a real frame rate, so updating must cope with an empty frame
  // list and not bring the old material back.
  for (int i = 0; i < 3; ++i) sprite.Update(0.2f);
  EXPECT_EQ(sprite.Material(), nullptr);
}

}  // namespace
