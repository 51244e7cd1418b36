#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Reads the samples of a sound file that lies in memory.
class ClipDecoder {
 public:
  // `encoded` must outlive the decoder. Throws for anything but a mono or stereo sound.
  explicit ClipDecoder(std::string_view encoded);
  ~ClipDecoder();

  int Channels() const;
  int Rate() const;  // frames a second
  int64_t Frames() const;

  // The next frames, their channels in turn. Fewer than asked for at the end.
  std::vector<float> Read(int64_t frames);
  void Rewind();

 private:
  struct File;
  std::unique_ptr<File> file;
};
