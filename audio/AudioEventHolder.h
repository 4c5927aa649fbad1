#pragma once
// Where a controller keeps its event instances: the child "Audio" of an owner object, with
// one instance per event name below it. A name with folders ("UI/Click") lives at the same
// path below "Audio", so that a stop with the name a play used finds that instance and two
// folders holding the same short name keep apart. The instance itself carries the short
// name, which is the sample name its rules and limits know it by.
#include <string>

#include "engine/scene/GameObject.h"

class AudioEventHolder {
 public:
  // The text after the last "/", or the whole name.
  static std::string ShortName(const std::string& name);
  // The instance of `name` below `owner`, or null.
  static engine::GameObject* Find(engine::GameObject& owner, const std::string& name);
  // Loads "SoundEvent/" + name and places an instance of it; null (warned "<name> is null")
  // when the resource is missing or cannot be instantiated.
  static engine::GameObject* Create(engine::GameObject& owner, const std::string& name);
  // Finds or creates the instance and triggers its event.
  static void Play(engine::GameObject& owner, const std::string& name, engine::GameObject* existing);
};
