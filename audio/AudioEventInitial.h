#pragma once
// Attaches clip events to its object's animation clips, so a clip calls a named method
// (typically "PlayAudio" with an event name) at a set time. The clips are shared by every
// object that plays them, so only the first object of each name attaches its events.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Registry.h"

class AudioEventInitial : public engine::Component {
 public:
  struct AudioEvent_KRV {
    // The clip state whose clip gets the event.
    std::string AnimationName;
    // The method the event calls on the playing object.
    std::string FuncationName;
    std::string param;
    // Seconds from the start of the clip.
    float Time = 0.0f;

    static void Reflect(engine::StructInfo<AudioEvent_KRV>& s) {
      s.Field("AnimationName", &AudioEvent_KRV::AnimationName)
          .Field("FuncationName", &AudioEvent_KRV::FuncationName)
          .Field("param", &AudioEvent_KRV::param)
          .Field("Time", &AudioEvent_KRV::Time);
    }
  };

  std::vector<AudioEvent_KRV> audioEvents;

  // Names of the objects whose events are attached; emptied by the loading screen and the
  // level start so the next scene's objects attach theirs again.
  inline static std::map<std::string, int> NameMap;

  void Start() override;

  static void Reflect(engine::TypeInfo<AudioEventInitial>& t) {
    t.Field("audioEvents", &AudioEventInitial::audioEvents, "clip state, method, argument and time of each event");
  }
};
