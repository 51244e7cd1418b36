/*
 * Registers the game's types and the shipped assets before a test begins, then on Boot steps
 * frames until the loader reports completion or 3600 rounds have passed.
 */
#include "support/game_test.h"

#include "game/boot.h"
#include "game/framework/runtime/loader.h"

namespace {

constexpr int kMostLoadingFrames = 60 * 60;

}  // namespace

GameTest::GameTest() {
  Boot::RegisterTypes();
  UseAssets("assets");
}

void GameTest::Boot() {
  Boot::Start();
  // Shared with the handler, so a completion reported after this function has ended still writes
  // to a live flag.
  const auto loaded = std::make_shared<bool>(false);
  Quorvel::Loader::OnLoadCompleted().Subscribe([loaded] { *loaded = true; });
  for (int frames = 0; !*loaded; ++frames) {
    if (frames == kMostLoadingFrames) throw std::runtime_error("The loader never finished");
    RunFrames();
  }
}
