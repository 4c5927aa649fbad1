#pragma once
// The ads' test ground: a world with the project's content, a loopback HTTP server standing in
// for the publisher's resource server, the ads settings written into the world's data folder,
// and helpers to wait for answers from other threads and to tap controls on a UI root.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/sdk/MobileAds.h"
#include "platform/ads/sdk/SimulatedAdPage.h"
#include "ui_toolkit/input/VUI.h"

namespace ads_test {

// Answers GET requests with the texts given per path and counts them; unknown paths get 404.
class LoopbackServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    bool chunked = false;  // streamed without a Content-Length
  };

  LoopbackServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++hits_[request.path];
      auto it = answers_.find(request.path);
      if (it == answers_.end()) {
        response.status = 404;
        return;
      }
      response.status = it->second.status;
      if (!it->second.chunked) {
        response.set_content(it->second.body, "text/plain");
        return;
      }
      auto body = std::make_shared<std::string>(it->second.body);
      response.set_chunked_content_provider("text/plain", [body](size_t offset, httplib::DataSink& sink) {
        if (offset >= body->size()) {
          sink.done();
          return true;
        }
        const size_t n = std::min<size_t>(4096, body->size() - offset);
        return sink.write(body->data() + offset, n);
      });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }

  void Serve(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = std::move(answer);
  }
  void Serve(const std::string& path, const std::string& body) { Serve(path, Answer{body}); }
  std::string Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  int Hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
};

inline const char* kConfigPath = "/static/velmora/VelmoraAds.txt";
inline const char* kPagePath = "/velmora/main.html";

// A quick, scriptable network: every request filled, half a second to load, three-second videos.
inline const char* kQuickNetwork = R"({"fillRate": 1, "loadSeconds": 0.5, "videoSeconds": 3, "autoClose": false})";

// The settings file as an installation would have it: addresses on the loopback server, ids,
// and the simulated network's script `sdk`.
inline void WriteAdsSettings(const LoopbackServer& server, const std::string& sdk = kQuickNetwork,
                             bool withConfigUrl = true) {
  std::ofstream out(AdsSettings::File());
  out << "{\"configUrl\": \"" << (withConfigUrl ? server.Url(kConfigPath) : "") << "\", \"pageUrl\": \""
      << server.Url(kPagePath) << "\", \"admobAppId\": \"app-1\", \"admobInterstitialId\": \"inter-1\","
      << " \"admobRewardedId\": \"reward-1\", \"sdk\": " << sdk << "}";
}

// A finger down and up on the named control of a UI root, through the device input.
inline void Tap(engine::testing::TestWorld& w, VUI& root, const std::string& controlPath) {
  engine::Transform* control = root.transform().Find(controlPath);
  ASSERT_NE(control, nullptr) << controlPath;
  engine::Camera* camera = root.vuiCamera ? root.vuiCamera->camera() : nullptr;
  ASSERT_NE(camera, nullptr);
  const glm::vec3 screen = camera->WorldToScreenPoint(control->position());
  w.input().PointerDown(0, {screen.x, screen.y});
  w.Step();
  w.input().PointerUp(0, {screen.x, screen.y});
  w.Step();
}

// Taps the ad page's close button and lets the close event arrive.
inline void TapPageClose(engine::testing::TestWorld& w) {
  SimulatedAdPage* page = MobileAdsSimulator::Instance()->existingPage();
  ASSERT_TRUE(page && page->isOpen());
  w.Step();  // a page opened in this frame sets its camera up in the next
  Tap(w, *page->GetComponent<VUI>(), "VUIControl/Panel/Close");
  w.Step();
}

// Steps the current world's frames until `done` holds, for answers that come from another
// thread (the loopback server's).
inline bool StepUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine::World::Current().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class AdsTest : public ::testing::Test {
 protected:
  explicit AdsTest(engine::testing::TestWorldOptions options = {}) : w((RegisterAllTypes(), std::move(options))) {}

  void WriteSettings(const std::string& sdk = kQuickNetwork, bool withConfigUrl = true) {
    WriteAdsSettings(server, sdk, withConfigUrl);
  }

  static bool StepUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
    return ads_test::StepUntil(done, realSeconds);
  }

  void Tap(VUI& root, const std::string& controlPath) { ads_test::Tap(w, root, controlPath); }
  void TapPageClose() { ads_test::TapPageClose(w); }

  LoopbackServer server;
  engine::testing::TestWorld w;
  engine::LogCapture log;
};

// The answers a rewarded request got, in order.
struct Answers {
  std::vector<bool> got;
  std::function<void(bool)> Callback() {
    return [this](bool granted) { got.push_back(granted); };
  }
};

}  // namespace ads_test
