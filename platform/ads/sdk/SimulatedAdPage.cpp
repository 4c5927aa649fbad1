/*
 * Shows one simulated ad at a time and reports back to that ad. Open takes shared ownership of the
 * ad and activates the object, Update passes touches to the UI root and runs the countdown, and
 * HandleEvent turns a click on the control named "Close" into Close. The ad hears OnCountdownEnded
 * at zero and OnPageClosed on Close, but nothing on Dismiss. A null m_ad means the page is not
 * open.
 */
#include "platform/ads/sdk/SimulatedAdPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "platform/ads/sdk/MobileAds.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIInputManager.h"
#include "ui_toolkit/text/VUILabel.h"

void SimulatedAdPage::Awake() { gameObject().SetActive(false); }

void SimulatedAdPage::Start() {
  if (VUI* root = GetComponent<VUI>()) root->SetHandler(this);
}

void SimulatedAdPage::Open(std::shared_ptr<mobile_ads::Ad> ad, float seconds, bool autoClose) {
  m_ad = std::move(ad);
  m_left = std::max(0.0f, seconds);
  m_autoClose = autoClose;
  m_ended = false;
  // No countdown value is negative, so -1 makes ShowTexts write the label for every new ad.
  m_shownSeconds = -1;
  gameObject().SetActive(true);
  const bool rewarded = m_ad && m_ad->format() == mobile_ads::AdFormat::Rewarded;
  if (title) title->SetText(rewarded ? "Rewarded video" : "Advertisement");
  ShowTexts();
}

void SimulatedAdPage::Update() {
  if (!m_ad) return;
  // The page covers the game: its root is modal (the template says so), so it alone takes the
  // frame's touches and the screens below get none while it shows.
  if (VUI* root = GetComponent<VUI>())
    for (const VUIInput& input : VUIInputManager::GetInput()) root->HandleInput(input);
  // Tested again because a touch handled just above may have reached Close, which empties m_ad.
  if (!m_ad || m_ended) return;
  m_left = std::max(0.0f, m_left - engine::Time::unscaledDeltaTime());
  if (m_left <= 0.0f) {
    // Set before the call so that later frames stop at the check above and the ad gets one
    // OnCountdownEnded per Open.
    m_ended = true;
    m_ad->OnCountdownEnded();
    if (m_autoClose) {
      Close();
      return;
    }
  }
  ShowTexts();
}

void SimulatedAdPage::ShowTexts() {
  const bool rewarded = m_ad && m_ad->format() == mobile_ads::AdFormat::Rewarded;
  if (!countdown) return;
  const int seconds = static_cast<int>(std::ceil(m_left));
  // Rounded up, 2.3 seconds left shows as 3. The label is rewritten only when that whole number
  // changes or the countdown has ended.
  if (seconds == m_shownSeconds && !m_ended) return;
  m_shownSeconds = seconds;
  if (m_ended)
    countdown->SetText(rewarded ? "Reward earned - close the video" : "Close the advertisement");
  else
    countdown->SetText((rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s");
}

void SimulatedAdPage::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  if (control && control->name() == "Close" && eventType == VUIButtonClick::CommandClick) Close();
}

void SimulatedAdPage::Close() {
  // The page lets go of the ad and hides before reporting, so OnPageClosed finds it already
  // closed. The local pointer keeps the ad alive through the call.
  std::shared_ptr<mobile_ads::Ad> ad = std::move(m_ad);
  m_ad.reset();
  gameObject().SetActive(false);
  if (ad) ad->OnPageClosed();
}

void SimulatedAdPage::Dismiss() {
  m_ad.reset();
  gameObject().SetActive(false);
}
