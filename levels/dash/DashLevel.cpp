/*
 * Decides which building groups the run draws from and drives BuildingMaker through a state
 * machine. A state collects a list by group ids or by level, HandOver passes it to the maker, and
 * AdvanceStream lets the maker lay the next building. SpeedUPState borrows the list of the state
 * before it, ramps up the player's speed while the ground goes on, and then switches back to that
 * state.
 */
#include "levels/dash/DashLevel.h"

#include <stdexcept>
#include <string>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/dash/BuildingMaker.h"
#include "soldier/controller/PlayerContral.h"

void DashLevel::DashState::RegisterGroupList(const std::vector<int32_t>& ids) {
  GroupList groups;
  groups.reserve(ids.size());
  const DataConf& conf = DataCenter::Conf();
  // An unknown id is skipped and the rest still count. An id given twice is entered twice, which
  // makes its group more likely to be drawn.
  for (int32_t id : ids) {
    try {
      groups.push_back(conf.GetBuildingGroup(id));
    } catch (const std::out_of_range&) {
      engine::Log::Error("BuildingGroupData has no group " + std::to_string(id) + "; it is left out of the run");
    }
  }
  StateGroupList = std::move(groups);
}

DashLevel::GroupList DashLevel::DashState::ChooseLevel(int32_t base) {
  // The draw gives 0 or 1, so base 1 leads to level 1 or level 4.
  level = base + 3 * engine::Random::Range(0, 2);
  try {
    return DataCenter::Conf().GetLevelBuildingGroups(level);
  } catch (const std::out_of_range&) {
    engine::Log::Error("BuildingGroupData has no group of level " + std::to_string(level));
    return {};
  }
}

void DashLevel::DashState::RegisterLevelGroupList(int32_t base) { StateGroupList = ChooseLevel(base); }

void DashLevel::DashState::SetNextLevelGroupList(int32_t base) {
  // The list goes straight to the maker, which takes it up when its current group ends; the
  // state's own StateGroupList stays as it was.
  GroupList groups = ChooseLevel(base);
  // A level without groups stages nothing: the stream goes on with the list it has.
  if (!groups.empty()) buildingMaker->NextStateGroupList = std::move(groups);
}

void DashLevel::DashState::SetCurrentGroup(int32_t id) {
  try {
    // An unknown id throws before the assignment, so the group in progress stays.
    buildingMaker->currentBuildingGroupData = DataCenter::Conf().GetBuildingGroup(id);
  } catch (const std::out_of_range&) {
    engine::Log::Error("BuildingGroupData has no group " + std::to_string(id));
  }
}

void DashLevel::DashState::HandOver() {
  // The list is copied, so the state keeps its own for SpeedUPState to borrow.
  buildingMaker->StateGroupList = StateGroupList;
  buildingMaker->Refresh();
}

void DashLevel::DashState::AdvanceStream() { buildingMaker->Update(); }

void DashLevel::SpeedUPState::OnEnter() {
  nextState = dynamic_cast<DashState*>(DashLevelFSM::GetPeState());
  const GroupList groups = nextState ? nextState->StateGroupList : GroupList{};
  engine::Log::Info("SpeedUPState: " + std::to_string(groups.size()) + " building groups");
  buildingMaker->StateGroupList = groups;
  buildingMaker->Refresh();
  playerContral = GameMain::CurrentPlayer ? GameMain::CurrentPlayer->GetComponent<PlayerContral>() : nullptr;
  speed = playerContral ? playerContral->Velocity.x : 0.0f;
}

void DashLevel::SpeedUPState::OnUpdate(float deltaTime) {
  AdvanceStream();
  if (!playerContral) return;
  float& run = playerContral->Velocity.x;
  // The ramp ends once the speed is more than 0.01 past the target, and the excess is cut off:
  // with a target of 20, 20.3 becomes 20.
  if (run - targetSpeed > 0.01f) {
    run = targetSpeed;
    engine::Log::Info("SpeedUPState: back to " + m_owner->NameOf(nextState));
    m_owner->SwitchFSM(nextState);
    return;
  }
  // The step uses the speed at entry, not the current one, which keeps the ramp even: from 10 to
  // 20 in 2 seconds it adds 5 per second throughout.
  run += deltaTime / time * (targetSpeed - speed);
}

DashLevel::DashLevel(BuildingMaker& maker)
    : menuState(maker), speedUPState(*this, maker, kRampTargetSpeed, kRampSeconds), levelDashState(maker) {}

DashLevel::~DashLevel() {
  // The states end with this object, so the machine must drop their addresses first or it would be
  // left with dangling pointers.
  Forget(&menuState);
  Forget(&speedUPState);
  Forget(&levelDashState);
  Forget(&m_idle);
}

void DashLevel::SetState(int32_t state) {
  switch (state) {
    case static_cast<int32_t>(DashLevelState::Level):
      SwitchFSM(&levelDashState);
      break;
    case static_cast<int32_t>(DashLevelState::Speed):
      SwitchFSM(&speedUPState);
      break;
    case static_cast<int32_t>(DashLevelState::MenuState):
      SwitchFSM(&menuState);
      break;
    default:
      SwitchFSM(&m_idle);
      break;
  }
}

std::string DashLevel::NameOf(const State* state) const {
  // States are told apart by address, and a null pointer is accepted too: it gives "State", as the
  // idle state does.
  if (state == &menuState) return "MenuState";
  if (state == &speedUPState) return "SpeedUPState";
  if (state == &levelDashState) return "LevelDashState";
  return "State";
}
