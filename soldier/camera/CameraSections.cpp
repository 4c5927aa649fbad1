// The run scene's camera sections: timed moves of the camera's offset and focus values queued
// on its step list, and the steps that throw the player out of the intro helicopter, open the
// run UI's input and show the run's menu.
#include <string>

#include "enemies/aircraft/NewHelicopterContral.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/camera/CameraContral.h"

namespace {
constexpr int kPlaySection = 2;
constexpr int kShopSection = 3;
constexpr int kMenuSection = 4;
constexpr float kMenuDelay = 0.5f;
}  // namespace

void CameraContral::QueueIntro() {
  // A camera without the two rows (a test scene, a level with a fixed view) has no intro.
  if (sectionDatas.size() < 2) {
    engine::Log::Warning(gameObject().name() + ": no camera sections 0 and 1, no intro");
    return;
  }
  actionList.actionList.emplace_back(sectionDatas[0].lastTime, SectionDelegate());
  actionList.actionList.emplace_back(sectionDatas[1].lastTime + kMenuDelay, UIMenuAppear());
}

void CameraContral::MoveToSection() {
  if (!cameraFSM) return;
  if (currentsection == 0) {
    cameraFSM->SetState(CameraFSM::CameraStateType::STATIC, glm::vec3(0.0f, 0.5f, -1.0f), glm::vec3(0.0f), 0.0f, 0.0f,
                        0.0f, 0.0f, 0.0f);
    return;
  }
  engine::Log::Info(std::to_string(currentsection));
  if (currentsection < 0 || currentsection >= static_cast<int>(sectionDatas.size())) {
    engine::Log::Error(gameObject().name() + ": no camera section " + std::to_string(currentsection));
    return;
  }
  const SectionData& section = sectionDatas[static_cast<size_t>(currentsection)];
  cameraFSM->SetState(CameraFSM::CameraStateType::DYNAMIC, currentPosition, section.destination, section.lastTime,
                      -destination.x, destination.x, section.left, section.right);
  ++currentsection;
}

// The step moves to the section that was next when it was queued: a shop move queued before a
// menu move still goes to the shop view.
MonoScriptDelegate CameraContral::SectionDelegate() {
  engine::Ref<CameraContral> self(this);
  const int section = currentsection;
  return [self, section] {
    if (!self) return;
    self->currentsection = section;
    self->MoveToSection();
  };
}

MonoScriptDelegate CameraContral::ThrowPlayer() {
  static const MonoScriptDelegate step = [] {
    engine::Log::Info("Throw Player!");
    if (auto* helicopter = engine::FindObjectOfType<NewHelicopterContral>()) helicopter->ThrowPlayer();
  };
  return step;
}

MonoScriptDelegate CameraContral::OpenContral() {
  static const MonoScriptDelegate step = [] {
    engine::Log::Info("Open Contral!");
    if (auto* level = engine::FindObjectOfType<UILevel>()) level->InputClose = false;
  };
  return step;
}

MonoScriptDelegate CameraContral::UIMenuAppear() {
  static const MonoScriptDelegate step = [] {
    if (auto* level = engine::FindObjectOfType<UILevel>()) {
      level->SetState(static_cast<int32_t>(UILevel::UILevelStateType::MENU));
      level->InputClose = false;
    }
  };
  return step;
}

void CameraContral::GotoPlay() {
  currentsection = kPlaySection;
  actionList.Clear();
  actionList.actionList.emplace_back(0.0f, ThrowPlayer());
  actionList.actionList.emplace_back(0.0f, SectionDelegate());
  actionList.actionList.emplace_back(0.0f, OpenContral());
}

void CameraContral::GotoShop() {
  engine::Log::Info("Shop");
  currentsection = kShopSection;
  actionList.actionList.emplace_back(0.0f, SectionDelegate());
}

void CameraContral::GotoMenu() {
  engine::Log::Info("Menu");
  currentsection = kMenuSection;
  actionList.actionList.emplace_back(kMenuDelay, SectionDelegate());
}

void CameraContral::LocalMenu() {
  currentsection = kMenuSection;
  if (!cameraFSM || currentsection >= static_cast<int>(sectionDatas.size())) {
    engine::Log::Error(gameObject().name() + ": no camera section 4 for the menu view");
    return;
  }
  const SectionData& section = sectionDatas[kMenuSection];
  cameraFSM->SetState(CameraFSM::CameraStateType::STATIC, section.destination, glm::vec3(0.0f), 0.0f, section.left,
                      section.right, 0.0f, 0.0f);
  SetState(CameraState::FOCUS_RIGHT);
  _currentState = CameraState::FOCUS_RIGHT;
}
