#pragma once

#include "support/engine_test.h"

// Base of tests on the shipped assets, with every class of the game registered. Nothing runs until Boot.
class GameTest : public EngineTest {
 protected:
  GameTest();

  // Starts the game as a shell does, and runs frames until its loader has finished.
  void Boot();
};
