#pragma once
// Decoded sound: 16-bit PCM, interleaved channels. Loaded from ".wav" (SDL) and ".ogg"
// (stb_vorbis) files through Resources, or made in code.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace al {
struct Buffer;
}

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

  // A clip of `lengthSamples` frames of silence (tests, generated sounds).
  static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);
  // Null (logged) when the file cannot be decoded.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
  static std::shared_ptr<AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes);
  static std::shared_ptr<AudioClip> FromOgg(const std::string& name, const std::vector<uint8_t>& bytes);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames per channel.
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  // Seconds.
  float length() const {
    return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
  }
  const std::vector<int16_t>& data() const { return data_; }

  al::Buffer* alBuffer() const { return buffer_.get(); }
  void SetAlBuffer(std::shared_ptr<al::Buffer> b) const { buffer_ = std::move(b); }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::vector<int16_t> data_;
  mutable std::shared_ptr<al::Buffer> buffer_;
};

}  // namespace engine
