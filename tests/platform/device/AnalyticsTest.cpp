// The analytics stand-in: the key comes from the service settings, is never logged, and a
// session starts only with a well-formed one.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "platform/ServiceSettings.h"
#include "platform/device/FlurryPlugin.h"

namespace {

void WriteSettings(engine::testing::TestWorld& w, const std::string& json) {
  std::ofstream(w.dataDir() / ServiceSettings::kFile) << json;
}

bool AnyLineHolds(const engine::LogCapture& log, const std::string& text) {
  for (const engine::LogLine& l : log.lines())
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(FlurryPlugin, TheSessionKeyIsASettingThatIsNeverLogged) {
  const struct {
    const char* settings;  // null: no settings file
    const char* key;
    const char* logged;
  } cases[] = {
      {nullptr, "", "FlurryPlugin: no session, the setting \"analyticsKey\" is not set"},
      {"{\"adsServer\": \"http://localhost\"}", "", "is not set"},
      {"{\"analyticsKey\": \"VELMORA0STRIKE123456\"}", "VELMORA0STRIKE123456", "FlurryPlugin: session started"},
      {"{\"analyticsKey\": \"velmora0strike123456\"}", "velmora0strike123456", "is not 20 upper-case letters"},
      {"{\"analyticsKey\": 12345}", "", "is not a text"},
      {"[\"analyticsKey\"]", "", "is not a JSON object"},
      {"{\"analyticsKey\": ", "", "is not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    engine::testing::TestWorld w;
    if (c.settings) WriteSettings(w, c.settings);
    engine::LogCapture log;
    EXPECT_EQ(FlurryPlugin::ApplicationKey(), c.key);
    FlurryPlugin::StartSession(FlurryPlugin::ApplicationKey());
    EXPECT_TRUE(AnyLineHolds(log, c.logged));
    if (*c.key) {
      EXPECT_FALSE(AnyLineHolds(log, c.key)) << "a key is a secret";
    }
  }
}

TEST(FlurryPlugin, EventsAreLoggedAndSentNowhere) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  FlurryPlugin::logEvent("RunEnded");
  FlurryPlugin::logEvent("Shop", "1008", "weapon");
  EXPECT_EQ(log.Count("FlurryPlugin: event RunEnded"), 1);
  EXPECT_EQ(log.Count("FlurryPlugin: event Shop (weapon = 1008)"), 1);
  EXPECT_TRUE(w->app().openedUrls.empty());
}
