/*
 * Holds the size, name and sampling settings that images share. The size has no public setter:
 * derived classes write width_ and height_ themselves. The other setters only store their value
 * and do not touch the GPU.
 */
#pragma once
// Base of every image a material can sample: loaded textures and render targets.
#include <memory>
#include <string>

#include "engine/render/GpuHandles.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture {
 public:
  // Virtual, so that deleting through a Texture pointer also runs the derived destructor.
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

 protected:
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
};

}  // namespace engine
