#pragma once
// Developer capture: slows the game down and writes a numbered run of PNG screenshots
// into the developer folder under the persistent data path.
#include <filesystem>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SaveAsPNG : public engine::Component {
 public:
  std::string ImageName;
  int frame = 60;
  float frameDelta = 1.0f;
  int createFrame = 60;
  int m_frame = 0;
  float m_time = 0.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The folder the captures go to (created on the first write).
  static std::filesystem::path DeveloperFolder();

  static void Reflect(engine::TypeInfo<SaveAsPNG>& t) {
    t.Field("ImageName", &SaveAsPNG::ImageName)
        .Field("frame", &SaveAsPNG::frame)
        .Field("frameDelta", &SaveAsPNG::frameDelta)
        .Field("createFrame", &SaveAsPNG::createFrame);
  }

 private:
  void UploadFrame();
  engine::Routine UploadPNG();
  // False (logged) when the file cannot be written.
  static bool WritePng(const std::filesystem::path& file, bool withAlpha);
};
