#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"

// Every registered component type can be created, and its default fields survive a trip
// through the scene format: a type that was forgotten or mis-reflected shows up here.
TEST(Registry, EveryTypeRoundTripsItsDefaultFieldsThroughTheSceneFormat) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  engine::LogCapture log;
  const engine::Registry& reg = engine::Registry::Instance();
  int created = 0;
  for (const engine::TypeInfoBase* info : reg.All()) {
    if (!info->create) continue;
    SCOPED_TRACE(info->name);
    auto first = info->create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reg.InfoOf(*first), info) << "the factory makes the registered type";
    engine::WriteContext wctx;
    engine::DataNode written = reg.WriteFields(*first, wctx);
    auto reparsed = engine::DataNode::ParseJson(written.ToJson());
    ASSERT_TRUE(reparsed.has_value());
    auto second = info->create();
    engine::ReadContext rctx;
    rctx.file = "round trip of " + info->name;
    reg.ReadFields(*second, *reparsed, rctx);
    for (auto& fix : rctx.fixups) fix();
    EXPECT_EQ(reg.WriteFields(*second, wctx), written);
    ++created;
  }
  EXPECT_GT(created, 0);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

// Each scene in a world of its own, as when the game is started at it: objects a scene keeps
// across loads (the ad front-end of the first scene) would otherwise meet their second copy.
TEST(Registry, EveryBuildListSceneLoadsWithoutErrors) {
  RegisterAllTypes();
  std::vector<std::string> scenes;
  {
    engine::testing::TestWorld w;
    scenes = w->buildList();
  }
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    engine::testing::TestWorld w;
    engine::LogCapture log;
    EXPECT_TRUE(w.LoadScene(name));
    w.Step();
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}
