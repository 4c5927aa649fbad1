#pragma once
// Marks the object the offer wall's plug-in is attached to; the game gives it no behaviour.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class MyTapjoy : public engine::Component {};
