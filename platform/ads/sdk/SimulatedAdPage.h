#pragma once
// The placeholder the simulated SDK shows for an ad: a full-screen panel over every screen
// with a title, a countdown and a close button ("Close"). A rewarded video is earned when
// the countdown runs out; closing before that earns nothing. It has its own UI root and
// camera, drawn above the screens; the root is modal, so no screen below takes a touch while
// the page shows. It lives on the template "Ads/AdPage".
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/input/VUIHandler.h"
#include "ui_toolkit/text/VUILabel.h"

namespace mobile_ads {
class Ad;
}

class SimulatedAdPage : public engine::Component, public VUIHandler {
 public:
  engine::Ref<VUILabel> title;
  engine::Ref<VUILabel> countdown;

  // Shows `ad` for `seconds` of real time; with `autoClose` the page closes itself then.
  void Open(std::shared_ptr<mobile_ads::Ad> ad, float seconds, bool autoClose);
  // As the close button: the ad reports its close.
  void Close();
  // Takes the page away without any event (the ad was destroyed).
  void Dismiss();
  bool isOpen() const { return m_ad != nullptr; }
  const mobile_ads::Ad* showing() const { return m_ad.get(); }
  float secondsLeft() const { return m_left; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<SimulatedAdPage>& t) {
    t.Field("title", &SimulatedAdPage::title, "the label naming the kind of ad")
        .Field("countdown", &SimulatedAdPage::countdown, "the label that counts the seconds down");
  }

 private:
  void ShowTexts();

  std::shared_ptr<mobile_ads::Ad> m_ad;
  float m_left = 0.0f;
  bool m_autoClose = false;
  bool m_ended = false;
  int m_shownSeconds = -1;
};
