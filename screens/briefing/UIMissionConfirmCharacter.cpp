// The briefing's character panel: the preview model on the stage, the name and the level,
// experience, hit-point and speed bars, slid out and in around each refill.
#include <optional>
#include <vector>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/briefing/CharacterBars.h"
#include "screens/briefing/UIMissionConfirm.h"
#include "soldier/weapons/GunModel.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

// The trailing slash lets each bar's name be appended directly, as in kBars + "HpBar".
constexpr const char* kBars = "VUIControl/CharacterDetails/Content/Content/";

// A character's table rows and its level, or nothing (logged) when the data lacks them.
struct CharacterRows {
  // Borrowed from the data tables, not owned. RowsOf hands out a CharacterRows only after it has
  // found both this pointer and its NData set, so the bar methods follow them without another
  // check.
  const CharacterInfo_KRV* info = nullptr;
  int lv = 1;
  int exp = 0;
};

// The lookup can fail in four places: no saved record, no map entry, an empty entry, or an entry
// without its per-level tables. One log line covers them, and the caller then leaves its bar as it
// was.
std::optional<CharacterRows> RowsOf(int index) {
  const DataConf& conf = DataCenter::Conf();
  const CharacterEquipInfo* record = DataCenter::Save().GetCharacterEquipInfo(index);
  const auto* info = conf.m_characterInfoMap.Find(index);
  if (!record || !info || !*info || !(*info)->NData) {
    engine::Log::Error("MissionConfirm: no record or table rows for character " + std::to_string(index));
    return std::nullopt;
  }
  return CharacterRows{info->get(), record->lv, record->exp};
}

// The level's entry of a per-level array; nothing (logged) when the table is too short.
template <class T>
std::optional<T> AtLevel(const std::vector<T>& values, int lv, const char* what) {
  // Levels count from 1, so level 1 reads values[0] and a table of 30 entries serves levels 1 to
  // 30. The lower test matters for level 0: it would pass the size test and then index with -1.
  if (lv < 1 || static_cast<size_t>(lv) > values.size()) {
    engine::Log::Error(std::string("MissionConfirm: the character table has no ") + what + " for level " +
                       std::to_string(lv));
    return std::nullopt;
  }
  return values[static_cast<size_t>(lv - 1)];
}

}  // namespace

// Slides the panel out, refills it while it is out of view, then slides it in. When an open
// equipment list has already hidden the panel, the first slide and its wait are skipped. The name
// and bars follow `index`, but ShowCharactorInfo builds the model of m_charactorIndex, so the
// caller has to pass the current index for the two to match.
engine::Routine UIMissionConfirm::UpdateCharacterInfo(int index) {
  if (m_charactorInfoShow) {
    HideCharactorInfo();
    // Cleared before the wait, so that code running during the slide already sees the panel as
    // hidden.
    m_charactorInfoShow = false;
    co_await engine::WaitForSeconds(kSlideTime);
  }
  if (engine::GameObject* name = FindUI("VUIControl/Name/NameText"))
    if (auto* label = name->GetComponent<VUILabel>())
      if (const CharacterEquipInfo* record = Record(index)) label->SetText(record->name);
  UpdateLvBar(index);
  UpdateHpBar(index);
  UpdateSpeedBar(index);
  ShowCharactorInfo();
  m_charactorInfoShow = true;
  co_await engine::WaitForSeconds(kSlideTime);
  co_await engine::NextFrame{};
}

// Plays the slide-in clips and rebuilds the preview model. It leaves m_charactorInfoShow alone;
// callers set the flag themselves, and the same holds for HideCharactorInfo.
void UIMissionConfirm::ShowCharactorInfo() {
  PlayClip(FindUI("VUIControl/Name"), "NameInAnim");
  if (m_charactorUIShow)
    if (engine::Transform* camera = m_charactorUIShow->transform().Find("Camera"))
      PlayClip(&camera->gameObject(), "CharactorUIShowCameraAnim");
  // The old model has to go first: CreatePlayerModel overwrites m_player, and DeletePlayerModel
  // can only reach a model through it.
  DeletePlayerModel();
  CreatePlayerModel(m_charactorIndex);
  PlayClip(FindUI("VUIControl/CharacterDetails"), "CharacterDetailsIn");
}

// Only the out clips play here. The model stays on the stage until the next ShowCharactorInfo
// replaces it.
void UIMissionConfirm::HideCharactorInfo() {
  PlayClip(FindUI("VUIControl/Name"), "NameAnim");
  if (m_charactorUIShow)
    if (engine::Transform* camera = m_charactorUIShow->transform().Find("Camera"))
      PlayClip(&camera->gameObject(), "CharactorUIShowCameraAnimOut");
  PlayClip(FindUI("VUIControl/CharacterDetails"), "CharacterDetailsOut");
}

