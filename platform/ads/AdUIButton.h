#pragma once
// A click button that also calls the functions listening to its clicks, for the ad kit's
// pieces that bind their own behaviour to a button (the store button, the ads sample). Its
// events still bubble up to the screen like any click button's.
#include <functional>
#include <vector>

#include "ui_toolkit/controls/VUIButtonClick.h"

class AdUIButton : public VUIButtonClick {
 public:
  void AddListener(std::function<void()> onClick) { m_onClick.push_back(std::move(onClick)); }
  void RemoveAllListeners() { m_onClick.clear(); }
  size_t listenerCount() const { return m_onClick.size(); }

  void PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<AdUIButton>& t) { t.Base<VUIButtonClick>(); }

 private:
  std::vector<std::function<void()>> m_onClick;
};
