/*
 * Gathers the background segments under this object at start and passes a reset on to those whose
 * reference still holds.
 */
#include "levels/dash/DashBack.h"

#include "engine/scene/GameObject.h"

void DashBack::Start() {
  // The list is emptied first, so entries it already had are replaced and not doubled.
  nextBacks.clear();
  for (NextBack* segment : gameObject().GetComponentsInChildren<NextBack>(true)) nextBacks.emplace_back(segment);
}

void DashBack::Reset() {
  for (const auto& segment : nextBacks)
    if (segment) segment->Reset();
}

void DashBack::Reflect(engine::TypeInfo<DashBack>& t) {
  t.Field("nextBacks", &DashBack::nextBacks, "the segments, gathered from the children at start");
}
