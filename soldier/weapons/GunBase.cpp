/*
 * Fills in a missing muzzle once, at start; when no "Emitter" object is found, the reference stays
 * empty.
 */
#include "soldier/weapons/GunBase.h"

#include "engine/scene/GameObject.h"

void GunBase::Start() {
  if (emitter) return;
  if (engine::GameObject* fallback = engine::GameObject::Find("Emitter"))
    emitter = engine::Ref<BulletEmitter>(fallback->GetComponent<BulletEmitter>());
}

void GunBase::Reflect(engine::TypeInfo<GunBase>& t) { t.Field("emitter", &GunBase::emitter, "the gun's muzzle"); }
