/*
 * Keeps posted calls until their time on an unscaled clock has come and a new frame has begun,
 * then runs them from Update.
 */
#include "platform/ads/MainLoopQueue.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/PersistentService.h"

MainLoopQueue* MainLoopQueue::Instance() { return PersistentService(m_instance, "MainLoopQueue"); }

void MainLoopQueue::Post(std::function<void()> call, float delaySeconds) {
  MainLoopQueue* q = Instance();
  q->m_entries.push_back(
      {q->m_clock + std::max(0.0f, delaySeconds), engine::Time::frameCount(), q->m_nextOrder++, std::move(call)});
}

void MainLoopQueue::Update() {
  m_clock += engine::Time::unscaledDeltaTime();
  const int frame = engine::Time::frameCount();
  std::vector<Entry> due, waiting;
  // A call posted without delay in frame 7 is already due by the clock; the frame test holds it
  // until frame 8.
  for (Entry& e : m_entries) (e.due <= m_clock && e.postedFrame < frame ? due : waiting).push_back(std::move(e));
  m_entries = std::move(waiting);
  // Equal times fall back on the posting number, since std::sort does not preserve the order of
  // equal elements.
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Taken out before running: a call may post more, which wait for a later frame.
  for (Entry& e : due) e.call();
}
