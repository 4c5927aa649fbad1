/*
 * Tracks two fingers in two slots and turns the change in their distance into events. A touch that
 * begins fills a slot, filling both starts the pinch, moves report steps, and a lift or a
 * cancelled touch goes through Release. Begins are not consumed, so controls behind still see
 * them.
 */
#include "ui_toolkit/gestures/VUIZoom.h"

#include "ui_toolkit/input/VUITouchCancel.h"

void VUIZoom::Reset() {
  touchInfo = {};
  fingerIndex = 0;
  distance = 0.0f;
  zoom = false;
}

bool VUIZoom::Release(int32_t finger) {
  for (size_t i = 0; i < touchInfo.size(); ++i) {
    if (touchInfo[i].fingerId != finger) continue;
    touchInfo[i].fingerId = -1;
    // The freed slot takes the next finger, so the finger still held keeps its own.
    fingerIndex = static_cast<int32_t>(i);
  }
  if (!zoom) return false;
  zoom = false;
  Post(CommandEnd);
  return true;
}

bool VUIZoom::HandleInput(VUIInput input) {
  switch (input.inputType) {
    case VUIInputType::Began: {
      if (!PtInControl(input.position)) return false;
      touchInfo[static_cast<size_t>(fingerIndex)] = {input.fingerId, input.position};
      fingerIndex = 1 - fingerIndex;
      if (BothHeld()) {
        // With both slots full a further finger overwrites one, so the running pinch ends before a
        // new one starts from the new distance.
        if (zoom) {
          zoom = false;
          Post(CommandEnd);
        }
        distance = SlotDistance();
        zoom = true;
        Post(CommandBegin);
      }
      return false;
    }
    case VUIInputType::Moved: {
      if (!BothHeld() || !PtInControl(input.position)) return false;
      TouchInfo* slot = touchInfo[0].fingerId == input.fingerId   ? &touchInfo[0]
                        : touchInfo[1].fingerId == input.fingerId ? &touchInfo[1]
                                                                  : nullptr;
      if (!slot) return false;
      slot->position = input.position;
      const float d = SlotDistance();
      Post(CommandZoom, d - distance);
      // Each step is measured from the last: 100 to 130 posts 30, then 130 to 125 posts -5.
      distance = d;
      return true;
    }
    case VUIInputType::Ended:
      return Release(input.fingerId);
    case VUIInputType::Stationary:
      break;
  }
  return false;
}

void VUIZoom::Update() {
  for (const TouchInfo& slot : touchInfo)
    if (slot.fingerId != -1 && VUITouchCancel::Canceled(slot.fingerId)) Release(slot.fingerId);
}

void VUIZoom::Reflect(engine::TypeInfo<VUIZoom>& t) {
  t.Base<VUIControlImpl>()
      .Field("fingerIndex", &VUIZoom::fingerIndex)
      .Field("distance", &VUIZoom::distance)
      .Field("zoom", &VUIZoom::zoom);
}
