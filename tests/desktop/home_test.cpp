/*
 * Checks that a home makes its folders, refuses a second holder while the first lives, and keeps a
 * device id of its own.
 */
#include "desktop/home.h"

#include "desktop/launch_error.h"
#include "support/engine_test.h"

namespace {

using DesktopHome = EngineTest;

TEST_F(DesktopHome, IsHeldByOneGameAtATimeAndKeepsItsDeviceId) {
  const std::filesystem::path folder = Scratch() / "new/home";
  std::string id;
  {
    const ::Home home(folder, 1);
    id = home.DeviceId();
    for (const char* part : {"data", "cache", "plugin"}) EXPECT_TRUE(is_directory(folder / part)) << part;
    EXPECT_THROW(::Home(folder, 1), LaunchError);
  }
  // The first home is gone by now, so the folder can be held again.
  EXPECT_EQ(::Home(folder, 2).DeviceId(), id);
  EXPECT_NE(::Home(Scratch() / "another", 2).DeviceId(), id);
}

}  // namespace
