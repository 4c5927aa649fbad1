/*
 * Each frame the save's two balances are compared with the counts last written, and a label is
 * rewritten when its count differs. The mask is made lazily: Show, Show2 and Hide all go through
 * HandleMask, which clones the fade's mask the first time it is needed and returns at once while
 * the clone is held. The navigation functions work on static members alone, so they need no bar in
 * the scene.
 */
#include "screens/frame/UtilUIUpdateAttribute.h"

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/input/VUIBlock.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

void UtilUIUpdateAttribute::SetNextScene(const std::string& scene) { m_nextScene = scene; }

void UtilUIUpdateAttribute::SetLastScene(const std::string& scene) { m_scenesHistory.push_back(scene); }

// Returns a copy, so the caller's string stays valid through later pushes and pops.
std::optional<std::string> UtilUIUpdateAttribute::GetLastScene() {
  if (m_scenesHistory.empty()) return std::nullopt;
  return m_scenesHistory.back();
}

std::string UtilUIUpdateAttribute::PopLastScene() {
  if (m_scenesHistory.empty()) return {};
  // The text is moved out before pop_back destroys the element that holds it.
  std::string top = std::move(m_scenesHistory.back());
  m_scenesHistory.pop_back();
  return top;
}

void UtilUIUpdateAttribute::ClearScene() { m_scenesHistory.clear(); }

void UtilUIUpdateAttribute::ResetNavigation() {
  m_scenesHistory.clear();
  m_nextScene.reset();
}

// GroupedNumber gets positive counts only. A negative balance keeps its sign here, so -5 shows as
// "-5", while CrystalText turns the same count into "0".
std::string UtilUIUpdateAttribute::MoneyText(int32_t money) {
  return money <= 0 ? std::to_string(money) : GroupedNumber(money);
}

std::string UtilUIUpdateAttribute::CrystalText(int32_t crystal) {
  return crystal <= 0 ? std::string("0") : GroupedNumber(crystal);
}

void UtilUIUpdateAttribute::Start() {
  // Different from any real count, so the first frame writes both labels.
  m_money = -10;
  m_crystal = -10;
}

void UtilUIUpdateAttribute::Update() {
  const DataSave& save = DataCenter::Save();
  if (m_money != save.GetMoney()) {
    // Stored before the label is written, because UpdateMoney formats m_money. It is stored even
    // if no label is found, so a failed write is not repeated until the balance changes again.
    m_money = save.GetMoney();
    UpdateMoney();
  }
  if (m_crystal != save.GetCrystal()) {
    // A balance change is news, not a fault: logged at info level so that error lines stay
    // the signal of something wrong.
    engine::Log::Info(std::to_string(save.GetCrystal()));
    m_crystal = save.GetCrystal();
    UpdateCrystal();
  }
}

bool UtilUIUpdateAttribute::WriteLabel(const char* path, const std::string& text, const char* noLabelMessage) {
  engine::Transform* t = transform().Find(path);
  // A missing object is passed over silently; one that exists but has no VUILabel is logged.
  if (!t) return false;
  auto* label = t->gameObject().GetComponent<VUILabel>();
  if (!label) {
    engine::Log::Info(noLabelMessage);
    return false;
  }
  label->SetText(text);
  return true;
}

void UtilUIUpdateAttribute::UpdateMoney() { WriteLabel("StatusBar/MoneyText", MoneyText(m_money), "No  mesh_text!"); }

void UtilUIUpdateAttribute::UpdateCrystal() {
  WriteLabel("StatusBar/CrystalText", CrystalText(m_crystal), "No mesh_text!");
}

void UtilUIUpdateAttribute::HandleMask() {
  if (Mask) return;
  engine::GameObject* root = engine::GameObject::Find("VUI");
  engine::Transform* fadeMask = root ? root->transform().Find("VUIControl/Fade/Mask") : nullptr;
  // Leaving here keeps Mask null, so the next Show, Show2 or Hide searches again.
  if (!fadeMask) return;
  engine::GameObject* clone = engine::Instantiate(fadeMask->gameObject());
  if (!clone) return;
  clone->SetLayer(fadeMask->gameObject().layer());
  // The copy stays where the fade's mask is on the screen; only its depth is the bar's.
  clone->transform().SetParent(&transform(), true);
  // Read after the reparenting, since a local position is relative to the new parent.
  glm::vec3 p = clone->transform().localPosition();
  p.z = kMaskDepth;
  clone->transform().SetLocalPosition(p);
  auto* block = clone->AddComponent<VUIBlock>();
  block->size = {16.0f, 16.0f};
  Mask = clone;
}

void UtilUIUpdateAttribute::ShowMaskAt(float z) {
  HandleMask();
  if (!Mask) return;
  // The depth is set on each call because Show and Show2 share one clone and may follow each
  // other.
  glm::vec3 p = Mask->transform().localPosition();
  p.z = z;
  Mask->transform().SetLocalPosition(p);
  SetActiveRecursively(*Mask, true);
  if (auto* sprite = Mask->GetComponent<VUIMeshSprite>()) {
    sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    sprite->UpdateMesh();
  }
}

void UtilUIUpdateAttribute::Show() { ShowMaskAt(kMaskDepth); }

void UtilUIUpdateAttribute::Show2() { ShowMaskAt(kMaskDepthFront); }

void UtilUIUpdateAttribute::Hide() {
  // A Hide before the first Show also makes the clone and then switches it off, so that it does
  // not stay up covering the menu.
  HandleMask();
  if (Mask) SetActiveRecursively(*Mask, false);
}

void UtilUIUpdateAttribute::Reflect(engine::TypeInfo<UtilUIUpdateAttribute>&) {}
