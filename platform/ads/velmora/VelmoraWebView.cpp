/*
 * Stands in for a native web view by fetching a page and later opening its address in the browser.
 * WebViewLoad starts the fetch, Update polls it and Answer reports the result by name to the
 * wrapper object. WebViewShow works only after a successful load.
 */
#include "platform/ads/velmora/VelmoraWebView.h"

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/PersistentService.h"

VelmoraWebView* VelmoraWebView::Instance() { return PersistentService(m_instance, "VelmoraWebView"); }

void VelmoraWebView::WebViewLoad(const std::string& url) {
  VelmoraWebView* view = Instance();
  view->m_url = url;
  view->m_loaded = false;
  // Replacing the pointer discards a fetch still in progress, so only the latest load is answered.
  view->m_fetch = std::make_unique<HttpGet>(url, kMaxPageBytes);
}

void VelmoraWebView::WebViewShow() {
  VelmoraWebView* view = Instance();
  if (!view->m_loaded) {
    engine::Log::Warning("VelmoraWebView: no page has loaded; nothing to show");
    return;
  }
  view->m_visible = true;
  engine::Application::OpenURL(view->m_url);
}

void VelmoraWebView::WebViewHide() { Instance()->m_visible = false; }

void VelmoraWebView::WebViewClose() {
  VelmoraWebView* view = Instance();
  // A dropped fetch is no longer polled, so closing during a load sends no callback.
  view->m_fetch.reset();
  view->m_url.clear();
  view->m_loaded = view->m_visible = false;
}

void VelmoraWebView::Update() {
  if (!m_fetch || !m_fetch->isDone()) return;
  // Copied because the result belongs to the fetch, which is released next. The release comes
  // before Answer, so a handler that starts a new load does not lose it.
  const HttpGet::Result result = m_fetch->result();
  m_fetch.reset();
  m_loaded = result.ok;
  if (!result.ok) engine::Log::Warning("VelmoraWebView: " + m_url + " did not load: " + result.error);
  Answer(result.ok ? "OnFinishLoading" : "OnFailLoading");
}

void VelmoraWebView::Answer(const char* callback) {
  engine::GameObject* wrapper = engine::GameObject::Find("VelmoraWebViewWrapper");
  if (!wrapper) {
    engine::Log::Warning(std::string("VelmoraWebView: no object VelmoraWebViewWrapper to receive ") + callback);
    return;
  }
  wrapper->SendMessage(callback, m_url);
}
