/*
 * Carries one message argument from sender to receiver. The constructors are implicit, so a sender
 * can pass a plain value, and the receiver reads it with the As conversion its parameter needs,
 * whatever alternative is held.
 */
#pragma once
// The argument of a named message: none, bool, int, float, string, vector or object.
#include <glm/glm.hpp>
#include <string>
#include <variant>

#include "engine/scene/Object.h"

namespace engine {

class Value {
 public:
  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int i) : v_(i) {}
  Value(float f) : v_(f) {}
  // Narrowed to float, so one floating type is enough for the conversions below.
  Value(double d) : v_(static_cast<float>(d)) {}
  // Without this overload a string literal would turn into bool, since pointer to bool is a
  // built-in conversion and beats the one to std::string.
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(glm::vec3 v) : v_(v) {}
  Value(Object* o) : v_(Ref<Object>(o)) {}
  Value(Ref<Object> o) : v_(std::move(o)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int>(v_); }
  bool IsFloat() const { return std::holds_alternative<float>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsVec3() const { return std::holds_alternative<glm::vec3>(v_); }
  bool IsObject() const { return std::holds_alternative<Ref<Object>>(v_); }

  // Conversions used when a message method takes a parameter; mismatches give a default.
  bool AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int>(&v_)) return *i != 0;
    return false;
  }
  // Floats are cut towards zero: 2.9 gives 2 and -2.9 gives -2.
  int AsInt() const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    if (auto* f = std::get_if<float>(&v_)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return 0;
  }
  // A bool is not converted here: true gives 0, though AsInt gives 1.
  float AsFloat() const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    return 0.0f;
  }
  std::string AsString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return {};
  }
  glm::vec3 AsVec3() const {
    if (auto* v = std::get_if<glm::vec3>(&v_)) return *v;
    return glm::vec3(0.0f);
  }
  Object* AsObject() const {
    if (auto* o = std::get_if<Ref<Object>>(&v_)) return o->get();
    return nullptr;
  }

 private:
  // monostate comes first so that a default-constructed Value is none.
  std::variant<std::monostate, bool, int, float, std::string, glm::vec3, Ref<Object>> v_;
};

}  // namespace engine
