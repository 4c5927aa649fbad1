/*
 * Turns WAV or Ogg Vorbis bytes, or a request for silence, into a clip of interleaved signed
 * 16-bit samples in one or two channels, the layouts AlDevice uploads. LoadFile reads the file and
 * picks a decoder by extension; the decoders and Create all end in the same constructor, which
 * checks nothing itself. A failed decode is logged under the clip's name and returns null.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
  // Zero length is accepted and gives a clip without samples, for which AlDevice::Play returns 0.
  // The length counts frames, so 100 stereo frames hold 200 values.
  if (lengthSamples < 0 || channels < 1 || channels > 2 || frequency <= 0) {
    Log::Error("AudioClip.Create: bad format for '" + name + "'");
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, channels, frequency,
                                     std::vector<int16_t>(static_cast<size_t>(lengthSamples * channels), 0));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& bytes) {
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close rw, on failure too. On success buf belongs to this function until
  // SDL_FreeWAV.
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buf, &len)) {
    Log::Error("AudioClip: '" + name + "' is not a readable WAV: " + SDL_GetError());
    return nullptr;
  }
  // Every clip is kept as signed 16-bit; convert whatever the file holds.
  int channels = std::min<int>(wavFormat.channels, 2);
  SDL_AudioCVT cvt;
  std::vector<int16_t> out;
  if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), wavFormat.freq) < 0) {
    Log::Error("AudioClip: '" + name + "' has an unsupported sample format");
    SDL_FreeWAV(buf);
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size. 1000 bytes
  // of 8-bit mono with a len_mult of 2 get 2000 bytes and end as 1000 samples.
  std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Error("AudioClip: '" + name + "' cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  // SDL_ConvertAudio fills len_cvt, so without a conversion the size is still len.
  int outBytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
  out.resize(static_cast<size_t>(outBytes) / 2);
  std::memcpy(out.data(), work.data(), out.size() * 2);
  return std::make_shared<AudioClip>(name, channels, wavFormat.freq, std::move(out));
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(const std::string& name, const std::vector<uint8_t>& bytes) {
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  if (frames < 0 || !pcm) {
    Log::Error("AudioClip: '" + name + "' is not a readable OGG Vorbis file");
    return nullptr;
  }
  // The decoder counts frames per channel, hence the product; its malloc'd buffer can be freed
  // once copied.
  std::vector<int16_t> data(pcm, pcm + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(pcm);
  if (channels > 2) {
    // Keep the first two channels.
    std::vector<int16_t> stereo;
    stereo.reserve(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
      // With 6 channels, frame 2 starts at index 12, so 12 and 13 are kept.
      stereo.push_back(data[static_cast<size_t>(f * channels)]);
      stereo.push_back(data[static_cast<size_t>(f * channels + 1)]);
    }
    data = std::move(stereo);
    channels = 2;
  }
  return std::make_shared<AudioClip>(name, channels, rate, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  std::string name = file.stem().string();
  if (file.extension() == ".ogg") return FromOgg(name, bytes);
  return FromWav(name, bytes);
}

}  // namespace engine
