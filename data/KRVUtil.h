#pragma once
// Folders of the developers' working files, below the application's own data folder.
// Nothing here creates a folder.
#include <string>

class KRVUtil {
 public:
  // The application's data path + "/Documents/Quillmoor3D", computed on first use and
  // kept for the rest of the process.
  static const std::string& BasePath();
  static std::string DataPath() { return BasePath() + "/Data"; }
  static std::string VUVPath() { return BasePath() + "/VUV"; }
  static std::string CityMapPath() { return BasePath() + "/CityMap"; }
  // A folder of the development project itself, not below BasePath.
  static std::string PrefabMapPath() { return "content/PrefabMap/"; }
  static std::string PrefabMapResPath() { return BasePath() + "/PrefabMap"; }
  static std::string EnclosurePath() { return BasePath() + "/Enclosure"; }
  static std::string AIConfigPath() { return BasePath() + "/AIConfig"; }

 private:
  inline static std::string m_basePath;
};
