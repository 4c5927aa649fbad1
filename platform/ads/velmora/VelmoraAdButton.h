#pragma once
// The cross-promotion store button: hidden until it has fetched a small JSON object of store
// links from `confUrl`, then a click opens the store page that fits this build in the
// browser. The button (`uiButton`) sits on a child object, so that hiding it leaves this
// component's routine running.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "platform/ads/AdUIButton.h"

class VelmoraAdButton : public engine::Component {
 public:
  struct URLConfig {
    std::string apple, google, taptap;  // empty until fetched, and when the JSON lacks one
  };

  std::string taptapKeyword;  // an application identifier ending with it takes the taptap link
  std::string confUrl;        // where the store-links JSON is
  engine::Ref<AdUIButton> uiButton;
  URLConfig _URLConfig;

  // The longest store-links text taken.
  static constexpr size_t kMaxLinksBytes = 64 * 1024;

  void Start() override;

  static void Reflect(engine::TypeInfo<VelmoraAdButton>& t) {
    t.Field("taptapKeyword", &VelmoraAdButton::taptapKeyword,
            "application identifier suffix that selects the taptap store link")
        .Field("confUrl", &VelmoraAdButton::confUrl, "address of the store-links JSON; empty: the button stays hidden")
        .Field("uiButton", &VelmoraAdButton::uiButton, "the button, on a child object");
  }

 private:
  engine::Routine Connect();
  void _OnClick();
};
