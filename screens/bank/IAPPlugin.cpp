/*
 * Turns a grant request into a rewarded video and the video's answer into the status the banks
 * poll.
 */
#include "screens/bank/IAPPlugin.h"

#include "engine/core/Log.h"
#include "platform/ads/QuickspotEasy.h"

void IAPPlugin::NowPurchaseProduct(const std::string& productId, const std::string& productCount) {
  // Set before the video is asked for, so an answer given inside the call is not overwritten.
  _PurchaseStatus = kBuying;
  const uint64_t request = ++m_latestRequest;
  engine::Log::Info("IAPPlugin: grant request " + std::to_string(request) + " for " + productId + " x " + productCount);
  if (!QuickspotEasy::instance) {
    // Nothing will answer: the bank gives the grant up at its time-out.
    engine::Log::Warning("IAPPlugin: no ad front-end to play a rewarded video");
    return;
  }
  // The lambda keeps its request's number: an answer to request 1 that arrives after request 2
  // began is dropped.
  QuickspotEasy::instance->ShowRewardedAd([request](bool rewarded) { OnUserEarnedReward(request, rewarded); });
}

void IAPPlugin::OnUserEarnedReward(uint64_t request, bool rewarded) {
  engine::Log::Info(std::string("RewardedAd finished! ") + (rewarded ? "True" : "False"));
  if (request != m_latestRequest || _PurchaseStatus != kBuying) return;
  _PurchaseStatus = rewarded ? kSuccess : kError;
}
