#pragma once
// Starts a level scene's music when the scene starts.
#include "audio/IVAudioEvent.h"
#include "engine/scene/Registry.h"

class PlayBGM : public engine::Component {
 public:
  engine::Ref<IVAudioEvent> bgm;
  engine::Ref<IVAudioEvent> bgm2;

  void Start() override;

  static void Reflect(engine::TypeInfo<PlayBGM>& t) {
    t.Field("bgm", &PlayBGM::bgm, "the music event; without it nothing plays")
        .Field("bgm2", &PlayBGM::bgm2, "a second event started with the first");
  }
};
