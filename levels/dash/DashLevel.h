#pragma once
// The endless run's state set over the building stream: the menu state streams the menu's
// groups behind the run's menu, the run state the groups of the current stage, and the
// speed-up state ramps the player's run speed. Each state owns the group list it hands to
// the stream; the states also choose the level of the next stage.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/DesignerData.h"
#include "engine/scene/Object.h"
#include "levels/dash/DashLevelFSM.h"

class BuildingMaker;
class PlayerContral;

class DashLevel : public DashLevelFSM {
 public:
  enum class DashLevelState { MenuState = 0, Speed = 1, Level = 2 };
  using GroupList = std::vector<DesignerData::BuildingGroupData>;

  class DashState : public DashLevelFSM::State {
   public:
    explicit DashState(BuildingMaker& maker) : buildingMaker(&maker) {}

    // The groups of these ids, in their order; an id the table lacks is logged and left out.
    void RegisterGroupList(const std::vector<int32_t>& ids);
    // Chooses the level (the given one or three above it, even chances) and keeps its groups.
    void RegisterLevelGroupList(int32_t level);
    // Chooses the level the same way and stages its groups as the stream's next list.
    void SetNextLevelGroupList(int32_t level);
    // The stream's current group becomes the group of that id.
    void SetCurrentGroup(int32_t id);

    BuildingMaker* buildingMaker;
    GroupList StateGroupList;
    int32_t level = 0;

   protected:
    // The list becomes the stream's current list; a group starts only when none is in progress.
    void HandOver();
    void AdvanceStream();

   private:
    // The level's groups in table order; none (logged) for a level the table lacks.
    GroupList ChooseLevel(int32_t base);
  };

  class MenuState : public DashState {
   public:
    explicit MenuState(BuildingMaker& maker) : DashState(maker) {}
    MenuState(BuildingMaker& maker, const std::vector<int32_t>& ids) : DashState(maker) { RegisterGroupList(ids); }
    void OnEnter() override { HandOver(); }
    void OnUpdate(float) override { AdvanceStream(); }
  };

  class LevelDashState : public DashState {
   public:
    explicit LevelDashState(BuildingMaker& maker) : DashState(maker) {}
    void OnEnter() override { HandOver(); }
    void OnUpdate(float) override { AdvanceStream(); }
  };

  // Ramps the player's run speed to targetSpeed over `time` seconds, then returns to the
  // state that was current before it.
  class SpeedUPState : public DashState {
   public:
    SpeedUPState(DashLevel& owner, BuildingMaker& maker) : DashState(maker), m_owner(&owner) {}
    SpeedUPState(DashLevel& owner, BuildingMaker& maker, float target, float seconds)
        : DashState(maker), targetSpeed(target), time(seconds), m_owner(&owner) {}
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    DashState* nextState = nullptr;
    float targetSpeed = 12.0f;
    float speed = 0.0f;
    float time = 5.0f;
    engine::Ref<PlayerContral> playerContral;

   private:
    DashLevel* m_owner;
  };

  static constexpr float kRampTargetSpeed = 12.0f;
  static constexpr float kRampSeconds = 5.0f;

  explicit DashLevel(BuildingMaker& maker);
  ~DashLevel() override;
  DashLevel(const DashLevel&) = delete;
  DashLevel& operator=(const DashLevel&) = delete;

  // 2 the run state, 1 the speed-up state, 0 the menu state, anything else a state that does nothing.
  void SetState(int32_t state);
  void Update(float deltaTime) { UpdateFSM(deltaTime); }
  // "MenuState", "SpeedUPState", "LevelDashState", or "State" for any other.
  std::string NameOf(const State* state) const;

  MenuState menuState;
  SpeedUPState speedUPState;
  LevelDashState levelDashState;

 private:
  State m_idle;
};
