// The run's ground over a long run of the real dash1 world: buildings laid ahead of the
// player group by group in the stages' order and levels, the pools handing out in strict
// rotation without growing, and the background always behind the view.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "levels/dash/NextBack.h"
#include "tests/levels/dash/RunWorld.h"

namespace run_test {
namespace {

class RunStreamTest : public RunWorldTest {
 protected:
  // A long run in large frames: the stream lays at most one building a frame, still more
  // than the bot passes.
  RunStreamTest() : RunWorldTest(1.0 / 15.0) {}

  // The building ids of the tables are the pool's template indices: 0 is the board.
  static std::string TemplateName(int id) {
    if (id == 0) return "Board(Clone)";
    std::string n = std::to_string(id);
    return "Building" + std::string(n.size() < 2 ? "0" : "") + n + "(Clone)";
  }

  // Each background layer's two segments cover what the camera sees at their depth.
  void ExpectBackgroundCoversTheView() {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 eye = camera->transform().position();
    const float halfPerUnit =
        std::tan(camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f) * camera->aspect();
    for (NextBack* segment : engine::FindObjectsOfType<NextBack>()) {
      ASSERT_TRUE(segment->Friend);
      const float a = segment->transform().position().x;
      const float b = segment->Friend->transform().position().x;
      const float half = (segment->transform().position().z - eye.z) * halfPerUnit;
      ASSERT_NEAR(std::abs(a - b), segment->Length, 1e-3f) << segment->gameObject().name() << " left its friend";
      EXPECT_LE(std::min(a, b), eye.x - half) << segment->gameObject().name() << " at " << PlayerX();
      EXPECT_GE(std::max(a, b) + segment->Length, eye.x + half) << segment->gameObject().name() << " at " << PlayerX();
    }
  }
};

struct GroupStart {
  int id;
  int level;
  int triggerLevel;
  float triggerSpeed;
};

TEST_F(RunStreamTest, TheGroundStaysAheadForTwoThousandUnitsGroupByGroupInTheStagesOrder) {
  Load();
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  Play();
  FlyAbove(16.0f);

  const size_t pooled = Pools()->AllObjectList.size();
  const size_t objects = w->objects().size();
  const std::vector<BuildingGroupLevelData>& stages = Run()->buildingGroupLevelDatas;
  ASSERT_EQ(stages.size(), 8u);

  std::vector<GroupStart> starts;
  std::map<int, std::vector<const engine::GameObject*>> handedOut;  // by building id, in order
  int placed = 0;
  const float start = PlayerX();
  while (PlayerX() < start + 2000.0f) {
    const DesignerData::BuildingGroupData group = *Stream().currentBuildingGroupData;
    const int index = Stream().currentBuildingIndex;
    const glm::vec3 next = Stream().nextDashBuildingPosition;
    const DashBuilding* before = Stream().currentDashBuilding.get();

    Contral()->Velocity.x = 120.0f;  // the bot hurries; the stage triggers set it back each stage
    RunRight();
    ASSERT_FALSE(Property()->IsDead());
    ASSERT_GT(Stream().nextDashBuildingPosition.x, PlayerX() + ViewHalfWidth()) << "the ground ends in view";

    if (Stream().currentDashBuilding.get() != before) {
      ++placed;
      const engine::GameObject& building = Stream().currentDashBuilding->gameObject();
      const int id = group.BuildingIds[static_cast<size_t>(index)];
      EXPECT_EQ(building.name(), TemplateName(id));
      EXPECT_LT(glm::distance(building.transform().position(), next), 1e-3f);
      EXPECT_NEAR(building.transform().localEulerAngles().z, group.ZRotation[static_cast<size_t>(index)], 1e-3f);
      handedOut[id].push_back(&building);
    }
    if (Stream().currentBuildingIndex == 0 && index != 0) {
      const DesignerData::BuildingGroupData& now = *Stream().currentBuildingGroupData;
      engine::GameObject* trigger = GroupTriggerAt(Stream().nextDashBuildingPosition);
      ASSERT_NE(trigger, nullptr) << "no stage trigger where group " << now.Id << " begins";
      const auto* box = trigger->GetComponent<BuildingGroupBox>();
      starts.push_back({now.Id, now.level, box->LevelID, box->Speed});
    }
    if (placed % 20 == 0) ExpectBackgroundCoversTheView();
  }

  // The menu stages nothing (it streams its own groups only); from "Play" on the stages follow
  // in order, one per group, and the last one's list, level and speed stay once the table is
  // used up.
  ASSERT_GT(starts.size(), 20u);
  for (size_t j = 0; j < starts.size(); ++j) {
    const size_t entry = std::min<size_t>(j, stages.size() - 1);
    const int base = stages[entry].nextLevel;
    SCOPED_TRACE("group start " + std::to_string(j) + ": group " + std::to_string(starts[j].id));
    EXPECT_TRUE(starts[j].triggerLevel == base || starts[j].triggerLevel == base + 3);
    EXPECT_EQ(starts[j].level, starts[j].triggerLevel);
    EXPECT_EQ(starts[j].triggerSpeed, static_cast<float>(stages[entry].Speed));
    if (j > 0) {
      EXPECT_NE(starts[j].id, starts[j - 1].id);
    }
    if (j >= stages.size()) {
      EXPECT_EQ(starts[j].triggerLevel, starts[j - 1].triggerLevel);
    }
  }

  // Every template's copies come round in turn; nothing was made on the way (the effects
  // the scene warms up at its start are gone by now).
  const int copies = Pools()->cloneNumber[static_cast<size_t>(DashResourse::CloneNumber::Building)];
  for (const auto& [id, sequence] : handedOut)
    for (size_t k = static_cast<size_t>(copies); k < sequence.size(); ++k)
      EXPECT_EQ(sequence[k], sequence[k - static_cast<size_t>(copies)]) << "building " << id;
  EXPECT_EQ(Pools()->AllObjectList.size(), pooled);
  EXPECT_LE(w->objects().size(), objects) << "the run made objects";
}

}  // namespace
}  // namespace run_test
