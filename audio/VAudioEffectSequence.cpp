/*
 * Steps through a clip list, one clip per trigger that the limits accept. Trigger picks the index,
 * hands the clip to the manager as sound or music and then tells the limits. Update measures the
 * pause since the last trigger and raises a flag, which the next Trigger uses up to return to the
 * first clip.
 */
#include "audio/VAudioEffectSequence.h"

#include <algorithm>

#include "audio/VAudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void VAudioEffectSequence::Awake() {
  for (IVAudioLimit* limit : GetComponents<IVAudioLimit>()) m_audioLimits.emplace_back(limit);
  m_source = AudioSourcePort::On(gameObject());
  if (m_source) m_volumBase = m_source->volume();
}

void VAudioEffectSequence::Update() {
  if (!m_isTimeout && engine::Time::realtimeSinceStartup() - m_triggerTime > deltaTime) m_isTimeout = true;
}

void VAudioEffectSequence::OnDestroy() {
  // Checked first because Stop would otherwise create a manager through instance().
  if (VAudioManager::checkInstance()) Stop();
}

void VAudioEffectSequence::Trigger() {
  if (audioClips.empty()) return;
  for (auto& limit : m_audioLimits)
    if (limit && !limit->isCanPlay()) return;
  const int last = static_cast<int>(audioClips.size()) - 1;
  // With three clips, triggers in quick succession give 0, 1, 2, 2.
  int index = std::min(m_lastPlayIndex + 1, last);
  // A negative deltaTime skips this block, so the timeout flag is ignored.
  if (deltaTime >= 0.0f) {
    if (m_isTimeout) index = 0;
    m_isTimeout = false;
    m_triggerTime = engine::Time::realtimeSinceStartup();
  }
  // Stored before the clip is checked, so a null entry uses up its turn instead of blocking the
  // sequence.
  m_lastPlayIndex = index;
  const std::shared_ptr<engine::AudioClip> clip = audioClips[static_cast<size_t>(index)];
  if (!clip) return;
  if (!m_source) {
    engine::Log::Error("VAudioEffectSequence: '" + gameObject().name() + "' has no audio source to play through");
    return;
  }
  // The manager scales whatever volume the source has, so start each play from the base.
  m_source->SetVolume(m_volumBase);
  VAudioManager* manager = VAudioManager::instance();
  if (isSfx)
    manager->PlaySound(m_source.get(), clip, m_source->loop(), false);
  else
    manager->PlayMusic(m_source.get(), clip, m_source->loop(), false);
  SendTriggerEvent(clip);
}

void VAudioEffectSequence::SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip) {
  for (auto& limit : m_audioLimits)
    if (limit) limit->OnAudioTrigger(clip);
}

void VAudioEffectSequence::Stop() {
  if (!m_source) return;
  if (isSfx)
    VAudioManager::instance()->StopSound(m_source.get());
  else
    VAudioManager::instance()->StopMusic(m_source.get());
}
