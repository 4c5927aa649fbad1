#pragma once
// The menus' top bar on "VUIControl/Attribute": keeps the money and crystal counters in step
// with the save and owns the modal mask shown while the top-bar menu is open. Its statics are
// the process-wide navigation state: the scene history that "Back" buttons pop and the
// next-scene slot that the loading screen loads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"

class UtilUIUpdateAttribute : public engine::Component {
 public:
  // Local z of the mask for Show (behind the bar's own controls) and for Show2 (in front).
  static constexpr float kMaskDepth = 10.0f;
  static constexpr float kMaskDepthFront = -43.63926f;

  int32_t m_money = -1;    // the count last written to the money label
  int32_t m_crystal = -1;  // the count last written to the crystal label
  int32_t m_week = -1;     // nothing shows it
  engine::Ref<engine::GameObject> Mask;

  // ---- navigation, one copy for the whole process; scene loads leave it alone ----
  static void SetNextScene(const std::string& scene);
  // Nothing until the first SetNextScene; the slot keeps its scene after it was loaded.
  static const std::optional<std::string>& GetNextScene() { return m_nextScene; }
  static void SetLastScene(const std::string& scene);
  // The top of the history, or nothing when it is empty.
  static std::optional<std::string> GetLastScene();
  // Removes and returns the top of the history; "" when it is empty.
  static std::string PopLastScene();
  static void ClearScene();
  static size_t HistoryDepth() { return m_scenesHistory.size(); }
  // Empties the history and the slot, as at process start. For tests and tools that start a
  // new world in the same process.
  static void ResetNavigation();

  // The modal mask: a darkened copy of the fade's mask that swallows touches.
  void Show();
  void Show2();
  void Hide();
  void UpdataWeek() {}

  // The labels' texts: digits in groups of three ("1,234,567"); counts of 0 or less as the
  // plain number (money) or "0" (crystals).
  static std::string MoneyText(int32_t money);
  static std::string CrystalText(int32_t crystal);

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<UtilUIUpdateAttribute>& t);

 private:
  void HandleMask();
  void ShowMaskAt(float z);
  void UpdateMoney();
  void UpdateCrystal();
  // Writes `text` to the label below the bar at `path`; false when there is none to write to.
  bool WriteLabel(const char* path, const std::string& text, const char* noLabelMessage);

  // The history is a stack: the back of the vector is its top.
  static inline std::vector<std::string> m_scenesHistory;
  static inline std::optional<std::string> m_nextScene;
};
