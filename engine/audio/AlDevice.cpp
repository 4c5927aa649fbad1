#include "engine/audio/AlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace al {
// A clip's OpenAL buffer; deleting is skipped once the device is closed.
struct Buffer {
  std::weak_ptr<int> device;
  ALuint id = 0;
  ~Buffer() {
    if (!device.expired()) alDeleteBuffers(1, &id);
  }
};
}  // namespace al

struct AlDevice::Impl {
  struct Slot {
    ALuint source = 0;
    uint32_t playing = 0;  // counts the sounds this source has been given
  };
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::shared_ptr<int> token = std::make_shared<int>(0);
  std::vector<Slot> slots;

  // The AL source of a handle while the handle's sound still has it; 0 once handed on.
  ALuint SourceOf(Voice voice) const {
    const uint64_t index = (voice & 0xFFFFFFFFu) - 1;
    if (voice == 0 || index >= slots.size()) return 0;
    const Slot& s = slots[index];
    return s.playing == static_cast<uint32_t>(voice >> 32) ? s.source : 0;
  }
  static ALint State(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }
};

namespace {
// A machine without sound is no fault: say so once, however many worlds try.
void NoSound(const char* what) {
  static bool told = false;
  if (told) return;
  told = true;
  Log::Warning(std::string("Audio: ") + what + "; playing silently");
}
}  // namespace

std::unique_ptr<AlDevice> AlDevice::Open(const char* deviceName) {
  ALCdevice* dev = alcOpenDevice(deviceName);
  if (!dev) {
    NoSound("no sound device");
    return nullptr;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    NoSound("the sound device cannot be used");
    if (ctx) alcDestroyContext(ctx);
    alcCloseDevice(dev);
    return nullptr;
  }
  std::unique_ptr<AlDevice> d(new AlDevice());
  d->impl_ = std::make_unique<Impl>();
  d->impl_->device = dev;
  d->impl_->context = ctx;
  return d;
}

AlDevice::~AlDevice() {
  for (const Impl::Slot& s : impl_->slots) {
    alSourceStop(s.source);
    alDeleteSources(1, &s.source);
  }
  impl_->token.reset();  // buffers still held by clips are freed with the context
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

AlDevice::Voice AlDevice::Play(const AudioClip& clip, float offset, bool loop, float gain, float pitch) {
  if (clip.samples() == 0) return 0;
  if (!clip.alBuffer()) {
    auto b = std::make_shared<al::Buffer>();
    b->device = impl_->token;
    alGenBuffers(1, &b->id);
    alBufferData(b->id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.data().data(),
                 static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)), clip.frequency());
    clip.SetAlBuffer(b);
  }
  // Reuse a stopped voice before making a new one; a paused one still belongs to its sound.
  Impl::Slot* slot = nullptr;
  for (Impl::Slot& s : impl_->slots) {
    const ALint state = Impl::State(s.source);
    if (state != AL_PLAYING && state != AL_PAUSED) {
      slot = &s;
      break;
    }
  }
  if (!slot) {
    if (impl_->slots.size() >= 250) return 0;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    slot = &impl_->slots.emplace_back(Impl::Slot{source, 0});
  }
  // A new playing: whoever held this source before no longer reaches it.
  ++slot->playing;
  const ALuint source = slot->source;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.alBuffer()->id));
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  const Voice voice = (static_cast<Voice>(slot->playing) << 32) | static_cast<Voice>(slot - impl_->slots.data() + 1);
  Update(voice, gain, pitch, loop);
  alSourcef(source, AL_SEC_OFFSET, offset);
  alSourcePlay(source);
  return voice;
}

void AlDevice::Update(Voice voice, float gain, float pitch, bool loop) {
  const ALuint source = impl_->SourceOf(voice);
  if (!source) return;
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch > 0.0f ? pitch : 1e-3f);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlDevice::Pause(Voice voice) {
  if (const ALuint source = impl_->SourceOf(voice)) alSourcePause(source);
}
void AlDevice::Resume(Voice voice) {
  if (const ALuint source = impl_->SourceOf(voice)) alSourcePlay(source);
}
void AlDevice::Stop(Voice voice) {
  if (const ALuint source = impl_->SourceOf(voice)) alSourceStop(source);
}
bool AlDevice::Playing(Voice voice) const {
  const ALuint source = impl_->SourceOf(voice);
  return source && Impl::State(source) == AL_PLAYING;
}

}  // namespace engine
