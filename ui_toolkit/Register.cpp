#include "ui_toolkit/Register.h"

#include "engine/scene/Registry.h"
#include "ui_toolkit/GUIJoystick.h"
#include "ui_toolkit/GUIJoystickMovable.h"
#include "ui_toolkit/GUIJoystickMove.h"
#include "ui_toolkit/VUI.h"
#include "ui_toolkit/VUIBlock.h"
#include "ui_toolkit/VUIButtonBase.h"
#include "ui_toolkit/VUIButtonBlockSlider.h"
#include "ui_toolkit/VUIButtonClick.h"
#include "ui_toolkit/VUIButtonPush.h"
#include "ui_toolkit/VUIButtonSelect.h"
#include "ui_toolkit/VUIButtonSelectGroup.h"
#include "ui_toolkit/VUIButtonSelectGroupEx.h"
#include "ui_toolkit/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/VUIButtonSlider.h"
#include "ui_toolkit/VUIButtonSliderCallBack.h"
#include "ui_toolkit/VUICamera.h"
#include "ui_toolkit/VUIContainer.h"
#include "ui_toolkit/VUIControl.h"
#include "ui_toolkit/VUIControlImpl.h"
#include "ui_toolkit/VUIControlManager.h"
#include "ui_toolkit/VUIDrawSprite.h"
#include "ui_toolkit/VUIFade.h"
#include "ui_toolkit/VUIFont.h"
#include "ui_toolkit/VUILabel.h"
#include "ui_toolkit/VUIMeshCircle.h"
#include "ui_toolkit/VUIMeshCircleEx.h"
#include "ui_toolkit/VUIMeshManager.h"
#include "ui_toolkit/VUIMeshSector.h"
#include "ui_toolkit/VUIMeshShape.h"
#include "ui_toolkit/VUIMeshSprite.h"
#include "ui_toolkit/VUIMeshSpriteClip.h"
#include "ui_toolkit/VUIMeshSpriteCull.h"
#include "ui_toolkit/VUIMove.h"
#include "ui_toolkit/VUIMoveCallBack.h"
#include "ui_toolkit/VUIMoveDoubleClick.h"
#include "ui_toolkit/VUIRect.h"
#include "ui_toolkit/VUIRotate.h"
#include "ui_toolkit/VUIScroll.h"
#include "ui_toolkit/VUITexture.h"
#include "ui_toolkit/VUIZoom.h"

void RegisterUiToolkitTypes(engine::Registry& registry) {
  registry.Register<VUIControl>("VUIControl");
  registry.Register<VUIControlImpl>("VUIControlImpl");
  registry.Register<VUIContainer>("VUIContainer");
  registry.Register<VUIControlManager>("VUIControlManager");
  registry.Register<VUIBlock>("VUIBlock");
  registry.Register<VUI>("VUI");
  registry.Register<VUICamera>("VUICamera");
  registry.Register<VUIMeshManager>("VUIMeshManager");
  registry.Register<VUITexture>("VUITexture");
  registry.Register<VUIMeshSprite>("VUIMeshSprite");
  registry.Enum<VUIFont::Alignment>({{"Left", VUIFont::Alignment::Left},
                                     {"Center", VUIFont::Alignment::Center},
                                     {"Right", VUIFont::Alignment::Right}});
  registry.Register<VUIFont>("VUIFont");
  registry.Enum<VUILabel::VUIPivot>({{"TopLeft", VUILabel::VUIPivot::TopLeft},
                                     {"Top", VUILabel::VUIPivot::Top},
                                     {"TopRight", VUILabel::VUIPivot::TopRight},
                                     {"Left", VUILabel::VUIPivot::Left},
                                     {"Center", VUILabel::VUIPivot::Center},
                                     {"Right", VUILabel::VUIPivot::Right},
                                     {"BottomLeft", VUILabel::VUIPivot::BottomLeft},
                                     {"Bottom", VUILabel::VUIPivot::Bottom},
                                     {"BottomRight", VUILabel::VUIPivot::BottomRight}});
  registry.Register<VUIDrawSprite>("VUIDrawSprite");
  registry.Register<VUILabel>("VUILabel");
  registry.Register<VUIRect>("VUIRect");
  registry.Register<VUIMeshSpriteClip>("VUIMeshSpriteClip");
  registry.Register<VUIMeshSpriteCull>("VUIMeshSpriteCull");
  registry.Register<VUIMeshShape>("VUIMeshShape");
  registry.Register<VUIMeshCircle>("VUIMeshCircle");
  registry.Register<VUIMeshCircleEx>("VUIMeshCircleEx");
  registry.Register<VUIMeshSector>("VUIMeshSector");
  registry.Register<GUIJoystick>("GUIJoystick");
  registry.Register<GUIJoystickMovable>("GUIJoystickMovable");
  registry.Register<GUIJoystickMove>("GUIJoystickMove");
  registry.Register<VUIButtonBase>("VUIButtonBase");
  registry.Register<VUIButtonClick>("VUIButtonClick");
  registry.Register<VUIButtonPush>("VUIButtonPush");
  registry.Register<VUIButtonSelect>("VUIButtonSelect");
  registry.Register<VUIButtonSlider>("VUIButtonSlider");
  registry.Register<VUIButtonSliderCallBack>("VUIButtonSliderCallBack");
  registry.Register<VUIButtonSelectGroup>("VUIButtonSelectGroup");
  registry.Register<VUIButtonSelectGroupEx>("VUIButtonSelectGroupEx");
  registry.Register<VUIButtonSelectGroupEx2>("VUIButtonSelectGroupEx2");
  registry.Register<VUIButtonBlockSlider>("VUIButtonBlockSlider");
  registry.Register<VUIMove>("VUIMove");
  registry.Register<VUIMoveCallBack>("VUIMoveCallBack");
  registry.Register<VUIMoveDoubleClick>("VUIMoveDoubleClick");
  registry.Register<VUIRotate>("VUIRotate");
  registry.Register<VUIZoom>("VUIZoom");
  registry.Register<VUIScroll>("VUIScroll");
  registry.Register<VUIFade>("VUIFade");
  registry.Enum<VUIFade::State>(
      {{"Idle", VUIFade::State::Idle}, {"FadeIn", VUIFade::State::FadeIn}, {"FadeOut", VUIFade::State::FadeOut}});
}
