#pragma once
// The on-screen console: while enabled it is the engine's log callback and shows the last
// log messages in a label at the top left, starting afresh after every tenth.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class StaticObjUI : public engine::Component {
 public:
  // Installs the console as the log callback, replacing any other.
  void OnEnable() override;
  // Takes it out again (unless another has replaced it since), so no message reaches a
  // console that is off or gone.
  void OnDisable() override;
  void OnGUI() override;

  // One log message; the stack trace and kind are not shown.
  void HandleLog(const std::string& text);

  static void Reflect(engine::TypeInfo<StaticObjUI>& t);

  std::string log_text;
  int log_line_count = 0;
  float last_time = 0.0f;

 private:
  int m_CallbackToken = 0;
};
