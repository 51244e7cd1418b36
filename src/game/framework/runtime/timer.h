#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace Quorvel {

// Countdowns that survive restarts. Nothing ticks: each is a start on the device's local clock and a duration, so a
// change of clock or time zone shifts them all. The component reads them back, saves on pause, resume and quit, and
// tries a failed save again every second until it succeeds.
class Timer final : public Component {
 public:
  static void InitializeTimer();

  static DateTime CurrentTime();
  static int64_t CurrentSeconds();  // since the year 1 began

  // Starts or restarts a timer, and saves. A `startTime` of 0 is now.
  static void Set(int id, float duration, int64_t startTime = 0);
  // Negative once it has run out. A missing timer is first set to `duration`.
  static int GetRemainSeconds(int id, float duration);
  static bool Exist(int id);
  // When the timer started, on the timers' clock. None for a missing one, or one whose start lies outside the calendar.
  static std::optional<DateTime> StartOf(int id);
  // These reach the disk with the next save.
  static void Remove(int id);
  static void RemoveAll();

  // The full path of the file that holds them.
  static std::string StoredFile();

  static void Load();  // throws for a damaged file, and then keeps the timers it had
  static void Save();
  // Whether the timers stored before this run could not be read back. A damaged file is set aside first, as
  // "<file>.damaged", and an unreadable one is never written over. The loss is the player's to hear of: until they
  // have, nothing is saved, so that a start which ends sooner leaves what tells the next one again (the damaged or
  // empty file, or a copy kept aside with none in its place).
  static bool Lost();
  // The player has read of it: the timers are saved from now on.
  static void LossTold();
  // Reads the stored timers again, in place of those of this run, as when another file has been put in their place;
  // once they are read, nothing of them is lost. Throws for a damaged file, and then keeps the timers it had.
  static void ReadAgain();
  // Whether this run found stored timers and read them back. Neither after Lost, nor for a file that is not there.
  static bool Found();
  // For the rest of the run nothing is written, so that the timers on disk stay true to the profile on disk.
  static void StopSaving();

  // Runs the timers on a server's time from now on.
  static void SyncTimer(int64_t unixTime);
  static DateTime UnixTimeToLocalTime(int64_t unixTime);  // the local now for one out of range

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Quorvel
