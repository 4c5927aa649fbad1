/*
 * Passes calls out to the web view and spreads its answers to subscribers. Load, Show, Hide and
 * Close log and forward to VelmoraWebView; the answers come back as messages sent by name to
 * OnFinishLoading, OnFailLoading or OnJsCallback, and Raise calls the handlers in the matching
 * list. A load is answered in a later call, not by a return value, so interested code must
 * subscribe before calling Load.
 */
#include "platform/ads/velmora/VelmoraWebViewWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/velmora/VelmoraWebView.h"

namespace Velmora::Plugin {

VelmoraWebViewWrapper* VelmoraWebViewWrapper::Instance() {
  // The object name is the one the web view searches for when it answers. Awake fills _inst while
  // the component is added.
  if (!_inst) engine::GameObject::Create("VelmoraWebViewWrapper")->AddComponent<VelmoraWebViewWrapper>();
  return _inst.get();
}

void VelmoraWebViewWrapper::Awake() {
  _inst = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void VelmoraWebViewWrapper::Update() {
  // The device's back button.
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) Hide();
}

void VelmoraWebViewWrapper::Load(const std::string& url) {
  engine::Log::Info("VelmoraWebViewWrapper:Load:" + url);
  WebViewLoad(url);
}

void VelmoraWebViewWrapper::Show() {
  engine::Log::Info("VelmoraWebViewWrapper:Show");
  WebViewShow();
}

void VelmoraWebViewWrapper::Hide() {
  engine::Log::Info("VelmoraWebViewWrapper:Hide");
  WebViewHide();
}

void VelmoraWebViewWrapper::Close() {
  engine::Log::Info("VelmoraWebViewWrapper:Close");
  WebViewClose();
}

int VelmoraWebViewWrapper::SubscribeJsCallback(JsCallbackHandler handler) {
  EventJsCallback.push_back({m_nextId, std::move(handler)});
  // One counter serves all three lists, so an id is unique across them: subscribing to finish,
  // fail and script events in turn gives 1, 2 and 3. It starts at 1, which leaves 0 free to mean
  // no subscription.
  return m_nextId++;
}

int VelmoraWebViewWrapper::SubscribeFailLoading(Handler handler) {
  EventFailLoading.push_back({m_nextId, std::move(handler)});
  return m_nextId++;
}

int VelmoraWebViewWrapper::SubscribeFinishLoading(Handler handler) {
  EventFinishLoading.push_back({m_nextId, std::move(handler)});
  return m_nextId++;
}

void VelmoraWebViewWrapper::UnsubscribeJsCallback(int id) {
  // An id that is not in this list removes nothing, so ending a subscription twice does no harm.
  std::erase_if(EventJsCallback, [id](const auto& s) { return s.id == id; });
}

void VelmoraWebViewWrapper::UnsubscribeFailLoading(int id) {
  std::erase_if(EventFailLoading, [id](const auto& s) { return s.id == id; });
}

void VelmoraWebViewWrapper::UnsubscribeFinishLoading(int id) {
  std::erase_if(EventFinishLoading, [id](const auto& s) { return s.id == id; });
}

template <class F, class... Args>
void VelmoraWebViewWrapper::Raise(const std::vector<Subscriber<F>>& list, Args&&... args) {
  // A copy: a handler may subscribe or unsubscribe while the event is raised.
  const std::vector<Subscriber<F>> subscribers = list;
  // Arguments are passed on without forwarding, so one handler cannot move a value away from the
  // next. A handler unsubscribed during the round is still called from the copy, so handlers must
  // check that their owner still exists.
  for (const auto& s : subscribers) s.handler(args...);
}

void VelmoraWebViewWrapper::OnJsCallback(std::string cmd) {
  engine::Log::Info("VelmoraWebViewWrapper:OnJsCallback:" + cmd);
  Raise(EventJsCallback, cmd);
}

// The address is only logged; subscribers are told that a load failed, not which one.
void VelmoraWebViewWrapper::OnFailLoading(std::string url) {
  engine::Log::Info("VelmoraWebViewWrapper:OnFailLoading:" + url);
  Raise(EventFailLoading);
}

void VelmoraWebViewWrapper::OnFinishLoading(std::string url) {
  engine::Log::Info("VelmoraWebViewWrapper:OnFinishLoading:" + url);
  Raise(EventFinishLoading);
}

void VelmoraWebViewWrapper::WebViewLoad(const std::string& url) { VelmoraWebView::WebViewLoad(url); }
void VelmoraWebViewWrapper::WebViewShow() { VelmoraWebView::WebViewShow(); }
void VelmoraWebViewWrapper::WebViewHide() { VelmoraWebView::WebViewHide(); }
void VelmoraWebViewWrapper::WebViewClose() { VelmoraWebView::WebViewClose(); }

}  // namespace Velmora::Plugin
