/*
 * Sets up the level's shared state in Awake: it picks and activates the chosen player, publishes
 * the ground height and shadow texture, and clears what the previous scene left in statics.
 */
#include "data/GameMain.h"

#include "audio/AudioEventInitial.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/weapons/ActiveTree.h"

void GameMain::Awake() {
  cameraContral = engine::FindObjectOfType<CameraContral>();
  DataState& state = DataCenter::State();
  // Characters count from 1, so character 1 is Players[0]. The range test below also turns away an
  // index of -1.
  const int index = state.GetCurrentCharactor() - 1;
  // The static may still hold the previous scene's player; clearing it first makes a failed choice
  // read as no player.
  CurrentPlayer = nullptr;
  if (index >= 0 && index < static_cast<int>(Players.size()) && Players[static_cast<size_t>(index)]) {
    CurrentPlayer = Players[static_cast<size_t>(index)];
    SetActiveRecursively(*CurrentPlayer, true);
  }
  GroundHigh = kLevelGroundHigh;
  // A missing player is only logged, and the remaining preparation still runs.
  if (!CurrentPlayer) {
    engine::Log::Error("NO CurrentPlayer !");
  } else if (auto* contral = CurrentPlayer->GetComponent<PlayerContral>()) {
    contral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN1);
  }
  if (ShaderTex) engine::Shader::SetGlobalTexture("_ShadowTex", ShaderTex);
  // The menus' music object gives way to the level's own music; the next menu starts its music afresh.
  if (state.audio) engine::Destroy(state.audio.get());
  state.bgmName.clear();
  // The models of this scene attach their clip events again.
  AudioEventInitial::NameMap.clear();
  AnimationPlayer::NameMap.clear();
}

void GameMain::Reflect(engine::TypeInfo<GameMain>& t) {
  t.Field("Players", &GameMain::Players, "player soldiers by character")
      .Field("ShaderTex", &GameMain::ShaderTex, "blob-shadow texture");
}
