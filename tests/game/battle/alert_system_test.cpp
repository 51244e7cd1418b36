/*
 * Checks when the wave and boss alerts are raised. The fixture notes each alert as a letter, and
 * TickAt sets the battle's clock, ticks once and hands back only the letters of that tick.
 */
#include "game/battle/systems/alert_system.h"

#include "game/data/info/game_info.h"
#include "support/game_test.h"

using namespace Varrow;

namespace {

class AlertSystemTest : public GameTest {
 protected:
  AlertSystemTest() {
    alerts.OnWaveAlert.Subscribe([this] { raised += 'W'; });
    alerts.OnBossAlert.Subscribe([this] { raised += 'B'; });
  }

  std::string TickAt(float time) {
    GameInfo::surviveTimer = time;
    alerts.Tick(0);
    return std::exchange(raised, "");
  }

  AlertSystem alerts;
  std::string raised;
};

TEST_F(AlertSystemTest, WarnsOfOneWaveAFrameUntilALaterRowHasNoTime) {
  // A zero time is valid in the first row, but in a later one it ends the list, so the row at 30
  // stays silent even at 99.
  GameInfo::level.zoomCameras = {{.time = 0}, {.time = 10}, {.time = 20}, {.time = 0}, {.time = 30}};
  EXPECT_EQ(TickAt(0), "W");
  EXPECT_EQ(TickAt(9.9f), "");
  EXPECT_EQ(TickAt(99), "W");
  EXPECT_EQ(TickAt(99), "W");
  EXPECT_EQ(TickAt(99), "");
}

TEST_F(AlertSystemTest, WarnsOfEachBossGroupOnceAndOnlyAfterTheFightBefore) {
  GameInfo::boss.bossGroups.resize(2);
  GameInfo::boss.bossGroups[0].startTime = 120;
  GameInfo::boss.bossGroups[1].startTime = 122;
  // The alert leads the fight by 5 seconds: 120 - 5 = 115.
  EXPECT_EQ(TickAt(114.9f), "");
  EXPECT_EQ(TickAt(115), "B");
  GameInfo::boss.bossGroupHeadIndex = 1;
  // The second group is due from 117, yet stays silent until the reset.
  EXPECT_EQ(TickAt(120), "");
  alerts.ResetBossAlert();
  EXPECT_EQ(TickAt(120), "B");

  // Index 2 is past the last of the two groups.
  GameInfo::boss.bossGroupHeadIndex = 2;
  alerts.ResetBossAlert();
  EXPECT_EQ(TickAt(200), "");
}

}  // namespace
