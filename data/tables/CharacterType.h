/*
 * Holds one character's growth values and describes them to a visitor. Members calls the visitor
 * once per field with a name and a member pointer, so the visitor needs an object of its own to
 * reach the values.
 */
#pragma once
// A serialisable character growth record without a table.
#include <cstdint>
#include <string>

// A character's growth record (no table or reader).
class CharacterType {
 public:
  std::string Id;
  int32_t MaxLevel = 0;
  int32_t currentExperience = 0;
  int32_t wholeExperience = 0;
  int32_t hp = 0;
  int32_t vigour = 0;
  int32_t weapon1 = 0;
  int32_t weapon2 = 0;
  int32_t skill = 0;
  float forwardSpeed = 0.0f;
  float backwardSpeed = 0.0f;
  float jumpSpeed = 0.0f;
  float dodgeSpeed = 0.0f;

  static constexpr const char* kClassName = "CharacterType";
  template <class V>
  static void Members(V&& v) {
    // A field missing from this list is invisible to visitors; the visitor must accept pointers to
    // string, int32_t and float members.
    v("Id", &CharacterType::Id);
    v("MaxLevel", &CharacterType::MaxLevel);
    v("currentExperience", &CharacterType::currentExperience);
    v("wholeExperience", &CharacterType::wholeExperience);
    v("hp", &CharacterType::hp);
    v("vigour", &CharacterType::vigour);
    v("weapon1", &CharacterType::weapon1);
    v("weapon2", &CharacterType::weapon2);
    v("skill", &CharacterType::skill);
    v("forwardSpeed", &CharacterType::forwardSpeed);
    v("backwardSpeed", &CharacterType::backwardSpeed);
    v("jumpSpeed", &CharacterType::jumpSpeed);
    v("dodgeSpeed", &CharacterType::dodgeSpeed);
  }
};
