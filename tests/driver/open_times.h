#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Times how long each screen and popup takes to open: from the frame that takes the release of the tap (or the back
// key) that opened it to the end of the first frame that draws it, or else the frame in which it opened by itself. All
// of each frame is timed but the rasterising, as the benchmark does. Each opening is a line of the file: its class,
// the frames it took, their processor time in ms, the median and the slowest of the half second after it (lists that
// fill over frames), and the script's line. A last line, "(battle frames)", gives every frame played while a battle was
// the screen: how many, then the 99th percentile, the median and the slowest of their times.
class OpenTimes {
 public:
  // Paced, a frame that took less than 1/60 s waits out the rest, as it would for the display: the work done beside the
  // frames, such as rasterising ahead, then has the time that it has on a device.
  OpenTimes(std::filesystem::path file, bool paced) : file(std::move(file)), paced(paced) {}
  OpenTimes(const OpenTimes&) = delete;
  OpenTimes& operator=(const OpenTimes&) = delete;
  ~OpenTimes();

  void Touched();  // the next frame takes the finger's release or a key
  void RunFrame(const std::function<void()>& frame, size_t line);

 private:
  struct Opening {
    std::string name;
    size_t line = 0;
    int frames = 0;
    double ms = 0;
    std::vector<double> after;  // the times of the frames that follow
  };

  void Write(Opening opening) const;

  std::filesystem::path file;
  bool paced;
  std::vector<std::string> open;  // the screen, then the popups from the bottom
  std::optional<int> framesSinceTouch;
  double msSinceTouch = 0;
  std::optional<Opening> settling;
  std::optional<Opening> held;  // open, but the cover still shows the frame before: it waits for its first drawn frame
  std::vector<double> battleFrames;
};
