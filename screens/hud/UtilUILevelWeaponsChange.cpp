/*
 * Picks a mini icon for the gun in the save's slot 1, keeps the two slot buttons and the icon in
 * line with m_currentIndex, and refreshes the ammo text from the gun the player holds. The ammo
 * text follows the player's controller while the buttons and icon follow m_currentIndex; nothing
 * here makes one follow the other.
 */
#include "screens/hud/UtilUILevelWeaponsChange.h"

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"

namespace {

// Update returns early on three frames and refreshes the ammo text on the fourth.
constexpr int32_t kRefreshFrames = 4;

// Two gun ids have an icon of their own; any other id gets the default one, so the result is never
// null.
const char* MiniIconOf(int slotOneGun) {
  switch (slotOneGun) {
    case 1007:
      return "icon_gun_rifle_4mini";
    case 1002:
      return "icon_gun_smg_2mini";
    default:
      return "icon_gun_smg_3mini";
  }
}

void ShowIcon(VUIMeshSprite* icon, const std::string& frame) {
  if (!icon) return;
  icon->frameName = frame;
  icon->UpdateMesh();
}

}  // namespace

// Only slot 1's name is taken from the save; slot 2's keeps the value the member already holds.
void UtilUILevelWeaponsChange::Awake() { m_weapon01IconName = MiniIconOf(DataCenter::Save().GetWeapon01ID()); }

void UtilUILevelWeaponsChange::Start() {
  if (m_weapon01Btn) m_weapon01Btn->SetSelected(true);
  if (m_weapon02Btn) m_weapon02Btn->SetSelected(false);
  ShowIcon(m_weaponIcon.get(), m_weapon01IconName);
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  playerProperty = player ? player->GetComponent<PlayerProperty>() : nullptr;
}

void UtilUILevelWeaponsChange::Update() {
  if (++m_count < kRefreshFrames) return;
  // Reset before the checks, so while the player or label is missing the next try comes four
  // frames later, not on the next frame.
  m_count = 0;
  if (!GameMain::CurrentPlayer || !playerProperty || !playerProperty->playerContral || !m_weaponAmmoText) return;
  // A negative value would become huge in this cast and be turned away by the size check that
  // follows.
  const auto slot = static_cast<size_t>(playerProperty->playerContral->CurrnetGun());
  if (slot >= playerProperty->emitters.size() || !playerProperty->emitters[slot]) return;
  const BulletEmitter& gun = *playerProperty->emitters[slot];
  // With 12 cartridges left of 30 the label reads "12/30".
  m_weaponAmmoText->SetText(std::to_string(gun.currentAmmo) + "/" + std::to_string(gun.maxAmmo));
}

void UtilUILevelWeaponsChange::ChangeWeapon() {
  // 1 becomes 2 and any other value becomes 1, so an index outside the two slots also lands on a
  // valid one.
  m_currentIndex = m_currentIndex == 1 ? 2 : 1;
  engine::Log::Info("ChangeWeapon");
  ShowSlot();
}

// Leaves m_currentIndex alone and shows its slot again, so repeated calls give the same result,
// unlike ChangeWeapon.
void UtilUILevelWeaponsChange::ChangeWeapon2() {
  engine::Log::Info("ChangeWeapon2");
  ShowSlot();
}

void UtilUILevelWeaponsChange::ShowSlot() {
  // Any index but 2 counts as slot 1, so the two buttons get opposite states and are never both
  // selected.
  const bool second = m_currentIndex == 2;
  if (m_weapon01Btn) m_weapon01Btn->SetSelected(!second);
  if (m_weapon02Btn) m_weapon02Btn->SetSelected(second);
  ShowIcon(m_weaponIcon.get(), second ? m_weapon02IconName : m_weapon01IconName);
}

// The two messages registered at the end make the slot changes callable by name, so those strings
// must stay in step with whatever sends them.
void UtilUILevelWeaponsChange::Reflect(engine::TypeInfo<UtilUILevelWeaponsChange>& t) {
  t.Field("m_weapon01Btn", &UtilUILevelWeaponsChange::m_weapon01Btn, "gun slot 1's button")
      .Field("m_weapon02Btn", &UtilUILevelWeaponsChange::m_weapon02Btn, "gun slot 2's button")
      .Field("m_weaponAmmoText", &UtilUILevelWeaponsChange::m_weaponAmmoText, "cartridges left / magazine")
      .Field("m_weaponIcon", &UtilUILevelWeaponsChange::m_weaponIcon, "the shown slot gun's mini icon")
      .Field("m_currentIndex", &UtilUILevelWeaponsChange::m_currentIndex, "the slot shown, 1 or 2")
      .Field("m_count", &UtilUILevelWeaponsChange::m_count, "frames since the counter was refreshed")
      .Field("m_weapon01IconName", &UtilUILevelWeaponsChange::m_weapon01IconName, "slot 1's mini icon, from the save")
      .Field("m_weapon02IconName", &UtilUILevelWeaponsChange::m_weapon02IconName, "slot 2's mini icon")
      .Message("ChangeWeapon", &UtilUILevelWeaponsChange::ChangeWeapon)
      .Message("ChangeWeapon2", &UtilUILevelWeaponsChange::ChangeWeapon2);
}
