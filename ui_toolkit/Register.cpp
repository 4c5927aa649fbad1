#include "ui_toolkit/Register.h"

#include "engine/scene/Registry.h"
#include "ui_toolkit/VUIFont.h"

void RegisterUiToolkitTypes(engine::Registry& registry) {
  registry.Enum<VUIFont::Alignment>({{"Left", VUIFont::Alignment::Left},
                                     {"Center", VUIFont::Alignment::Center},
                                     {"Right", VUIFont::Alignment::Right}});
  registry.Register<VUIFont>("VUIFont");
}
