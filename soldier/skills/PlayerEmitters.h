#pragma once
// The player's own list of gun muzzles, read through the player each time a skill walks
// it: a gun that the level puts into a weapon slot after the skill's first frame is the one
// the skill changes, and a skill never keeps muzzles the player no longer uses.
#include <vector>

#include "engine/scene/Object.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/BulletEmitter.h"

class PlayerEmitters {
 public:
  using List = std::vector<engine::Ref<BulletEmitter>>;

  void Bind(PlayerProperty* owner) { owner_ = engine::Ref<PlayerProperty>(owner); }
  // The player's list; empty when there is no player (or it is gone).
  const List& list() const {
    static const List kNone;
    PlayerProperty* owner = owner_.get();
    return owner ? owner->emitters : kNone;
  }
  List::const_iterator begin() const { return list().begin(); }
  List::const_iterator end() const { return list().end(); }
  bool empty() const { return list().empty(); }

 private:
  engine::Ref<PlayerProperty> owner_;
};
