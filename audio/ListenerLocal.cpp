/*
 * Moves its object to the player each frame, and leaves it in place without one.
 */
#include "audio/ListenerLocal.h"

#include "data/GameMain.h"

void ListenerLocal::Update() {
  if (engine::GameObject* player = GameMain::CurrentPlayer.get())
    transform().SetPosition(player->transform().position() + Offset);
}
