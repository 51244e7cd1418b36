#pragma once

#include <filesystem>
#include <vector>

// A late battle as a player meets it: a saved one resumed as the main menu resumes it, after its profile has been laid
// over the player's record, and played to its end by the driver's bot, popups and all (ten simulated minutes at
// most). Then its result is closed, and the menus come back.
struct LateBattle {
  std::vector<double> frameMs;  // every frame from the one that resumes it to the one that ends it
  std::vector<double> plainMs;  // those of them with no popup open before or after
  int mostEnemies = 0;          // alive at once
  bool won = false;
};

// `paced`: each frame takes at least its 1/60 s of the wall clock, as under a display, so that what is made ahead on
// other threads has the time it has on a device.
LateBattle PlayLateBattle(const std::filesystem::path& profile, bool paced);
