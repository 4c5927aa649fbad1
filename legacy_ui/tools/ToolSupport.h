#pragma once
// What the developer screens on the legacy UI share: numbers written the way their log lines
// and labels show them, and the screen's material list read safely.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace legacy_ui {

// The shortest text that reads back as the same float: "0", "60", "59.5", "-1.5707964".
std::string FloatText(float value);

// Entry `index` of a screen's materials, or null when the list is too short.
std::shared_ptr<engine::Material> MaterialAt(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                             size_t index);

// Logs an error naming the screen when it was given fewer materials than it draws with.
void CheckMaterialCount(const std::string& screen, const std::vector<std::shared_ptr<engine::Material>>& materials,
                        size_t needed);

}  // namespace legacy_ui
