/*
 * Enters the component types of the device and ads code in the engine's registry, each under a
 * string name.
 */
#include "platform/Register.h"

#include "engine/scene/Registry.h"
#include "platform/ads/AdUIButton.h"
#include "platform/ads/MainLoopQueue.h"
#include "platform/ads/Quickspot3to1Sample.h"
#include "platform/ads/QuickspotEasy.h"
#include "platform/ads/sdk/MobileAds.h"
#include "platform/ads/sdk/SimulatedAdPage.h"
#include "platform/ads/velmora/VelmoraAdButton.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "platform/ads/velmora/VelmoraTextTip.h"
#include "platform/ads/velmora/VelmoraWebView.h"
#include "platform/ads/velmora/VelmoraWebViewWrapper.h"
#include "platform/device/GotTapPointsMono.h"
#include "platform/device/IpadIphone5Adapter.h"
#include "platform/device/MyTapjoy.h"
#include "platform/device/UtilUIIpadMask.h"

// Nothing is created here; the function only ties names to types. The strings are written by hand
// and do not follow the C++ names, so renaming a class leaves its registered name as it was.
void RegisterPlatformTypes(engine::Registry& registry) {
  registry.Register<GotTapPointsMono>("GotTapPointsMono")
      .Register<IpadIphone5Adapter>("IpadIphone5Adapter")
      .Register<MyTapjoy>("MyTapjoy")
      .Register<UtilUIIpadMask>("UtilUIIpadMask");
  // The two types from the Velmora::Plugin namespace are entered under their bare class names, so
  // their strings differ from the qualified C++ names.
  registry.Register<AdUIButton>("AdUIButton")
      .Register<MainLoopQueue>("MainLoopQueue")
      .Register<MobileAdsSimulator>("MobileAdsSimulator")
      .Register<Quickspot3to1Sample>("Quickspot3to1Sample")
      .Register<QuickspotEasy>("QuickspotEasy")
      .Register<SimulatedAdPage>("SimulatedAdPage")
      .Register<VelmoraAdButton>("VelmoraAdButton")
      .Register<Velmora::Plugin::VelmoraAds>("VelmoraAds")
      .Register<VelmoraTextTip>("VelmoraTextTip")
      .Register<VelmoraWebView>("VelmoraWebView")
      .Register<Velmora::Plugin::VelmoraWebViewWrapper>("VelmoraWebViewWrapper");
}
