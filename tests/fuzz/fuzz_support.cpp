/*
 * Gives a fuzz target its surroundings: a fresh temporary home with a fake phone on it, a quiet
 * log, a fixed random seed, and the game's types and assets. Start must come first, as Home is an
 * empty string until Start has filled it.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/boot.h"
#include "support/fake_phone.h"

namespace fs = std::filesystem;

namespace Fuzzing {
namespace {

std::string& TheHome() {
  static std::string home;
  return home;
}

}  // namespace

void Start() {
  std::string pattern = fs::temp_directory_path() / "varrow-fuzz-XXXXXX";
  // mkdtemp puts the made folder's name over the X's in place, so pattern is the real path from
  // here on.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  TheHome() = pattern;
  // atexit takes a plain function, so the path comes from TheHome, whose string was built earlier
  // and therefore outlives this handler.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(TheHome(), ignored);
  });
  Log::SetEcho(false);
  for (const LogKind kind : {LogKind::Error, LogKind::Assert, LogKind::Warning, LogKind::Log, LogKind::Exception}) {
    Log::SetTraces(kind, false);
  }
  Random::Seed(1);
  Time::SetRealClock(Time::UnscaledNow);
  static const std::shared_ptr<FakePhone> phone = FakePhone::Install(TheHome());
  Boot::RegisterTypes();
  // The programs lie in a build folder at the top of the checkout.
  Assets::Mount({fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets"});
}

const std::string& Home() { return TheHome(); }

// The size is passed along, so zero bytes inside the input stay in the text.
std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace Fuzzing
