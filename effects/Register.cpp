/*
 * Enters the effect classes and two of their nested enums in the engine's registry, each under a
 * text name. The function keeps no state of its own: everything goes into the registry the caller
 * passes in. The calls run in groups that follow the include folders, from spawner and behaviours
 * through feeders and image to tools.
 */
#include "effects/Register.h"

#include "effects/behaviours/ChangeAlphaFade.h"
#include "effects/behaviours/ChangeColor.h"
#include "effects/behaviours/LightTwincle.h"
#include "effects/behaviours/ShadowBox.h"
#include "effects/behaviours/ShadowContral.h"
#include "effects/behaviours/ShootEffect.h"
#include "effects/feeders/RenderBackground.h"
#include "effects/feeders/RenderSceneImage.h"
#include "effects/feeders/RenderToTextureSetting.h"
#include "effects/feeders/SetMatrix.h"
#include "effects/feeders/SetRenderTexture.h"
#include "effects/feeders/SetRenderTextureToVUIMeshSprite.h"
#include "effects/image/BlendGodRay.h"
#include "effects/image/BlurEffect.h"
#include "effects/image/ExploreEffect.h"
#include "effects/image/GodrayEffect.h"
#include "effects/image/ImageEffectBase.h"
#include "effects/image/RGBAImageEffect.h"
#include "effects/spawner/BloodEffectLive.h"
#include "effects/spawner/DustEffectLive.h"
#include "effects/spawner/EffectLabel.h"
#include "effects/spawner/EffectLive.h"
#include "effects/spawner/EffectSystem.h"
#include "effects/spawner/MetalEffectLive.h"
#include "effects/tools/SaveAsPNG.h"
#include "effects/tools/ShowTexture.h"
#include "engine/scene/Registry.h"

void RegisterEffectsTypes(engine::Registry& registry) {
  // C++ keeps no enumerator names at run time, so each name is paired with its value by hand; an
  // enumerator added to EffectType later stays out of this list until a pair is written for it.
  // Naming the nested enum also needs the full ShootEffect definition, hence the include.
  registry.Enum<ShootEffect::EffectType>(
      {{"Angle", ShootEffect::EffectType::Angle}, {"Distance", ShootEffect::EffectType::Distance}});

  // The name is a separate string that the compiler does not compare with the class, so renaming a
  // class in C++ leaves its registered name as it was.
  registry.Register<EffectSystem>("EffectSystem");
  registry.Register<EffectLive>("EffectLive");
  registry.Register<DustEffectLive>("DustEffectLive");
  registry.Register<MetalEffectLive>("MetalEffectLive");
  registry.Register<BloodEffectLive>("BloodEffectLive");
  registry.Enum<EffectLabel::TYPE>({{"Normal", EffectLabel::TYPE::Normal}, {"Special", EffectLabel::TYPE::Special}});
  registry.Register<EffectLabel>("EffectLabel");

  registry.Register<ChangeAlphaFade>("ChangeAlphaFade");
  registry.Register<ChangeColor>("ChangeColor");
  registry.Register<LightTwincle>("LightTwincle");
  registry.Register<ShootEffect>("ShootEffect");
  registry.Register<ShadowBox>("ShadowBox");
  registry.Register<ShadowContral>("ShadowContral");

  registry.Register<SetMatrix>("SetMatrix");
  registry.Register<RenderBackground>("RenderBackground");
  registry.Register<RenderSceneImage>("RenderSceneImage");
  registry.Register<RenderToTextureSetting>("RenderToTextureSetting");
  registry.Register<SetRenderTexture>("SetRenderTexture");
  registry.Register<SetRenderTextureToVUIMeshSprite>("SetRenderTextureToVUIMeshSprite");

  // The strings repeat the class spellings exactly, including the differing capitals in
  // GodrayEffect and BlendGodRay.
  registry.Register<ImageEffectBase>("ImageEffectBase");
  registry.Register<ExploreEffect>("ExploreEffect");
  registry.Register<GodrayEffect>("GodrayEffect");
  registry.Register<BlendGodRay>("BlendGodRay");
  registry.Register<RGBAImageEffect>("RGBAImageEffect");
  registry.Register<BlurEffect>("BlurEffect");

  registry.Register<SaveAsPNG>("SaveAsPNG");
  registry.Register<ShowTexture>("ShowTexture");
}
