/*
 * Wires two buttons to the ad front-end in Start and passes the frame's input to the UI root in
 * Update. The listeners look the front-end up at each press, so a press without one does nothing.
 */
#include "platform/ads/Quickspot3to1Sample.h"

#include "engine/core/Log.h"
#include "platform/ads/AdUIButton.h"
#include "platform/ads/QuickspotEasy.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIInputManager.h"

void Quickspot3to1Sample::Start() {
  if (button1)
    button1->AddListener([] {
      if (QuickspotEasy::instance) QuickspotEasy::instance->Show();
    });
  if (button2)
    button2->AddListener([] {
      if (!QuickspotEasy::instance) return;
      QuickspotEasy::instance->ShowRewardedAd(
          [](bool granted) { engine::Log::Info(std::string("视频奖励 ") + (granted ? "True" : "False")); });
    });
}

void Quickspot3to1Sample::Update() {
  if (ui)
    for (const VUIInput& input : VUIInputManager::GetInput()) ui->HandleInput(input);
}
