// The cross-promotion store button, placed from its template under a screen's UI root.
#include "platform/ads/velmora/VelmoraAdButton.h"
#include "tests/platform/ads/AdsFixture.h"
#include "ui_toolkit/input/VUIInputManager.h"

namespace {

// What a screen does each frame: hands the touches to its UI root.
class TouchPump : public engine::Component {
 public:
  engine::Ref<VUI> ui;
  void Update() override {
    for (const VUIInput& input : VUIInputManager::GetInput()) ui->HandleInput(input);
  }
};

class VelmoraAdButtonTest : public ads_test::AdsTest {
 protected:
  // The scene with the button fetching its links from `links` (a path on the server, or empty).
  VelmoraAdButton* Load(const std::string& linksPath) {
    EXPECT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "platform/ads/StoreButton.scene.json"));
    ui = VUI::Instance("VUI");
    w.Create("Screen")->AddComponent<TouchPump>()->ui = ui;
    auto* button = engine::GameObject::Find("VUI/VUIControl/VelmoraAdButton")->GetComponent<VelmoraAdButton>();
    button->confUrl = linksPath.empty() ? "" : server.Url(linksPath);
    w.Step();
    return button;
  }
  bool Visible(VelmoraAdButton* button) { return button->uiButton->gameObject().activeInHierarchy(); }
  void Click() { Tap(*ui, "VUIControl/VelmoraAdButton/StoreButton"); }
  const std::vector<std::string>& Opened() { return engine::Application::openedUrls(); }

  VUI* ui = nullptr;
};

TEST_F(VelmoraAdButtonTest, AClickOpensTheStoreLinkThatFitsTheBuild) {
  server.Serve("/links.json",
               R"({"apple": "https://apps.example.com/velmora", "google": "https://play.example.com/velmora",
                                  "taptap": "https://taptap.example.com/velmora", "other": 1})");
  VelmoraAdButton* button = Load("/links.json");
  EXPECT_FALSE(Visible(button)) << "hidden until the links have come";
  ASSERT_TRUE(StepUntil([&] { return Visible(button); }));
  EXPECT_TRUE(log.Contains("VelmorAd连接成功！！ "));
  struct Case {
    const char* keyword;
    const char* identifier;
    const char* opened;
  };
  const Case cases[] = {
      {"", "com.velmora.strike", "https://play.example.com/velmora"},
      {".tap", "com.velmora.strike.tap", "https://taptap.example.com/velmora"},
      {".tap", "com.velmora.strike", "https://play.example.com/velmora"},
      {"strike.tap.extra", "com.velmora.strike.tap", "https://play.example.com/velmora"},
  };
  for (const Case& c : cases) {
    button->taptapKeyword = c.keyword;
    w->app().identifier = c.identifier;
    const size_t before = Opened().size();
    Click();
    ASSERT_EQ(Opened().size(), before + 1) << c.keyword << " / " << c.identifier;
    EXPECT_EQ(Opened().back(), c.opened);
  }
  EXPECT_EQ(button->uiButton->listenerCount(), 1u);
}

TEST_F(VelmoraAdButtonTest, TheButtonStaysHiddenWhenTheLinksCannotBeHad) {
  server.Serve("/text.json", "store: somewhere");
  server.Serve("/number.json", R"({"google": 7})");
  for (const char* path : {"", "/missing.json", "/text.json", "/number.json"}) {
    SCOPED_TRACE(path);
    log.Clear();
    VelmoraAdButton* button = Load(path);
    w.StepSeconds(0.5f);
    if (*path) {
      EXPECT_TRUE(StepUntil([&] { return log.Contains("VelmorAd连接失败 "); }));
    }
    EXPECT_FALSE(Visible(button));
    EXPECT_FALSE(log.Contains("VelmorAd连接成功"));
  }
  EXPECT_EQ(server.Hits("/missing.json"), 1);
}

TEST_F(VelmoraAdButtonTest, AClickWithoutALinkOrWithALinkThatIsNoWebAddressOpensNothing) {
  server.Serve("/apple-only.json", R"({"apple": "https://apps.example.com/velmora"})");
  server.Serve("/script.json", R"json({"google": "javascript:alert(1)"})json");
  for (const char* path : {"/apple-only.json", "/script.json"}) {
    SCOPED_TRACE(path);
    VelmoraAdButton* button = Load(path);
    ASSERT_TRUE(StepUntil([&] { return Visible(button); }));
    Click();
    EXPECT_TRUE(Opened().empty());
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused 'javascript:alert(1)'"));
}

}  // namespace
