#pragma once
// The bridge the banks ask for a currency grant. No payment is taken: each request plays a
// rewarded video through the ad front-end, and the grant succeeds when the video reports a
// reward. The banks poll the status of the latest request each frame.
#include <cstdint>
#include <string>
#include <vector>

class IAPPlugin {
 public:
  enum Status : int32_t { kUserCancel = -2, kError = -1, kBuying = 0, kSuccess = 1 };

  IAPPlugin() = delete;

  // Starts a grant request; it replaces the one before. The product id and the count are only
  // logged: no store is asked.
  static void NowPurchaseProduct(const std::string& productId, const std::string& productCount);
  // The status of the latest request (a Status value).
  static int32_t GetPurchaseStatus() { return _PurchaseStatus; }

  // Restoring purchases means nothing where nothing is sold.
  static void DoRestoreProduct() {}
  static int32_t DoRestoreStatus() { return 1; }
  static std::vector<std::string> DoRestoreGetProductId() { return {""}; }

 private:
  // The front-end's answer to request number `request`: the first answer to the latest request
  // decides; answers to a request given up on (its bank timed out and a new request began)
  // change nothing.
  static void OnUserEarnedReward(uint64_t request, bool rewarded);

  static inline int32_t _PurchaseStatus = kBuying;
  static inline uint64_t m_latestRequest = 0;
};
