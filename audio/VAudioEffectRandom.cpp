/*
 * Plays one clip per trigger through the object's audio source and the manager. Trigger asks the
 * limits, waits out an optional delay, draws an index, jitters volume and pitch around the values
 * Awake recorded, plays by loop mode and then notifies the limits. Timer routines on real time
 * carry it on: TriggerDelay calls Trigger again for a delayed start or the next MultiLoop clip,
 * and PlayOver ends a one-shot.
 */
#include "audio/VAudioEffectRandom.h"

#include <algorithm>

#include "audio/VAudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

void VAudioEffectRandom::Awake() {
  for (IVAudioLimit* limit : GetComponents<IVAudioLimit>()) m_audioLimits.emplace_back(limit);
  m_source = AudioSourcePort::On(gameObject());
  if (m_source) {
    m_volumBase = m_source->volume();
    m_pitchBase = m_source->pitch();
  }
  if (!probability.empty()) {
    float sum = 0.0f;
    for (float w : probability) sum += w;
    // Weights that fall short of 1 leave the rest to silence: 0.3 and 0.5 give 0.2. Otherwise the
    // field stays at -1, which means no silence.
    if (sum < 0.999f) nullProbability = 1.0f - sum;
  }
  if (audioClips.size() == 1 && loopMode == LoopMode::MultiLoop) loopMode = LoopMode::Default;
  m_play_delay = false;
}

void VAudioEffectRandom::OnDestroy() {
  // instance() would create a new manager during teardown, so its existence is checked first.
  if (VAudioManager::checkInstance()) Stop();
}

// Walks down from the top of the weight line. Weights 0.2, 0.3, 0.5 with last 1 sum to 0.7; r =
// 0.4 exceeds the remainder 0.2 left after index 2, so 2 is chosen, while r = 0.1 goes on to index
// 0. A draw of exactly 0 exceeds no remainder and yields kNoChoice.
int VAudioEffectRandom::WeightedPick(const std::vector<float>& weights, int last, float nullWeight, float r) {
  const int n = static_cast<int>(weights.size());
  float sum = 0.0f;
  for (int i = 0; i < n; ++i)
    if (i != last) sum += weights[static_cast<size_t>(i)];
  if (nullWeight > 0.001f && r > sum) return -1;
  float remainder = sum;
  for (int i = n - 1; i >= 0; --i) {
    if (i == last) continue;
    remainder -= weights[static_cast<size_t>(i)];
    if (r > remainder) return i;
  }
  return kNoChoice;
}

int VAudioEffectRandom::UniformPick(int n, int last, int a) {
  if (n <= 1) return 0;
  if (last == -1) return a % n;
  // The step from last is 1 to n - 1, so it cannot come back to last: n = 4, last = 2, a = 7 gives
  // (3 + 1) % 4 = 0.
  return (last + 1 + a % (n - 1)) % n;
}

