/*
 * Copies the device's touches into the snapshot, translating each phase to the UI's touch type.
 */
#include "ui_toolkit/input/VUIInputManageriOS.h"

#include "engine/input/Input.h"

void VUIInputManageriOS::UpdateInput() {
  std::vector<VUIInput> snapshot;
  for (const engine::Touch& touch : engine::Input::touches()) {
    VUIInputType type;
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        type = VUIInputType::Began;
        break;
      case engine::TouchPhase::Moved:
        type = VUIInputType::Moved;
        break;
      case engine::TouchPhase::Ended:
        type = VUIInputType::Ended;
        break;
      case engine::TouchPhase::Stationary:
        type = VUIInputType::Stationary;
        break;
      default:
        // This continues the touch loop, not the switch, so a phase without a UI type adds no
        // entry and type is set whenever push_back runs.
        continue;
    }
    snapshot.push_back({touch.fingerId, type, touch.position});
  }
  m_input = std::move(snapshot);
}
