/*
 * Polls the player's hit points each frame against the amount shown last. A change redraws the
 * hearts, a fall also runs the hurt effects, and a change to zero or less runs the death step.
 * Start looks up the player's components, and without the property component Update does nothing.
 */
#include "screens/hud/UtilUILevelBloodBar.h"

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "levels/mission/JumpToLoading.h"
#include "screens/frame/ScreenTools.h"

void UtilUILevelBloodBar::Start() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  playerProperty = player ? player->GetComponent<PlayerProperty>() : nullptr;
  changeColor = player ? player->GetComponentInChildren<ChangeColor>() : nullptr;
  if (playerProperty) m_hp = static_cast<float>(playerProperty->CurrentHP);
  UpdateHeart();
}

void UtilUILevelBloodBar::OnEnable() {
  // Damage taken while the bar was disabled is adopted here, so the next Update sees no change and
  // plays no hurt or death effects for it.
  if (playerProperty) m_hp = static_cast<float>(playerProperty->CurrentHP);
  UpdateHeart();
}

void UtilUILevelBloodBar::Update() {
  if (!playerProperty) return;
  const int hp = playerProperty->CurrentHP;
  if (static_cast<float>(hp) == m_hp) return;
  // Must come before m_hp is overwritten, as it needs the old value: 3 to 2 hurts, 2 to 3 only
  // redraws.
  if (static_cast<float>(hp) < m_hp && changeColor) Hurt();
  m_hp = static_cast<float>(hp);
  UpdateHeart();
  // Reached only on a frame where the points changed, so staying at 0 does not repeat the death
  // step.
  if (hp <= 0) Die();
}

void UtilUILevelBloodBar::UpdateHeart() {
  // With m_hp at 2 and three hearts, hearts 0 and 1 show and heart 2 is hidden.
  for (size_t i = 0; i < HeartTexes.size(); ++i)
    if (HeartTexes[i]) HeartTexes[i]->gameObject().SetActive(static_cast<float>(i) < m_hp);
}

void UtilUILevelBloodBar::Hurt() {
  // Not tested here: Update calls Hurt only with changeColor set.
  changeColor->Open();
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV(kHurtSound);
  if (!m_onHitCover) return;
  SetActiveRecursively(*m_onHitCover, true);
  if (auto* clips = m_onHitCover->GetComponent<engine::Animation>()) clips->Play();
}

void UtilUILevelBloodBar::Die() {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) {
    // The fatal hit may have started the hurt voice earlier in the same Update, so it is stopped
    // before the death voice plays.
    relay->StopAudio_KRV(kHurtSound);
    relay->PlayAudio_KRV(kDeathSound);
  }
  // A trigger already counting down (a level passed just before) goes on as it is.
  if (auto* levelEnd = engine::FindObjectOfType<JumpToLoading>(); levelEnd && !levelEnd->isActive)
    levelEnd->isActive = true;
}

void UtilUILevelBloodBar::Reflect(engine::TypeInfo<UtilUILevelBloodBar>& t) {
  t.Field("m_onHitCover", &UtilUILevelBloodBar::m_onHitCover, "hit flash over the screen, with a clip player")
      .Field("m_hp", &UtilUILevelBloodBar::m_hp, "hit points shown last")
      .Field("m_vg", &UtilUILevelBloodBar::m_vg, "not read")
      .Field("HeartTexes", &UtilUILevelBloodBar::HeartTexes, "one heart per hit point, in order");
}
