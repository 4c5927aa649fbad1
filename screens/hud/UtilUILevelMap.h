#pragma once
// The holder of the HUD's minimap: the map disc, the view marker and the enemy points are
// scene data; the holder only counts frames.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/sprites/VUIMeshCircleEx.h"
#include "ui_toolkit/sprites/VUITexture.h"

class UtilUILevelMap : public engine::Component {
 public:
  engine::Ref<VUITexture> m_VUITextureDynamic;
  engine::Ref<VUIMeshCircleEx> m_map;
  engine::Ref<engine::GameObject> m_viewDirc;
  std::vector<engine::Ref<engine::GameObject>> m_enemyPointArray;
  int32_t m_count = 0;

  void Update() override { ++m_count; }

  static void Reflect(engine::TypeInfo<UtilUILevelMap>& t) {
    t.Field("m_VUITextureDynamic", &UtilUILevelMap::m_VUITextureDynamic, "the map's atlas")
        .Field("m_map", &UtilUILevelMap::m_map, "the map disc")
        .Field("m_viewDirc", &UtilUILevelMap::m_viewDirc, "the view marker")
        .Field("m_enemyPointArray", &UtilUILevelMap::m_enemyPointArray, "the enemy points")
        .Field("m_count", &UtilUILevelMap::m_count, "frames counted");
  }
};
