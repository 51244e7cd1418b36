#include "engine/audio/clip_decoder.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

struct ClipDecoder::File {
  ~File() {
    if (handle) sf_close(handle);
  }

  static File& Of(void* self) { return *static_cast<File*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    return Of(self).position = std::clamp<sf_count_t>(origin + offset, 0, Size(self));
  }
  static sf_count_t Read(void* to, sf_count_t count, void* self) {
    File& file = Of(self);
    const auto copied = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(to), count, file.position));
    file.position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
  SF_INFO info{};
  SNDFILE* handle = nullptr;
};

ClipDecoder::ClipDecoder(std::string_view encoded) : file(std::make_unique<File>()) {
  SF_VIRTUAL_IO memory{.get_filelen = File::Size, .seek = File::Seek, .read = File::Read, .tell = File::Tell};
  file->bytes = encoded;
  file->handle = sf_open_virtual(&memory, SFM_READ, &file->info, file.get());
  if (!file->handle) throw std::runtime_error(fmt::format("not a sound: {}", sf_strerror(nullptr)));
  if (Channels() > 2) throw std::runtime_error("a sound must be mono or stereo");
  if (Frames() <= 0 || Frames() == SF_COUNT_MAX) throw std::runtime_error("the sound is empty or cut off");
}

ClipDecoder::~ClipDecoder() = default;

int ClipDecoder::Channels() const { return file->info.channels; }
int ClipDecoder::Rate() const { return file->info.samplerate; }
int64_t ClipDecoder::Frames() const { return file->info.frames; }

std::vector<float> ClipDecoder::Read(int64_t frames) {
  std::vector<float> samples(frames * Channels());
  samples.resize(std::max<sf_count_t>(sf_readf_float(file->handle, samples.data(), frames), 0) * Channels());
  return samples;
}

void ClipDecoder::Rewind() { sf_seek(file->handle, 0, SEEK_SET); }
