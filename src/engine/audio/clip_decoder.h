#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

// What the first and last pages of an Ogg Vorbis stream tell without setting up a decoder: none for anything else, or
// for a stream these pages do not describe plainly (then ask a decoder).
struct ClipHeader {
  int channels = 0;
  int rate = 0;  // frames a second
  int64_t frames = 0;
};
std::optional<ClipHeader> ReadVorbisHeader(std::string_view encoded);
// The length of the Ogg page at `at`, header included; 0 when none begins there, or when the bytes end before it does.
size_t PageLength(std::string_view bytes, size_t at);
