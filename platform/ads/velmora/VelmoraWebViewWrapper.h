#pragma once
// The bridge to the native web view that shows the publisher's cross-promotion page: four
// calls out (load, show, hide, close) and three callbacks in, which the native side sends by
// name to this object ("VelmoraWebViewWrapper"), so it must keep that name and survive scene
// loads.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace Velmora::Plugin {

class VelmoraWebViewWrapper : public engine::Component {
 public:
  using JsCallbackHandler = std::function<void(const std::string& cmd)>;
  using Handler = std::function<void()>;

  // The wrapper, made with its object when there is none.
  static VelmoraWebViewWrapper* Instance();
  // The wrapper when there is one, without making it.
  static VelmoraWebViewWrapper* Existing() { return _inst.get(); }

  void Load(const std::string& url);
  void Show();
  void Hide();
  void Close();

  // Subscribers are raised in subscription order; each subscription returns the id that
  // ends it.
  int SubscribeJsCallback(JsCallbackHandler handler);
  int SubscribeFailLoading(Handler handler);
  int SubscribeFinishLoading(Handler handler);
  void UnsubscribeJsCallback(int id);
  void UnsubscribeFailLoading(int id);
  void UnsubscribeFinishLoading(int id);

  // Called by the native side: a command text from the page's script, and the end of a load.
  void OnJsCallback(std::string cmd);
  void OnFailLoading(std::string url);
  void OnFinishLoading(std::string url);

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VelmoraWebViewWrapper>& t) {
    t.Message("OnJsCallback", &VelmoraWebViewWrapper::OnJsCallback)
        .Message("OnFailLoading", &VelmoraWebViewWrapper::OnFailLoading)
        .Message("OnFinishLoading", &VelmoraWebViewWrapper::OnFinishLoading);
  }

 private:
  template <class F>
  struct Subscriber {
    int id;
    F handler;
  };
  template <class F, class... Args>
  static void Raise(const std::vector<Subscriber<F>>& list, Args&&... args);

  static void WebViewLoad(const std::string& url);
  static void WebViewShow();
  static void WebViewHide();
  static void WebViewClose();

  std::vector<Subscriber<JsCallbackHandler>> EventJsCallback;
  std::vector<Subscriber<Handler>> EventFailLoading;
  std::vector<Subscriber<Handler>> EventFinishLoading;
  int m_nextId = 1;
  static inline engine::Ref<VelmoraWebViewWrapper> _inst;
};

}  // namespace Velmora::Plugin
