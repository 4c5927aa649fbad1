/*
 * Draws two rows of four buttons and acts at once on a press: the upper row stores 0 to 3 under
 * labels that count from 1, the lower row loads a scene.
 */
#include "legacy_ui/tools/BeginGUI.h"

#include <string>

#include "engine/render/GUI.h"
#include "engine/resources/Settings.h"
#include "engine/scene/SceneManager.h"

void BeginGUI::OnGUI() {
  for (int i = 0; i < 4; ++i) {
    const float x = 10.0f + 200.0f * static_cast<float>(i);
    if (engine::GUI::Button({x, 10, 100, 100}, "Player" + std::to_string(i + 1))) engine::Settings::SetInt("Player", i);
  }
  for (int i = 0; i < 4; ++i) {
    // The letter follows the index, so i = 2 gives "LaunchC".
    const std::string scene = std::string("Launch") + static_cast<char>('A' + i);
    if (engine::GUI::Button({110.0f + 200.0f * static_cast<float>(i), 110, 100, 100}, scene))
      engine::SceneManager::LoadScene(scene);
  }
}
