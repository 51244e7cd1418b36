#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

class FakePhone;

// Base of tests that run the engine. Every test has a process of its own, so process-wide state starts fresh.
// Time is simulated, the random source is seeded, and an error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);  // of 1/60 s each
  void RunSeconds(double seconds);

  // The longest that a test waits for the rasters being made ahead before it fails, in seconds of real time.
  static constexpr double kLongestRasterWait = 60;
  // Waits for every raster being made ahead, failing the test when they are not made within the wait above, and takes
  // in those made as a drawn frame would.
  static void TakeRastersMadeAhead();
  // Runs and draws (dry) frames. After each, the rasters it left to be made ahead are waited for and taken in, as if
  // the threads that make them kept up with the frames however loaded the machine is. Answers the rasters that the
  // frames made themselves.
  int DrawFrames(int count = 1);
  // Draws frames so until one leaves nothing to be made ahead. Throws when they go on asking for more after 600.
  void DrawUntilRasterisedAhead();

  // Adds a file, such as "Enemies/blob.json", to the test's own resource folder.
  void WriteAsset(const std::string& file, std::string_view content);
  // Puts a folder of the checkout, such as "assets", under the test's own.
  void UseAssets(const std::string& folder);
  // Clones a template written in place.
  Ref<Node> Spawn(std::string_view templateJson, Ref<Node> parent = nullptr);

  // The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors();
  // Every line logged so far, of any kind.
  std::vector<std::string> Logged();

  static std::filesystem::path Checkout();
  const std::filesystem::path& Scratch() const { return scratch; }  // an empty folder, removed after the test
  std::filesystem::path Home() const;    // the game's, already open: "data/", "cache/" and "settings.json"
  FakePhone& Phone() { return *phone; }  // include "support/fake_phone.h" to use it

 private:
  std::filesystem::path OwnAssets() const;
  void Remount();

  std::filesystem::path scratch;
  std::shared_ptr<FakePhone> phone;
  std::vector<std::string> assetFolders;
  std::mutex logMutex;
  std::vector<std::string> errors;
  std::vector<std::string> lines;
  Log::ListenerId listener;
  int spawned = 0;
};
