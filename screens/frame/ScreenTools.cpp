#include "screens/frame/ScreenTools.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void SetActiveRecursively(engine::GameObject& object, bool active) {
  object.SetActive(active);
  // A copy: a hook run by the switch may add or remove children.
  const std::vector<engine::Transform*> children = object.transform().children();
  for (engine::Transform* child : children) SetActiveRecursively(child->gameObject(), active);
}

std::string GroupedNumber(int32_t number) {
  if (number == 0) return {};
  // Through 64 bits, so that the lowest number keeps its digits.
  const std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
  std::string out = number < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}