void UIMissionConfirm::DeletePlayerModel() {
  if (m_player) engine::World::Current().Destroy(&m_player->gameObject());
  m_player = nullptr;
}

// A failed creation leaves m_player null and returns early, because FitWeaponModel uses m_player
// without testing it.
void UIMissionConfirm::CreatePlayerModel(int charactorIndex) {
  m_player = character_model::Create(CharaterObjects, charactorIndex, m_charactorUIShow.get());
  if (!m_player) return;
  if (const CharacterEquipInfo* record = Record(charactorIndex)) FitWeaponModel(record->weapon01);
}

// Uses the model's first gun object as a mount: the weapon's own model takes its position,
// rotation and parent, and the mount's renderers are switched off. The new model becomes a sibling
// of the mount, not its child. If the weapon or its prefab is not found, the mount is hidden all
// the same.
void UIMissionConfirm::FitWeaponModel(const std::string& weapon) {
  if (m_player->GUNObject.empty() || !m_player->GUNObject[0]) {
    engine::Log::Error("MissionConfirm: the preview model has no first gun object");
    return;
  }
  engine::GameObject& gun = *m_player->GUNObject[0];
  DisableRenderers<engine::SkinnedMeshRenderer>(gun);
  const WeaponInfo_KRV* entry = DataCenter::Conf().GetWeaponInfoByName(weapon);
  if (entry && entry->DWeapons) {
    const std::string path = GunModelPath(entry->DWeapons->Model);
    if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) {
      const glm::vec3 position = gun.transform().position();
      const glm::quat rotation = gun.transform().rotation();
      engine::World::Current().Instantiate(*prefab, &position, &rotation, gun.transform().parent());
    } else {
      engine::Log::Error("MissionConfirm: no gun model \"" + path + "\" for " + weapon);
    }
  }
  // Every renderer, not only particles: the template gun's muzzle flash is a mesh, which the
  // controller's gun switch would otherwise show with the gun object.
  DisableRenderers<engine::Renderer>(gun);
}

// The bar shows progress within the current level: experience divided by the need listed for that
// level. With 150 of 600 at level 3, the bar gets a quarter of its full width and the labels read
// "LV.3" and "150 /600".
void UIMissionConfirm::UpdateLvBar(int index) {
  engine::GameObject* bar = FindUI(std::string(kBars) + "ExpBar");
  const std::optional<CharacterRows> rows = RowsOf(index);
  if (!bar || !rows) return;
  const std::optional<int> need = AtLevel(rows->info->NData->levelNeedExp, rows->lv, "experience need");
  if (!need) return;
  const float fraction = static_cast<float>(rows->exp) / static_cast<float>(*need);
  // The briefing's level bar never shows its right cap, and its clip object goes off.
  character_bars::SetWidth(*bar, character_bars::FullWidth(*bar) * fraction, character_bars::kNoRightCap, true);
  auto label = [&](const char* child, const std::string& text) {
    if (engine::Transform* t = bar->transform().Find(child))
      if (auto* l = t->gameObject().GetComponent<VUILabel>()) l->SetText(text);
  };
  label("LevelText", "LV." + std::to_string(rows->lv));
  label("ExpText", std::to_string(rows->exp) + " /" + std::to_string(*need));
}

// The width is measured against the fixed kFullHp, not against the character's own maximum, so
// characters can be compared: 6864 hit points fill half the bar.
void UIMissionConfirm::UpdateHpBar(int index) {
  engine::GameObject* bar = FindUI(std::string(kBars) + "HpBar");
  const std::optional<CharacterRows> rows = RowsOf(index);
  if (!bar || !rows) return;
  const std::optional<int> hp = AtLevel(rows->info->NData->Hp, rows->lv, "hit points");
  if (!hp) return;
  character_bars::SetWidth(*bar, character_bars::FullWidth(*bar) * (static_cast<float>(*hp) / kFullHp), kRightCapFrom);
}

// Speed comes from the designer row and does not depend on the level; a speed of 5 fills half the
// bar.
void UIMissionConfirm::UpdateSpeedBar(int index) {
  engine::GameObject* bar = FindUI(std::string(kBars) + "SpeedBar");
  const std::optional<CharacterRows> rows = RowsOf(index);
  if (!bar || !rows) return;
  character_bars::SetWidth(*bar, character_bars::FullWidth(*bar) * (rows->info->DData.MoveSpeed / kFullSpeed),
                           kRightCapFrom);
}
