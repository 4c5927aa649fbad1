/*
 * Messages arrive through the callback that OnEnable installs and OnDisable removes, HandleLog
 * gathers them in log_text, and OnGUI draws that text.
 */
#include "legacy_ui/tools/StaticObjUI.h"

#include "engine/core/Log.h"
#include "engine/render/GUI.h"
#include "engine/scene/Object.h"

void StaticObjUI::OnEnable() {
  // The callback holds the console weakly: a message arriving while it goes away is dropped.
  engine::Ref<StaticObjUI> self(this);
  // The token is kept because OnDisable needs it to name the callback it clears.
  m_CallbackToken = engine::Log::SetMessageCallback([self](engine::LogLevel, const std::string& text) {
    if (StaticObjUI* console = self.get()) console->HandleLog(text);
  });
}

void StaticObjUI::OnDisable() {
  engine::Log::ClearMessageCallback(m_CallbackToken);
  m_CallbackToken = 0;
}

void StaticObjUI::HandleLog(const std::string& text) {
  // The first ten messages pile up; the eleventh empties the text and is then added itself, so the
  // message that triggers the clearing is not lost.
  if (++log_line_count > 10) {
    log_line_count = 0;
    log_text.clear();
  }
  log_text += "\n";
  log_text += text;
}

void StaticObjUI::OnGUI() { engine::GUI::Label({0, 0, 480, 320}, log_text); }

void StaticObjUI::Reflect(engine::TypeInfo<StaticObjUI>& t) {
  t.Field("log_text", &StaticObjUI::log_text, "the messages shown, each after a line break")
      .Field("log_line_count", &StaticObjUI::log_line_count, "messages since the text was last emptied")
      .Field("last_time", &StaticObjUI::last_time, "kept for scenes that set it; not read");
}
