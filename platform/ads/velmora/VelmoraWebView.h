#pragma once
// The native web view of the cross-promotion kit, as it stands in on a desktop: a load fetches
// the page over HTTP (and so finds out whether it exists) without showing it, then calls back
// "OnFinishLoading" or "OnFailLoading" with the address to the object "VelmoraWebViewWrapper";
// showing hands the loaded page to the browser (Application::OpenURL, http and https only);
// hiding and closing only change what the view holds. Its object ("VelmoraWebView") survives
// scene loads.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "platform/ads/HttpGet.h"

class VelmoraWebView : public engine::Component {
 public:
  static void WebViewLoad(const std::string& url);
  static void WebViewShow();
  static void WebViewHide();
  static void WebViewClose();

  // The view of the running world, made on first use.
  static VelmoraWebView* Instance();

  const std::string& url() const { return m_url; }
  bool loaded() const { return m_loaded; }
  bool visible() const { return m_visible; }

  // The longest page the view takes.
  static constexpr size_t kMaxPageBytes = 1 << 20;

  void Update() override;

  static void Reflect(engine::TypeInfo<VelmoraWebView>&) {}

 private:
  void Answer(const char* callback);

  std::unique_ptr<HttpGet> m_fetch;
  std::string m_url;
  bool m_loaded = false;
  bool m_visible = false;
  static inline engine::Ref<VelmoraWebView> m_instance;
};
