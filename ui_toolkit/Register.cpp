/*
 * Fills a caller's registry with the UI toolkit's classes, pairing each C++ type with a string,
 * and with tables that pair enum values with text labels. Everything happens in one straight pass
 * of calls on the registry passed in; the code here keeps no state of its own and registers
 * nothing during static initialisation, so these entries exist only once the function has been
 * called. The includes bring in the headers for the types used as template arguments and for the
 * nested enums whose values are listed.
 */
#include "ui_toolkit/Register.h"

#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonBase.h"
#include "ui_toolkit/controls/VUIButtonBlockSlider.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/controls/VUIButtonPush.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/controls/VUIButtonSelectGroup.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/controls/VUIButtonSlider.h"
#include "ui_toolkit/controls/VUIButtonSliderCallBack.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/gestures/GUIJoystickMovable.h"
#include "ui_toolkit/gestures/GUIJoystickMove.h"
#include "ui_toolkit/gestures/VUIMove.h"
#include "ui_toolkit/gestures/VUIMoveCallBack.h"
#include "ui_toolkit/gestures/VUIMoveDoubleClick.h"
#include "ui_toolkit/gestures/VUIRotate.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/gestures/VUIZoom.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIBlock.h"
#include "ui_toolkit/input/VUICamera.h"
#include "ui_toolkit/input/VUIContainer.h"
#include "ui_toolkit/input/VUIControl.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/input/VUIControlManager.h"
#include "ui_toolkit/input/VUIMeshManager.h"
#include "ui_toolkit/sprites/VUIMeshCircle.h"
#include "ui_toolkit/sprites/VUIMeshCircleEx.h"
#include "ui_toolkit/sprites/VUIMeshSector.h"
#include "ui_toolkit/sprites/VUIMeshShape.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUIMeshSpriteClip.h"
#include "ui_toolkit/sprites/VUIMeshSpriteCull.h"
#include "ui_toolkit/sprites/VUIRect.h"
#include "ui_toolkit/sprites/VUITexture.h"
#include "ui_toolkit/text/VUIDrawSprite.h"
#include "ui_toolkit/text/VUIFont.h"
#include "ui_toolkit/text/VUILabel.h"

// The registry is borrowed by reference and changed in place. Each class name is written twice, as
// the template argument and as a string, and the compiler does not compare the two: a pasted line
// with only one half edited still builds and pairs a type with another's name. Renaming a class in
// C++ likewise leaves its string as it was, so decide on both together.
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
  // Unlike a class, an enum is passed without a name of its own; the template argument alone says
  // which enum the labels belong to. Labels are paired with enumerators rather than numbers, so
  // reordering the enum keeps "Left" on Alignment::Left. A newly added enumerator gets no label
  // until a row is added here, and the build does not report the gap.
  registry.Enum<VUIFont::Alignment>({{"Left", VUIFont::Alignment::Left},
                                     {"Center", VUIFont::Alignment::Center},
                                     {"Right", VUIFont::Alignment::Right}});
  registry.Register<VUIFont>("VUIFont");
  // Nine labels cover a three by three grid. The middle row and column carry no prefix, so the top
  // centre is "Top" and the middle left is "Left". "Left", "Center" and "Right" also occur in the
  // Alignment table, where they stand for values of a different type.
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
  // The next three names differ only in their suffix, so check the type and the string on each
  // line when editing.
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
  // This table follows its owning class, whereas the Alignment table precedes VUIFont.
  registry.Enum<VUIFade::State>(
      {{"Idle", VUIFade::State::Idle}, {"FadeIn", VUIFade::State::FadeIn}, {"FadeOut", VUIFade::State::FadeOut}});
}
