/*
 * Looks up a message by index and writes its strings to the title label, the button's label and
 * the button object's name.
 */
#include "screens/hud/UIMessagePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void UIMessagePanel::Message::Reflect(engine::StructInfo<Message>& s) {
  s.Field("name", &Message::name, "the title")
      .Field("buttonName", &Message::buttonName, "the button's text")
      .Field("objName", &Message::objName, "the object name the button takes");
}

void UIMessagePanel::UpdateLabel(int index) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
  // three messages, 0 to 2 pass.
  if (index < 0 || index >= static_cast<int>(messages.size())) return;
  const Message& message = messages[static_cast<size_t>(index)];
  if (NameLab) NameLab->SetText(message.name);
  // The title has already changed at this point. The button is reached through its label's parent,
  // so without the label its object name stays as it was too.
  if (!ButtonNameNameLab) return;
  ButtonNameNameLab->SetText(message.buttonName);
  if (engine::Transform* button = ButtonNameNameLab->transform().parent())
    button->gameObject().SetName(message.objName);
}

void UIMessagePanel::Reflect(engine::TypeInfo<UIMessagePanel>& t) {
  t.Field("NameLab", &UIMessagePanel::NameLab, "the title label")
      .Field("ButtonNameNameLab", &UIMessagePanel::ButtonNameNameLab, "the button's text label, a child of the button")
      .Field("messages", &UIMessagePanel::messages, "the messages by index: title, button text, button object name");
}
