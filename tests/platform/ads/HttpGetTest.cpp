// The plain GET the ads use for the configuration, the page and the store links.
#include <chrono>
#include <thread>

#include "platform/ads/HttpGet.h"
#include "tests/platform/ads/AdsFixture.h"

namespace {

TEST(HttpUrl, OnlyHttpAndHttpsAddressesWithAHostAreFetched) {
  struct Case {
    const char* url;
    const char* origin;  // null: refused
    const char* target;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/static/velmora/VelmoraAds.txt", "http://127.0.0.1:8080",
       "/static/velmora/VelmoraAds.txt"},
      {"HTTPS://cdn.example.com", "https://cdn.example.com", "/"},
      {"https://cdn.example.com?lang=English", "https://cdn.example.com", "/?lang=English"},
      {"http://host/a#fragment", "http://host", "/a"},
      {"javascript:alert(1)", nullptr, nullptr},
      {"file:///etc/passwd", nullptr, nullptr},
      {"ftp://host/file", nullptr, nullptr},
      {"http:///no-host", nullptr, nullptr},
      {"http://user:secret@host/", nullptr, nullptr},
      {"http://host/a b", nullptr, nullptr},
      {"http://host/\r\nX-Injected: 1", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<HttpUrl> url = ParseHttpUrl(c.url);
    if (!c.origin) {
      EXPECT_FALSE(url) << c.url;
      continue;
    }
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(url->origin, c.origin) << c.url;
    EXPECT_EQ(url->target, c.target) << c.url;
  }
}

bool Wait(const HttpGet& get) {
  for (int i = 0; i < 5000 && !get.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return get.isDone();
}

TEST(HttpGet, AnswersAreCappedAndErrorsNamed) {
  ads_test::LoopbackServer server;
  const std::string big(2000, 'x');
  server.Serve("/ok", "{\"adsType\": 2}");
  server.Serve("/big", big);
  server.Serve("/big-stream", ads_test::LoopbackServer::Answer{big, 200, true});
  server.Serve("/broken", ads_test::LoopbackServer::Answer{"oops", 500});
  struct Case {
    std::string url;
    bool ok;
    const char* errorPart;
  };
  const Case cases[] = {
      {server.Url("/ok"), true, ""},
      {server.Url("/big"), false, "longer than 1000 bytes"},
      {server.Url("/big-stream"), false, "longer than 1000 bytes"},
      {server.Url("/broken"), false, "HTTP 500"},
      {server.Url("/missing"), false, "HTTP 404"},
      {"http://127.0.0.1:1/nobody-listens", false, "Connection"},
      {"file:///etc/passwd", false, "not an http or https address"},
  };
  for (const Case& c : cases) {
    HttpGet get(c.url, 1000);
    ASSERT_TRUE(Wait(get)) << c.url;
    EXPECT_EQ(get.result().ok, c.ok) << c.url;
    EXPECT_NE(get.result().error.find(c.errorPart), std::string::npos) << c.url << ": " << get.result().error;
    if (c.ok)
      EXPECT_EQ(get.result().body, "{\"adsType\": 2}");
    else
      EXPECT_EQ(get.result().body, "") << "a failed answer's body is never handed on";
  }
}

}  // namespace
