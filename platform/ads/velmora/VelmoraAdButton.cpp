/*
 * Fetches store links and turns them into a clickable button. Start launches the Connect routine,
 * which hides the button, waits for the HTTP request, parses the body with ReadLinks and only then
 * shows the button with a listener that calls _OnClick. The click picks one link by the
 * application identifier, so _URLConfig must be filled before the listener is added.
 */
#include "platform/ads/velmora/VelmoraAdButton.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"
#include "platform/ads/AdUIButton.h"
#include "platform/ads/HttpGet.h"

namespace {

// Nothing when the text is not a JSON object or a link is not a string.
std::optional<VelmoraAdButton::URLConfig> ReadLinks(const std::string& text, std::string& error) {
  // With exceptions switched off, malformed text gives a discarded value, which is not an object,
  // so the check below catches both cases.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    error = "the store links are not a JSON object";
    return std::nullopt;
  }
  VelmoraAdButton::URLConfig links;
  for (auto [key, into] : {std::pair{"apple", &links.apple}, {"google", &links.google}, {"taptap", &links.taptap}}) {
    auto it = root.find(key);
    // A missing or null link is no error: its string stays empty, and _OnClick does nothing for an
    // empty link.
    if (it == root.end() || it->is_null()) continue;
    if (!it->is_string()) {
      error = std::string("the store link \"") + key + "\" is not a string";
      return std::nullopt;
    }
    *into = it->get<std::string>();
  }
  return links;
}

}  // namespace

void VelmoraAdButton::Start() { StartRoutine(Connect()); }

engine::Routine VelmoraAdButton::Connect() {
  engine::Log::Info("VelmorAd准备连接 " + confUrl);
  // Hidden before the first exit, so every early return below leaves the button hidden.
  if (uiButton) uiButton->gameObject().SetActive(false);
  if (confUrl.empty()) co_return;
  auto request = std::make_unique<HttpGet>(confUrl, kMaxLinksBytes);
  // The routine's frame owns the request across the wait, so this raw pointer stays valid until
  // the routine ends.
  HttpGet* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  if (!pending->result().ok) {
    engine::Log::Info("VelmorAd连接失败 " + pending->result().error);
    co_return;
  }
  engine::Log::Info(pending->result().body);
  std::string error;
  std::optional<URLConfig> links = ReadLinks(pending->result().body, error);
  if (!links) {
    engine::Log::Info("VelmorAd连接失败 " + error);
    co_return;
  }
  _URLConfig = std::move(*links);
  if (!uiButton) {
    engine::Log::Error("VelmoraAdButton: no uiButton to show");
    co_return;
  }
  uiButton->gameObject().SetActive(true);
  uiButton->RemoveAllListeners();
  // The listener holds a Ref and tests it, because the button is a separate object that may still
  // be clicked after this component is gone.
  engine::Ref<VelmoraAdButton> self(this);
  uiButton->AddListener([self] {
    if (self) self->_OnClick();
  });
  engine::Log::Info("VelmorAd连接成功！！ ");
}

void VelmoraAdButton::_OnClick() {
  const std::string& id = engine::Application::identifier();
  // A suffix test. The size check comes first so that the subtraction cannot wrap: the keyword
  // ".tap" against "com.x.tap" compares 4 characters from position 9 - 4 = 5. An empty keyword
  // would match every identifier, so it is excluded.
  const bool taptap = !taptapKeyword.empty() && id.size() >= taptapKeyword.size() &&
                      id.compare(id.size() - taptapKeyword.size(), taptapKeyword.size(), taptapKeyword) == 0;
  const std::string& link = taptap ? _URLConfig.taptap : _URLConfig.google;
  if (link.empty()) return;
  engine::Log::Info("go to url " + link);
  // The link came from the network: the browser hand-off opens only http and https.
  engine::Application::OpenURL(link);
}
