#pragma once

#include <string>
#include <string_view>

#include "game/data/game_feature.h"
#include "support/game_test.h"

// Base of tests on the running menus, on a screen of 720 x 1280.
class MenuTest : public GameTest {
 protected:
  MenuTest();

  // Boots a player who has fought before and has no unlock or tutorial due, and runs until the main menu is at rest.
  void BootToMenu();
  // Unlocks the feature without its popup or its tutorial.
  static void UnlockQuietly(Varrow::GameFeature feature);

  // The class of the top popup, or else of the screen.
  static std::string Top();
  void Await(std::string_view className, double seconds = 10);  // throws when it does not come on top
  // By the end of the object's path, through the hit test. Throws when it stays out of reach.
  void Tap(std::string_view path);
  void PressBack();
};
