/*
 * Enters the audio components and their enums into the registry under fixed text names. Those
 * names are the keys for finding or adding a type by text, as AudioListenerPort does with the
 * engine's listener, so renaming a string here breaks whoever uses the old one.
 */
#include "audio/Register.h"

#include "audio/AudioEventInitial.h"
#include "audio/AudioSystem_KRV.h"
#include "audio/EngineAudioSourcePort.h"
#include "audio/IVAudioEvent.h"
#include "audio/IVAudioLimit.h"
#include "audio/IVAudioRule.h"
#include "audio/ListenerLocal.h"
#include "audio/PlayBGM.h"
#include "audio/SoundEvent.h"
#include "audio/TestAudio.h"
#include "audio/VAudioAuxFade.h"
#include "audio/VAudioController.h"
#include "audio/VAudioController_KRV.h"
#include "audio/VAudioEffectRandom.h"
#include "audio/VAudioEffectSequence.h"
#include "audio/VAudioEffectTogether.h"
#include "audio/VAudioLimitTimeAndCount.h"
#include "audio/VAudioManager.h"
#include "audio/VAudioRuleMaxTime.h"
#include "engine/scene/Registry.h"

void RegisterAudioTypes(engine::Registry& registry) {
  // The enums come before the components that declare them. Each list belongs to its own enum
  // type, so "Default" can appear in both without a clash.
  registry.Enum<VAudioEffectRandom::LoopMode>({{"Default", VAudioEffectRandom::LoopMode::Default},
                                               {"SingleLoop", VAudioEffectRandom::LoopMode::SingleLoop},
                                               {"MultiLoop", VAudioEffectRandom::LoopMode::MultiLoop}});
  registry.Enum<VAudioRuleMaxTime::Mode>({{"Default", VAudioRuleMaxTime::Mode::Default},
                                          {"Cutoff", VAudioRuleMaxTime::Mode::Cutoff},
                                          {"Upon", VAudioRuleMaxTime::Mode::Upon}});
  // These three are abstract and cannot be placed on an object themselves; other code refers to
  // components through them, as PlayBGM does with its IVAudioEvent references.
  registry.Register<IVAudioEvent>("IVAudioEvent");
  registry.Register<IVAudioLimit>("IVAudioLimit");
  registry.Register<IVAudioRule>("IVAudioRule");
  // AudioSourcePort::On adds this one at run time to objects that have only an engine source.
  registry.Register<EngineAudioSourcePort>("EngineAudioSourcePort");
  registry.Register<VAudioController>("VAudioController");
  registry.Register<VAudioController_KRV>("VAudioController_KRV");
  registry.Register<VAudioManager>("VAudioManager");
  registry.Register<VAudioLimitTimeAndCount>("VAudioLimitTimeAndCount");
  registry.Register<VAudioAuxFade>("VAudioAuxFade");
  registry.Register<VAudioRuleMaxTime>("VAudioRuleMaxTime");
  registry.Register<VAudioEffectRandom>("VAudioEffectRandom");
  registry.Register<VAudioEffectSequence>("VAudioEffectSequence");
  registry.Register<VAudioEffectTogether>("VAudioEffectTogether");
  registry.Register<AudioSystem_KRV>("AudioSystem_KRV");
  registry.Register<AudioEventInitial>("AudioEventInitial");
  registry.Register<PlayBGM>("PlayBGM");
  registry.Register<SoundEvent>("SoundEvent");
  registry.Register<ListenerLocal>("ListenerLocal");
  registry.Register<TestAudio>("TestAudio");
}
