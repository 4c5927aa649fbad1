#pragma once
// The ads sample screen: one button shows an interstitial, the other asks for a rewarded
// video and logs the answers.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "platform/ads/AdUIButton.h"
#include "ui_toolkit/input/VUI.h"

class Quickspot3to1Sample : public engine::Component {
 public:
  engine::Ref<AdUIButton> button1;
  engine::Ref<AdUIButton> button2;
  engine::Ref<VUI> ui;  // the sample's UI root, which it hands the frame's touches

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<Quickspot3to1Sample>& t) {
    t.Field("button1", &Quickspot3to1Sample::button1, "shows an interstitial")
        .Field("button2", &Quickspot3to1Sample::button2, "asks for a rewarded video")
        .Field("ui", &Quickspot3to1Sample::ui, "the UI root the sample's buttons are under");
  }
};
