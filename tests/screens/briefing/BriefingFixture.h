#pragma once
// The mission briefing as a player meets it: the real scene "MissionConfirm", opened from the
// world map (or the base hub), with its slides run out, and the named controls, slots and list
// rows reached by path for touches.
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "screens/briefing/UIMissionConfirm.h"
#include "screens/briefing/UtilEquipments.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/text/VUILabel.h"

namespace briefing_test {

inline constexpr const char* kWindow = "VUIControl/EquipmentWindow";
inline constexpr const char* kRows = "VUIControl/EquipmentWindow/EquipmentsExpand/EquipmentExpandScroll/ScrollObject";
inline constexpr const char* kBars = "VUIControl/CharacterDetails/Content/Content";

class Briefing : public screens_test::ScreenTest {
 protected:
  using ScreenTest::ScreenTest;

  // Opens the briefing as the screen `from` leaves for it, then lets its panels slide in.
  void OpenBriefing(const char* from = "WorldMap", bool settle = true) {
    UtilUIUpdateAttribute::SetLastScene(from);
    ASSERT_TRUE(Load("MissionConfirm"));
    Open();
    if (settle) Settle();
  }
  // Long enough for every slide and refill of the panels (two 0.25 s waits and a frame).
  void Settle() { w.StepSeconds(0.6f); }

  UIMissionConfirm& Screen() const {
    engine::GameObject* go = engine::GameObject::Find("MissionConfirm");
    return *go->GetComponent<UIMissionConfirm>();
  }
  std::string Text(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    return label ? label->text : "<no label at " + path + ">";
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* go = UI(path);
    return go && go->activeInHierarchy();
  }

  // The path below "VUI" of an object of the screen.
  static std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (engine::Transform* t = go.transform().parent(); t && t->gameObject().name() != "VUI"; t = t->parent())
      path = t->gameObject().name() + "/" + path;
    return path;
  }
  // Slot 1, 2 or 3 (the skill), whatever weapon type names it now.
  engine::GameObject& Slot(int slot) const {
    auto* slots = UIComponent<UtilEquipments>(std::string(kWindow) + "/Equipments");
    return *(slot == 1 ? slots->weapon01Object : slot == 2 ? slots->weapon02Object : slots->weapon03Object);
  }
  std::string SlotButton(int slot) const { return PathOf(Slot(slot)) + "/WeaponBtn" + std::to_string(slot); }
  bool SlotChosen(int slot) const { return UIComponent<VUIButtonSelect>(SlotButton(slot))->IsSelected(); }
  // Taps a slot and lets its list slide in.
  void ChooseSlot(int slot) {
    Click(SlotButton(slot));
    Settle();
  }

  // The lit stars below an object, 0 to 5.
  static int LitStars(const engine::GameObject& owner) {
    int lit = 0;
    for (VUIButtonSelect* star : owner.GetComponentsInChildren<VUIButtonSelect>(true))
      if (star->gameObject().name().rfind("Star", 0) == 0 && star->IsSelected()) ++lit;
    return lit;
  }

  // The list rows, in their order below the scroll object.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (engine::Transform* t : UI(kRows)->transform().children())
      if (t->gameObject().name() != "ItemPrefab") rows.push_back(t->gameObject().name());
    return rows;
  }
  std::string Row(const std::string& key) const { return std::string(kRows) + "/" + key; }

  // A drag of a list row's icon, released on the centre of `target`, in moves of a finger's
  // pace: the icon notices a drag only while the finger is still on it.
  void DragRowOnto(const std::string& key, const std::string& target) {
    const std::string icon = Row(key) + "/Icon";
    const glm::vec3 to = UI(target)->transform().position();
    const glm::vec3 from = UI(icon)->transform().position();
    Drag(icon, glm::vec2(to - from), kDragMoves);
    w.Step();
  }
  static constexpr int kDragMoves = 30;

  DataSave& Save() const { return DataCenter::Save(); }
  CharacterEquipInfo& Record(int character) const { return *Save().GetCharacterEquipInfo(character); }
};

}  // namespace briefing_test
