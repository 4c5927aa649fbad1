#pragma once
// The shop through its real scene: paths of its parts and a few steps a player takes.
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "screens/shop/UIShop.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace shop_test {

constexpr const char* kWindow = "VUIControl/ShowWindow/";
constexpr const char* kPanel = "VUIControl/WeaponUpGrade/";
constexpr const char* kBuy = "VUIControl/ShowWindow/RightBtn/Buy";

// The desktop window with frames of the fade's longest step: the shop's scene is large, so
// few frames keep the tests quick under the sanitizers.
inline engine::testing::TestWorldOptions CoarseFrames() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  o.fixedDeltaTime = VUIFade::kMaxFrameStep;
  return o;
}

class ShopTest : public screens_test::ScreenTest {
 protected:
  explicit ShopTest(engine::testing::TestWorldOptions options = CoarseFrames()) : ScreenTest(std::move(options)) {
    EXPECT_TRUE(Load("Shop"));
  }

  // Opens the shop; the welcome medal is taken as earned before, so that its reward does
  // not mix with the prices, unless `welcome`.
  void OpenShop(bool welcome = false) {
    if (!welcome && !DataCenter::Save().IsMedalUnlock(4001)) DataCenter::Save().UnlockMedal(4001, "ShopVisit");
    Open();
  }

  static std::string List(const std::string& category, int character = 1) {
    return "VUIControl/PanelCharactor" + std::to_string(character) + "/" + category;
  }
  static std::string Row(const std::string& category, const std::string& key, int character = 1) {
    return List(category, character) + "/ScrollObject/" + key;
  }
  // Shows a category of the current character and selects an entry of it.
  void Choose(const std::string& category, const std::string& key, int character = 1) {
    Click("VUIControl/PanelCharactor" + std::to_string(character) + "/ClassifyType/Category" + category);
    Click(Row(category, key, character) + "/ItemBtn");
  }

  std::string Text(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    EXPECT_NE(label, nullptr) << path;
    return label ? label->text : std::string();
  }
  std::string Frame(const std::string& path) const {
    VUIMeshSprite* sprite = UIComponent<VUIMeshSprite>(path);
    EXPECT_NE(sprite, nullptr) << path;
    return sprite ? sprite->frameName : std::string();
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* go = UI(path);
    EXPECT_NE(go, nullptr) << path;
    return go && go->activeInHierarchy();
  }
  // The Buy button where the player can reach it (not moved out of view).
  bool BuyInView() const { return UI(kBuy)->transform().localPosition().y == 0.0f; }
  UIShop& Screen() const { return *engine::FindObjectOfType<UIShop>(); }

  // A click button the scene does not carry, added below `parentPath` at a free spot.
  void AddButton(const std::string& parentPath, const std::string& name, glm::vec3 localPosition) {
    auto prefab = engine::Resources::Load<engine::Prefab>("UI/Buttons/SmallSecondary");
    ASSERT_TRUE(prefab);
    engine::GameObject* button =
        engine::World::Current().Instantiate(*prefab, nullptr, nullptr, &UI(parentPath)->transform());
    ASSERT_NE(button, nullptr);
    button->SetName(name);
    button->transform().SetLocalPosition(localPosition);
  }
};

}  // namespace shop_test