void VAudioEffectRandom::Trigger() {
  if (audioClips.empty()) return;
  for (auto& limit : m_audioLimits)
    if (limit && !limit->isCanPlay()) return;

  if (loopMode == LoopMode::Default && delayTime >= 1) {
    if (!m_play_delay) {
      m_play_delay = true;
      // The routine calls Trigger again with the flag set, which passes this block, so the limits
      // are asked a second time when the delay ends.
      StartRoutine(TriggerDelay(static_cast<float>(delayTime) / 1000.0f));
      return;
    }
    m_play_delay = false;  // the delayed trigger itself, or a second trigger while waiting
  }

  const std::string key = "AudioRandomIndex_" + gameObject().name();
  int index = m_lastRandomIndex;
  if (!probability.empty()) {
    // Another object of the same name may have played since, so the shared index replaces this
    // object's own.
    if (auto it = s_random_index.find(key); it != s_random_index.end()) m_lastRandomIndex = it->second;
    float sum = 0.0f;
    for (size_t i = 0; i < probability.size(); ++i)
      if (static_cast<int>(i) != m_lastRandomIndex) sum += probability[i];
    const float total = nullProbability > 0.001f ? sum + nullProbability : sum;
    const int choice =
        WeightedPick(probability, m_lastRandomIndex, nullProbability, engine::Random::Range(0.0f, total));
    index = m_lastRandomIndex;
    if (choice != kNoChoice) {
      index = m_lastRandomIndex = choice;
      s_random_index[key] = choice;
    }
  } else {
    const int n = static_cast<int>(audioClips.size());
    int choice = 0;
    if (n > 1) {
      const int a = engine::Random::Range(0, 1000);
      int last = m_lastRandomIndex;
      if (auto it = s_random_index.find(key); it != s_random_index.end()) last = m_lastRandomIndex = it->second;
      choice = UniformPick(n, last, a);
    }
    index = m_lastRandomIndex = choice;
    s_random_index[key] = choice;
  }

  // Silence (-1) ends here, as does a weight index beyond the clip list. The -1 has already been
  // stored, so the next draw excludes no clip.
  if (index < 0 || index >= static_cast<int>(audioClips.size())) return;
  const std::shared_ptr<engine::AudioClip> clip = audioClips[static_cast<size_t>(index)];
  if (!clip) return;
  VAudioManager* manager = VAudioManager::instance();
  if (!manager) {
    engine::Log::Info("Trigger null");
    return;
  }
  if (!m_source) {
    engine::Log::Error("VAudioEffectRandom: '" + gameObject().name() + "' has no audio source to play through");
    return;
  }
  // Jitter starts from the recorded base because the manager scales the source's current volume on
  // each play; starting from that would compound the scaling.
  m_source->SetVolume(
      std::clamp(engine::Random::Range(m_volumBase - volumOffset, m_volumBase + volumOffset), 0.0f, 1.0f));
  // A base of 1 with pitchOffset 0.25 ranges from 0.8 to 1.25. The lower bound of 0.01 keeps the
  // division below away from zero.
  m_source->SetPitch(std::clamp(
      engine::Random::Range(m_pitchBase / (1.0f + pitchOffset), m_pitchBase * (1.0f + pitchOffset)), 0.01f, 3.0f));
  const float playTime = clip->length() / m_source->pitch();

  switch (loopMode) {
    case LoopMode::MultiLoop:
      Play(clip, true, true);
      // Only the first start of a loop gets a random position; m_isPlaying is still true for the
      // triggers that follow.
      if (!m_isPlaying) RandomStart(clip);
      // Without this, an extra trigger would leave two timers running, each starting clips of its
      // own.
      StopAllRoutines();
      // A new clip is chosen once this one has played through.
      StartRoutine(TriggerDelay(playTime));
      break;
    case LoopMode::SingleLoop:
      Play(clip, true, false);
      if (!m_isPlaying) RandomStart(clip);
      break;
    case LoopMode::Default:
      Play(clip, m_source->loop(), cutoff);
      RandomStart(clip);
      if (m_source && !m_source->loop()) {
        // With overlapping one-shots, the end is timed from the latest trigger.
        StopAllRoutines();
        StartRoutine(PlayOver(playTime));
      }
      break;
  }
  // Sent after the play, so a limit that reads the source's volume, such as a fade, finds it
  // already set.
  SendTriggerEvent(clip);
  m_isPlaying = true;
}

void VAudioEffectRandom::Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop, bool cutoffPlay) {
  VAudioManager* manager = VAudioManager::instance();
  if (isSfx)
    manager->PlaySound(m_source.get(), clip, loop, cutoffPlay);
  else
    manager->PlayMusic(m_source.get(), clip, loop, cutoffPlay);
}

void VAudioEffectRandom::RandomStart(const std::shared_ptr<engine::AudioClip>& clip) {
  if (randomStartPosition && m_source) m_source->SetTime(engine::Random::Range(0.0f, clip->length()));
}

void VAudioEffectRandom::SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip) {
  for (auto& limit : m_audioLimits)
    if (limit) limit->OnAudioTrigger(clip);
}

engine::Routine VAudioEffectRandom::TriggerDelay(float seconds) {
  const float start = Now();
  for (;;) {
    if (Now() - start >= seconds) {
      Trigger();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine VAudioEffectRandom::PlayOver(float seconds) {
  const float start = Now();
  for (;;) {
    if (Now() - start >= seconds) {
      // Clearing the flag lets the manager's Update drop this event's entry.
      m_isPlaying = false;
      if (autoDestroy) engine::Destroy(&gameObject());
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void VAudioEffectRandom::Stop() {
  m_isPlaying = false;
  const bool sourceLoops = m_source && m_source->loop();
  // In MultiLoop a pending timer would otherwise start the next clip after the stop.
  if (loopMode == LoopMode::MultiLoop || (loopMode == LoopMode::Default && !sourceLoops)) StopAllRoutines();
  if (!m_source) return;
  if (isSfx)
    VAudioManager::instance()->StopSound(m_source.get());
  else
    VAudioManager::instance()->StopMusic(m_source.get());
}

bool VAudioEffectRandom::isLoop() const {
  if (loopMode != LoopMode::Default) return true;
  return m_source && m_source->loop();
}
