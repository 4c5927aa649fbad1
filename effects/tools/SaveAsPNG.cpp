/*
 * Slows game time while enabled and saves the screen to a numbered PNG whenever an accumulated
 * timer passes frameDelta. Enabling sets the slowdown and clears the counters, Update runs the
 * timer, and the last capture disables the component, where OnDisable undoes the slowdown. A
 * separate routine takes one picture after a wait, through the same writer but with transparency
 * kept.
 */
#include "effects/tools/SaveAsPNG.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Application.h"
#include "engine/resources/Settings.h"

std::filesystem::path SaveAsPNG::DeveloperFolder() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "Developer";
}

void SaveAsPNG::OnEnable() {
  // With the defaults the scale is divided by 60 * 1.0. OnDisable multiplies by the same product,
  // so frame and frameDelta must stay unchanged in between and must not be 0.
  engine::Time::SetTimeScale(engine::Time::timeScale() / (static_cast<float>(frame) * frameDelta));
  m_frame = 0;
  m_time = 0.0f;
}

void SaveAsPNG::OnDisable() {
  engine::Time::SetTimeScale(engine::Time::timeScale() * (static_cast<float>(frame) * frameDelta));
}

void SaveAsPNG::Update() {
  m_time += engine::Time::deltaTime() * static_cast<float>(frame) * frameDelta;
  if (m_time > frameDelta) {
    UploadFrame();
    m_time = 0.0f;
  }
}

bool SaveAsPNG::WritePng(const std::filesystem::path& file, bool withAlpha) {
  std::shared_ptr<engine::Texture2D> shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
  if (!shot) {
    engine::Log::Error("SaveAsPNG: the screen could not be read");
    return false;
  }
  if (!withAlpha) {
    // A screen capture has no use for transparency.
    auto pixels = shot->GetPixels32();
    for (auto& p : pixels) p.a = 255;
    shot->SetPixels32(pixels);
  }
  std::vector<uint8_t> png = shot->EncodeToPNG();
  engine::Log::Info(engine::Application::persistentDataPath());
  std::error_code ec;
  // A folder that already exists is not an error here, so repeated captures pass.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec || png.empty() || !engine::WriteFileAtomically(file, std::string(png.begin(), png.end()))) {
    engine::Log::Error("SaveAsPNG: could not write " + file.string());
    return false;
  }
  return true;
}

void SaveAsPNG::UploadFrame() {
  WritePng(DeveloperFolder() / ("SavedScreen" + std::to_string(m_frame) + ".png"), false);
  ++m_frame;
  // With createFrame at 60 the files run from SavedScreen0.png to SavedScreen59.png.
  if (m_frame == createFrame) SetEnabled(false);
}

engine::Routine SaveAsPNG::UploadPNG() {
  co_await engine::WaitForSeconds(1.0f);
  WritePng(DeveloperFolder() / "SavedScreen.png", true);
}
