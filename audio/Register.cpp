#include "audio/Register.h"

#include "engine/scene/Registry.h"

void RegisterAudioTypes(engine::Registry& /*registry*/) {}
