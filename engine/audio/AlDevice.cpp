#include "engine/audio/AlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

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
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::shared_ptr<int> token = std::make_shared<int>(0);
  std::vector<ALuint> voices;
};

std::unique_ptr<AlDevice> AlDevice::Open() {
  ALCdevice* dev = alcOpenDevice(nullptr);
  if (!dev) {
    Log::Error("Audio: no OpenAL device; playing silently");
    return nullptr;
  }
  ALCcontext* ctx = alcCreateContext(dev, nullptr);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    Log::Error("Audio: no OpenAL context; playing silently");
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
  for (ALuint v : impl_->voices) alSourceStop(v);
  if (!impl_->voices.empty()) alDeleteSources(static_cast<ALsizei>(impl_->voices.size()), impl_->voices.data());
  impl_->token.reset();  // buffers still held by clips are freed with the context
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(impl_->context);
  alcCloseDevice(impl_->device);
}

unsigned AlDevice::Play(const AudioClip& clip, float offset, bool loop, float gain, float pitch) {
  if (clip.samples() == 0) return 0;
  if (!clip.alBuffer()) {
    auto b = std::make_shared<al::Buffer>();
    b->device = impl_->token;
    alGenBuffers(1, &b->id);
    alBufferData(b->id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.data().data(),
                 static_cast<ALsizei>(clip.data().size() * sizeof(int16_t)), clip.frequency());
    clip.SetAlBuffer(b);
  }
  // Reuse a stopped voice before making a new one.
  ALuint voice = 0;
  for (ALuint v : impl_->voices)
    if (!Playing(v)) {
      ALint state = 0;
      alGetSourcei(v, AL_SOURCE_STATE, &state);
      if (state != AL_PAUSED) {
        voice = v;
        break;
      }
    }
  if (!voice) {
    if (impl_->voices.size() >= 250) return 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return 0;
    impl_->voices.push_back(voice);
  }
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(clip.alBuffer()->id));
  alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(voice, AL_POSITION, 0, 0, 0);
  Update(voice, gain, pitch, loop);
  alSourcef(voice, AL_SEC_OFFSET, offset);
  alSourcePlay(voice);
  return voice;
}

void AlDevice::Update(unsigned voice, float gain, float pitch, bool loop) {
  if (!voice) return;
  alSourcef(voice, AL_GAIN, gain);
  alSourcef(voice, AL_PITCH, pitch > 0.0f ? pitch : 1e-3f);
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlDevice::Pause(unsigned voice) {
  if (voice) alSourcePause(voice);
}
void AlDevice::Resume(unsigned voice) {
  if (voice) alSourcePlay(voice);
}
void AlDevice::Stop(unsigned voice) {
  if (voice) alSourceStop(voice);
}
bool AlDevice::Playing(unsigned voice) const {
  if (!voice) return false;
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
