/*
 * Builds the base folder path once and caches it.
 */
#include "data/KRVUtil.h"

#include "engine/resources/Application.h"

const std::string& KRVUtil::BasePath() {
  if (m_basePath.empty()) m_basePath = engine::Application::dataPath() + "/Documents" + "/Quillmoor3D";
  return m_basePath;
}
