#include <gtest/gtest.h>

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

TEST(Registry, EveryBuildListSceneLoadsWithoutErrors) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  engine::LogCapture log;
  for (const std::string& name : w->buildList()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(w.LoadScene(name));
    w.Step();
  }
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}
