/*
 * Sets one flat colour on the materials of the skinned meshes found under the collider's object.
 */
#include "effects/behaviours/ShadowBox.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace {
// No earlier colour is remembered, so leaving sets white whatever the tint was before.
void Tint(engine::Collider& other, const engine::Color& color) {
  for (auto* renderer : other.gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    if (engine::Material* m = renderer->material()) m->SetColor(color);
}
}  // namespace

void ShadowBox::OnTriggerEnter(engine::Collider& other) { Tint(other, engine::Color(0.5f, 0.5f, 0.5f, 1.0f)); }

void ShadowBox::OnTriggerExit(engine::Collider& other) { Tint(other, engine::Color::White()); }
