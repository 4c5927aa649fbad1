/*
 * Starts a routine that unloads unused assets, then waits for the additive scene load to finish
 * before logging completion.
 */
#include "data/LoadingSystem.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

void LoadingSystem::Start() { StartRoutine(LoadLevel()); }

engine::Routine LoadingSystem::LoadLevel() {
  engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitFor(engine::SceneManager::LoadSceneAdditiveAsync(Level));
  engine::Log::Info("Loading complete");
}
