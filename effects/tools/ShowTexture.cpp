/*
 * Draws a button that, when pressed, gathers the textures held in the resource cache and logs
 * their count, then a line with name and size for each. The cache is asked twice, for Texture2D
 * and for Texture, and both passes feed one list.
 */
#include "effects/tools/ShowTexture.h"

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GUI.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

void ShowTexture::OnGUI() {
  if (engine::GUI::Button(engine::Rect(5, 30, 90, 30), "ShowTexture")) DoShowTexture();
}

void ShowTexture::DoShowTexture() {
  // Pictures are cached per texture type they were asked for; each cached object is listed once.
  std::set<const void*> seen;
  std::vector<const engine::Texture*> textures;
  auto collect = [&](std::type_index type, auto cast) {
    for (const auto& asset : engine::Resources::Current().CachedOfType(type))
      if (const engine::Texture* t = cast(asset.get()); t && seen.insert(t).second) textures.push_back(t);
  };
  // The cache hands out untyped pointers, so each must first be cast back to the type it was asked
  // for; only then is the step to the Texture base correct, and comparing base pointers can find
  // repeats.
  collect(typeid(engine::Texture2D),
          [](void* p) -> const engine::Texture* { return static_cast<engine::Texture2D*>(p); });
  collect(typeid(engine::Texture), [](void* p) -> const engine::Texture* { return static_cast<engine::Texture*>(p); });
  engine::Log::Info("ShowTexture, count:" + std::to_string(textures.size()));
  for (const engine::Texture* t : textures)
    engine::Log::Info("ShowTexture, name:" + t->name() + " width:" + std::to_string(t->width()) +
                      " height:" + std::to_string(t->height()));
}
