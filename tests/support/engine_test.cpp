/*
 * Gives each test an engine with its own folders, a simulated clock, a fake phone and a fixed
 * random seed. The constructor listens to the log before it sets up the rest, so errors from the
 * set-up count too, and the destructor fails the test over those that TakeErrors did not collect.
 * Between the two, time moves only when a test runs frames.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/runtime/application.h"
#include "support/fake_phone.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;

fs::path MakeScratchFolder() {
  // mkdtemp writes the unique name over the X's in place, so it needs a string that can be
  // changed.
  std::string pattern = fs::temp_directory_path() / "varrow-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  return pattern;
}

}  // namespace

EngineTest::EngineTest() : scratch(MakeScratchFolder()) {
  listener = Log::Listen([this](const Log::Entry& entry) {
    // Guards both lists, as log lines can come from other threads. Any kind but Log and Warning
    // counts as an error.
    const std::lock_guard lock(logMutex);
    lines.emplace_back(entry.text);
    if (entry.kind != LogKind::Log && entry.kind != LogKind::Warning) errors.emplace_back(entry.text);
  });
  Random::Seed(1);
  // Real time is read from simulated time as well, so it stands still between frames.
  Time::SetRealClock(Time::UnscaledNow);
  phone = FakePhone::Install(Home());
  Application::RegisterEngineTypes();
}

EngineTest::~EngineTest() {
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors were logged that the test did not take";
  Log::StopListening(listener);
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  fs::remove_all(OwnAssets(), ignored);
  fs::remove_all(Home(), ignored);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Application::RunFrame(kFrame);
}

// Rounded, not cut off: a quotient a hair under 6 would otherwise lose a frame.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::TakeRastersMadeAhead() {
  if (!Sprite::AwaitRastersMadeAhead(kLongestRasterWait)) {
    ADD_FAILURE() << "the rasters being made ahead were not made within " << kLongestRasterWait << " s";
  }
  Sprite::TakeRastersMadeAhead();
}

int EngineTest::DrawFrames(int count) {
  const int before = Sprite::Rasters().madeWhenDrawn;
  for (int frame = 0; frame < count; ++frame) {
    RunFrames();
    Graphics::DrawFrameDry();
    TakeRastersMadeAhead();
  }
  return Sprite::Rasters().madeWhenDrawn - before;
}

void EngineTest::DrawUntilRasterisedAhead() {
  constexpr int kMostFrames = 600;
  // Clears what earlier frames asked for, so that the question in the loop concerns only the frame
  // just drawn.
  TakeRastersMadeAhead();
  for (int frame = 0;; ++frame) {
    if (frame == kMostFrames) {
      throw std::runtime_error(fmt::format("{} frames on, the drawings still ask for rasters to be made ahead", frame));
    }
    RunFrames();
    Graphics::DrawFrameDry();
    if (!Sprite::RasterisingAhead()) return;
    TakeRastersMadeAhead();
  }
}

void EngineTest::WriteAsset(const std::string& file, std::string_view content) {
  fs::create_directories((OwnAssets() / file).parent_path());
  std::ofstream(OwnAssets() / file, std::ios::binary) << content;
  Remount();
}

void EngineTest::UseAssets(const std::string& folder) {
  assetFolders.push_back(Checkout() / folder);
  Remount();
}

Ref<Node> EngineTest::Spawn(std::string_view templateJson, Ref<Node> parent) {
  // A fresh number for each call, as in "Spawned/object1" and "Spawned/object2", keeps one
  // template from replacing another.
  const std::string path = fmt::format("Spawned/object{}", ++spawned);
  WriteAsset(path + ".json", templateJson);
  return Clone(Assets::LoadTemplate(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(logMutex);
  return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::Logged() {
  const std::lock_guard lock(logMutex);
  return lines;
}

// The test programs lie in a build folder at the top of the checkout.
fs::path EngineTest::Checkout() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// Lies beside the scratch folder, not in it, so that one starts empty; the destructor has to
// remove each folder by itself.
fs::path EngineTest::Home() const { return scratch.string() + "-home"; }

fs::path EngineTest::OwnAssets() const { return scratch.string() + "-assets"; }

void EngineTest::Remount() {
  std::vector<std::string> folders = assetFolders;
  // Comes last so that the test's own files lie over the shared folders, and only once a file has
  // been written there.
  if (fs::exists(OwnAssets())) folders.push_back(OwnAssets());
  Assets::Mount(std::move(folders));
}
