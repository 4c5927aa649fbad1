/*
 * Waits until more than kShowTime seconds have passed, then requests the loading scene once.
 */
#include "screens/opening/UIStudio.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "screens/frame/UIScreenFrame.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

void UIStudio::Update() {
  time += engine::Time::deltaTime();
  if (time <= kShowTime || changeSence) return;
  changeSence = true;
  engine::SceneManager::LoadScene(UIScreenFrame::kLoadingScene);
  // UILoading reads this slot to learn which scene to load.
  UtilUIUpdateAttribute::SetNextScene("dash1");
}
