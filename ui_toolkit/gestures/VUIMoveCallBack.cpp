/*
 * Forwards drag start and release as messages to the owner's object, packing the touch into one
 * vec3 that InputFromMessage unpacks.
 */
#include "ui_toolkit/gestures/VUIMoveCallBack.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace {
engine::Value MessageArgument(const VUIInput& input) {
  // A float holds whole numbers exactly up to 16777216, so ids beyond that may change.
  return engine::Value(glm::vec3(input.position, static_cast<float>(input.fingerId)));
}
}  // namespace

VUIInput VUIMoveCallBack::InputFromMessage(const glm::vec3& argument, VUIInputType type) {
  return {static_cast<int32_t>(std::lround(argument.z)), type, {argument.x, argument.y}};
}

void VUIMoveCallBack::OnReleased(const VUIInput& input) {
  gameObject().SendMessage("OnVUIMoveEnd", MessageArgument(input));
}

void VUIMoveCallBack::OnDragStarted(const VUIInput& input) {
  gameObject().SendMessage("OnVUIMoveBegin", MessageArgument(input));
}
