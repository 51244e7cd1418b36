#include "driver/open_times.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string_view>
#include <thread>

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "game/framework/states/game_manager.h"

using Quorvel::GameManager;

namespace {

constexpr size_t kFramesToSettle = 30;
constexpr int kFramesToOpen = 60;  // a touch that opened nothing by then is forgotten
constexpr std::string_view kBattle = "State_Game";

// The processor time of the thread that runs the frames, and its waits for rasters made ahead on another: what the
// length of a frame comes to where the other threads of the process have cores of their own.
double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6 + Sprite::Rasters().msWaited;
}

std::vector<std::string> OpenNow() {
  std::vector<std::string> names;
  if (GameManager::CurrentState()) names.push_back(GameManager::CurrentState()->ClassName());
  const auto popups = GameManager::Popups();
  for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
    if (*popup) names.push_back((*popup)->ClassName());
  }
  return names;
}

// A touch that closed a battle's popup has had its effect: what opens later, the next level-up say, opens by itself.
bool ClosedInBattle(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  return now.size() < before.size() && !now.empty() && now.front() == kBattle && before.front() == kBattle;
}

}  // namespace

OpenTimes::~OpenTimes() {
  if (settling) Write(*settling);
  if (held) Write(*held);
  if (battleFrames.empty()) return;
  std::sort(battleFrames.begin(), battleFrames.end());
  const auto at = [&](double share) { return battleFrames[static_cast<size_t>(share * (battleFrames.size() - 1))]; };
  auto out = fmt::output_file(file.string(), fmt::file::WRONLY | fmt::file::CREATE | fmt::file::APPEND);
  out.print("(battle frames)\t{}\t{:.1f}\t{:.1f}\t{:.1f}\t0\n", battleFrames.size(), at(0.99), at(0.5),
            battleFrames.back());
}

void OpenTimes::Touched() {
  framesSinceTouch = 0;
  msSinceTouch = 0;
}

void OpenTimes::RunFrame(const std::function<void()>& frame, size_t line) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double start = ProcessorMs();
  frame();
  Graphics::DrawFrameDry();
  const double ms = ProcessorMs() - start;
  if (paced) std::this_thread::sleep_until(wallStart + std::chrono::microseconds(1'000'000 / 60));

  std::vector<std::string> now = OpenNow();
  // The topmost of what was not open before: a popup that comes back into view has not opened.
  const auto opened = std::find_if(now.rbegin(), now.rend(), [this](const std::string& name) {
    return std::find(open.begin(), open.end(), name) == open.end();
  });
  // A frame that opens something is that opening's, not a part of the half second after the one before.
  if (settling && opened == now.rend()) {
    settling->after.push_back(ms);
    if (settling->after.size() == kFramesToSettle) Write(*std::exchange(settling, std::nullopt));
  }
  if (framesSinceTouch) {
    ++*framesSinceTouch;
    msSinceTouch += ms;
  }
  const bool drawn = !Graphics::LastFrame().held;
  if (held) {
    ++held->frames;
    held->ms += ms;
    if (drawn) settling = *std::exchange(held, std::nullopt);
  }
  if (!now.empty() && now.front() == kBattle) battleFrames.push_back(ms);
  if (opened != now.rend()) {
    if (settling) Write(*std::exchange(settling, std::nullopt));
    if (held) Write(*std::exchange(held, std::nullopt));
    Opening opening = framesSinceTouch ? Opening{*opened, line + 1, *framesSinceTouch, msSinceTouch}
                                       : Opening{*opened, line + 1, 1, ms};
    (drawn ? settling : held) = std::move(opening);
    framesSinceTouch.reset();
  } else if (framesSinceTouch == kFramesToOpen || ClosedInBattle(open, now)) {
    framesSinceTouch.reset();
  }
  open = std::move(now);
}

void OpenTimes::Write(Opening opening) const {
  std::vector<double>& after = opening.after;
  std::sort(after.begin(), after.end());
  auto out = fmt::output_file(file.string(), fmt::file::WRONLY | fmt::file::CREATE | fmt::file::APPEND);
  out.print("{}\t{}\t{:.1f}\t{:.1f}\t{:.1f}\t{}\n", opening.name, opening.frames, opening.ms,
            after.empty() ? 0 : after[after.size() / 2], after.empty() ? 0 : after.back(), opening.line);
}
