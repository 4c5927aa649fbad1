#pragma once
// The toast of the ad front-end: one of two short messages (no network, no video ready) in
// Chinese or English by the system language, played by the default clip of its animation,
// whose end hides it. It lives on the template "VelmoraTextTip", made on first use and kept
// across scene loads, with its own UI root drawn above the screens.
#include <cstdint>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/text/VUILabel.h"

class VelmoraTextTip : public engine::Component {
 public:
  struct MsgConfig {
    std::string NotInternet;
    std::string RewardedAdNotReady;
    static void Reflect(engine::StructInfo<MsgConfig>& s) {
      s.Field("NotInternet", &MsgConfig::NotInternet).Field("RewardedAdNotReady", &MsgConfig::RewardedAdNotReady);
    }
  };
  enum class MsgName : int32_t { NotInternet = 0, RewardedAdNotReady = 1 };

  MsgConfig MsgConfigEn;
  MsgConfig MsgConfigCn;
  engine::Ref<VUILabel> uiText;
  engine::Ref<engine::Animation> uiAnim;

  // The toast, made from its template on first use; null (and an error logged) without it.
  static VelmoraTextTip* Instance();
  // Instance()->Show(name), when there is a toast.
  static void Toast(MsgName name);

  // Shows the message and plays the toast from its start (again, when it is on screen).
  void Show(MsgName name);
  void Hide();

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VelmoraTextTip>& t) {
    t.Field("MsgConfigEn", &VelmoraTextTip::MsgConfigEn, "the English texts")
        .Field("MsgConfigCn", &VelmoraTextTip::MsgConfigCn, "the Chinese texts")
        .Field("uiText", &VelmoraTextTip::uiText, "the label that shows the message")
        .Field("uiAnim", &VelmoraTextTip::uiAnim, "its default clip plays the toast and hides it at the end")
        .Message("Hide", &VelmoraTextTip::Hide);
  }

 private:
  std::string _GetText(MsgName name) const;
  static inline engine::Ref<VelmoraTextTip> _Instance;
};
