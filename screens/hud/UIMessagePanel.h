#pragma once
// The run shop's one-button message panel: a table of messages set in the scene, each giving
// the title, the button's text and the object name the button takes, which decides what a
// press on it does.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/text/VUILabel.h"

class UIMessagePanel : public engine::Component {
 public:
  struct Message {
    std::string name;        // the title
    std::string buttonName;  // the button's text
    std::string objName;     // the object name the button takes

    static void Reflect(engine::StructInfo<Message>& s);
  };

  engine::Ref<VUILabel> NameLab;
  // The button's text; its parent object is the button.
  engine::Ref<VUILabel> ButtonNameNameLab;
  std::vector<Message> messages;

  // Shows message `index`; an index past the table changes nothing.
  void UpdateLabel(int index);

  static void Reflect(engine::TypeInfo<UIMessagePanel>& t);
};
