// The goods a run uses up, for each combination of the saved slots that matters.
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "engine/testing/TestWorld.h"
#include "levels/dash/RunItems.h"

namespace {

// The defaulted equality lets one EXPECT_EQ compare all three slots at once.
struct Slots {
  int one, two, three;
  bool operator==(const Slots&) const = default;
};

struct Case {
  const char* what;
  Slots before, after;
  // The value ConsumeItem must return; it is true just in the case where slot 1 goes from 1002 to
  // 1008.
  bool gunChanged;
  // Ids whose durability must end at zero. An id in the loop below but not listed here must keep
  // its {1, 0, 0, 0}.
  std::vector<const char*> zeroed;
};

TEST(RunItems, UseUpTheOneRunGoodsOnly) {
  engine::testing::TestWorld w;
  for (const Case& c :
       {Case{"the one-run gun goes back to the standard one",
             {1002, 1003, 1006},
             {1008, 0, 1006},
             true,
             {"1002", "1003"}},
        Case{"an item in both slots leaves slot 2 only", {1008, 1003, 1003}, {1008, 0, 1003}, false, {"1003"}},
        Case{"an item in slot 3 only", {1007, 1005, 1004}, {1007, 1005, 0}, false, {"1004"}},
        Case{"lasting goods stay", {1007, 1001, 1006}, {1007, 1001, 1006}, false, {}}}) {
    // Reset comes before the save is fetched, so each case works on the current save and not on a
    // reference from the previous one.
    DataCenter::Reset();
    DataSave& save = DataCenter::Save();
    save.SetWeapon01ID(c.before.one);
    save.SetWeapon02ID(c.before.two);
    save.SetWeapon03ID(c.before.three);
    // Every id starts non-zero, so clearing one too many shows up as well as clearing one too few.
    for (const char* id : {"1001", "1002", "1003", "1004", "1005", "1006", "1007"}) save.SetWeaponDur(id, {1, 0, 0, 0});
    EXPECT_EQ(RunItems::ConsumeItem(save), c.gunChanged) << c.what;
    EXPECT_EQ((Slots{save.GetWeapon01ID(), save.GetWeapon02ID(), save.GetWeapon03ID()}), c.after) << c.what;
    for (const char* id : {"1001", "1002", "1003", "1004", "1005", "1006", "1007"}) {
      const bool zeroed = std::find_if(c.zeroed.begin(), c.zeroed.end(),
                                       [&](const char* z) { return std::string(z) == id; }) != c.zeroed.end();
      EXPECT_EQ(save.GetWeaponDur(id), zeroed ? glm::vec4(0.0f) : glm::vec4(1, 0, 0, 0)) << c.what << " " << id;
    }
  }
  DataCenter::Reset();
}

}  // namespace
