/*
 * Sorts the screen into one of three size classes and applies that class to the letterbox
 * materials, the camera section and the UI objects. Awake records the scene's own values before
 * changing anything, then fits materials and camera; Start moves the UI. Update compares the
 * current class with fitted_ and repeats all three steps when it differs. The recorded values are
 * what makes a return to the default class possible.
 */
#include "platform/device/IpadIphone5Adapter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Application.h"
#include "engine/scene/World.h"
#include "soldier/camera/CameraContral.h"

namespace {

IpadIphone5Adapter::SizeClass ScreenClass() {
  return IpadIphone5Adapter::ClassOf(engine::Screen::width(), engine::Screen::height());
}

}  // namespace

void IpadIphone5Adapter::UIPosition::Reflect(engine::StructInfo<UIPosition>& s) {
  s.Field("UITansform", &UIPosition::UITansform, "the UI object to move")
      .Field("IpadPosition", &UIPosition::IpadPosition, "local position on tablet screens")
      .Field("Iphone5Position", &UIPosition::Iphone5Position, "local position on 1136-pixel screens");
}

void IpadIphone5Adapter::Reflect(engine::TypeInfo<IpadIphone5Adapter>& t) {
  t.Field("UIPositions", &IpadIphone5Adapter::UIPositions, "UI objects moved on tablet and tall phone screens")
      .Field("materials", &IpadIphone5Adapter::materials, "the letterbox materials that receive \"_Rect\"")
      .Field("CameraLR", &IpadIphone5Adapter::CameraLR,
             "camera section 2 focus (x left, y right): entry 0 tablet, entry 1 tall phone");
}

IpadIphone5Adapter::SizeClass IpadIphone5Adapter::ClassOf(int width, int height) {
  int larger = std::max(width, height);
  // Tested before the range below, since 1136 is also above 1000. Orientation does not matter: 640
  // x 1136 is a tall phone, 1024 x 768 a tablet, and a larger side of exactly 1000 is still
  // default.
  if (larger == 1136) return SizeClass::TallPhone;
  return larger > 1000 ? SizeClass::Tablet : SizeClass::Default;
}

glm::vec4 IpadIphone5Adapter::RectFor(SizeClass sizeClass) {
  switch (sizeClass) {
    case SizeClass::TallPhone:
      return {-0.76f, -1.0f, 0.52f, 1.0f};
    case SizeClass::Default:
      return {-0.9f, -1.0f, 0.6f, 1.0f};
    case SizeClass::Tablet:
      break;
  }
  return {-0.85f, -1.0f, 0.59f, 1.0f};
}

void IpadIphone5Adapter::Awake() {
  cameraContral_ = engine::Ref<CameraContral>(engine::FindObjectOfType<CameraContral>());
  // One entry is stored per UIPositions element, with zero for a missing transform, so that both
  // lists keep the same indices when FitUI puts positions back.
  scenePositions_.clear();
  for (const UIPosition& p : UIPositions)
    scenePositions_.push_back(p.UITansform ? p.UITansform->localPosition() : glm::vec3(0.0f));
  // Must run before FitCamera below, which may overwrite this section; sectionRead_ stays false
  // when there is nothing to restore.
  if (cameraContral_ && cameraContral_->sectionDatas.size() > 2) {
    const CameraContral::SectionData& section = cameraContral_->sectionDatas[2];
    sceneSection_ = {section.left, section.right};
    sectionRead_ = true;
  }
  fitted_ = ScreenClass();
  FitMaterials(fitted_);
  FitCamera(fitted_);
}

void IpadIphone5Adapter::Start() { FitUI(fitted_); }

void IpadIphone5Adapter::Update() {
  SizeClass now = ScreenClass();
  // A resize within one class changes nothing: going from 1280 to 1920 pixels wide stays in the
  // tablet class.
  if (now == fitted_) return;
  fitted_ = now;
  FitMaterials(now);
  FitCamera(now);
  FitUI(now);
}

void IpadIphone5Adapter::SetIphone5() {
  for (UIPosition& p : UIPositions)
    if (p.UITansform) p.UITansform->SetLocalPosition(p.Iphone5Position);
}

void IpadIphone5Adapter::SetIpad() {
  for (UIPosition& p : UIPositions)
    if (p.UITansform) p.UITansform->SetLocalPosition(p.IpadPosition);
}

void IpadIphone5Adapter::FitMaterials(SizeClass sizeClass) {
  glm::vec4 rect = RectFor(sizeClass);
  for (const auto& m : materials)
    if (m) m->SetVector("_Rect", rect);
}

void IpadIphone5Adapter::FitCamera(SizeClass sizeClass) {
  if (!cameraContral_) return;
  std::vector<CameraContral::SectionData>& sections = cameraContral_->sectionDatas;
  if (sizeClass == SizeClass::Default) {
    // The scene's own section, which matters only after a fit to another class.
    if (sectionRead_ && sections.size() > 2) {
      sections[2].left = sceneSection_.x;
      sections[2].right = sceneSection_.y;
    }
    return;
  }
  if (sections.size() < 3) {
    engine::Log::Error(name() + ": IpadIphone5Adapter needs a camera with at least three sections");
    return;
  }
  // The tablet needs at least one CameraLR entry and the tall phone two; with fewer, the error is
  // logged and the section keeps its current focus values.
  size_t entry = sizeClass == SizeClass::TallPhone ? 1 : 0;
  if (CameraLR.size() <= entry) {
    engine::Log::Error(name() + ": IpadIphone5Adapter has no CameraLR entry " + std::to_string(entry));
    return;
  }
  sections[2].left = CameraLR[entry].x;
  sections[2].right = CameraLR[entry].y;
}

void IpadIphone5Adapter::FitUI(SizeClass sizeClass) {
  // The default branch stops at the shorter list, so entries added to UIPositions after Awake,
  // which have no recorded position, are left alone.
  if (sizeClass == SizeClass::TallPhone)
    SetIphone5();
  else if (sizeClass == SizeClass::Tablet)
    SetIpad();
  else
    for (size_t i = 0; i < UIPositions.size() && i < scenePositions_.size(); ++i)
      if (UIPositions[i].UITansform) UIPositions[i].UITansform->SetLocalPosition(scenePositions_[i]);
}
