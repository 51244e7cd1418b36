/*
 * Decodes sound files that lie in memory through libsndfile, and can read the format and length of
 * an Ogg Vorbis file from its pages alone. For decoding, libsndfile calls back into File, which
 * pairs a view of the bytes with a read position, so decoders of the same bytes do not disturb
 * each other. The header path uses no decoder: it checks the first page, then searches backwards
 * for the page that ends the file.
 */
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
    // Read relies on this clamp, because string_view::copy throws for a start past the end. In a
    // file of 100 bytes, a seek to 120 lands on 100 and the next read copies 0 bytes.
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
  // libsndfile copies this table, so it may be a local. It keeps the File pointer for its
  // callbacks, though, so the File must stay at one address while the handle is open.
  SF_VIRTUAL_IO memory{.get_filelen = File::Size, .seek = File::Seek, .read = File::Read, .tell = File::Tell};
  file->bytes = encoded;
  file->handle = sf_open_virtual(&memory, SFM_READ, &file->info, file.get());
  if (!file->handle) throw std::runtime_error(fmt::format("not a sound: {}", sf_strerror(nullptr)));
  // A throw from here on still closes the handle, since the file member is already built and gets
  // destroyed.
  if (Channels() > 2) throw std::runtime_error("a sound must be mono or stereo");
  if (Frames() <= 0 || Frames() == SF_COUNT_MAX) throw std::runtime_error("the sound is empty or cut off");
}

ClipDecoder::~ClipDecoder() = default;

int ClipDecoder::Channels() const { return file->info.channels; }
int ClipDecoder::Rate() const { return file->info.samplerate; }
int64_t ClipDecoder::Frames() const { return file->info.frames; }

std::vector<float> ClipDecoder::Read(int64_t frames) {
  std::vector<float> samples(frames * Channels());
  // The call counts frames, not floats. If 100 stereo frames are asked for and 40 are left, the
  // 200 floats are cut to 80. A negative result counts as none.
  samples.resize(std::max<sf_count_t>(sf_readf_float(file->handle, samples.data(), frames), 0) * Channels());
  return samples;
}

void ClipDecoder::Rewind() { sf_seek(file->handle, 0, SEEK_SET); }

namespace {

constexpr std::string_view kCapture = "OggS";
constexpr size_t kPageHeader = 27;  // up to the segment table
// 27 + 255 + 65025 = 65307 bytes.
constexpr size_t kLongestPage = kPageHeader + 255 + size_t{255} * 255;

uint64_t Little(std::string_view bytes, size_t at, int count) {
  uint64_t value = 0;
  // Goes from the last byte to the first, so the bytes 44 AC 00 00 give 0xAC44, or 44100. Without
  // the cast, a char of 0x80 or more could be negative and spoil the higher bits.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

size_t PageLength(std::string_view bytes, size_t at) {
  // The size test has to come first, since substr throws for a start past the end and the indexing
  // is unchecked.
  if (bytes.size() < at + kPageHeader || bytes.substr(at, 4) != kCapture || bytes[at + 4] != 0) return 0;
  const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
  if (bytes.size() < at + kPageHeader + segments) return 0;
  size_t length = kPageHeader + segments;
  // Each byte of the table is the length of one segment. Two segments of 255 and 10 bytes make a
  // page of 27 + 2 + 265 = 294.
  for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(bytes[at + kPageHeader + i]);
  return bytes.size() - at < length ? 0 : length;
}

std::optional<ClipHeader> ReadVorbisHeader(std::string_view bytes) {
  // The first page holds the identification packet alone: type 1, "vorbis", version 0, channels, rate.
  constexpr std::string_view kIdentification = "\x01vorbis";
  const size_t first = PageLength(bytes, 0);
  if (first == 0 || (bytes[5] & 0x02) == 0 || bytes[26] != 1) return std::nullopt;
  const size_t packet = kPageHeader + 1;
  if (static_cast<unsigned char>(bytes[kPageHeader]) != 30 || bytes.substr(packet, 7) != kIdentification ||
      Little(bytes, packet + 7, 4) != 0)
    return std::nullopt;
  const uint64_t serial = Little(bytes, 14, 4);
  ClipHeader header{.channels = static_cast<unsigned char>(bytes[packet + 11]),
                    .rate = static_cast<int>(Little(bytes, packet + 12, 4))};

  // The last page ends the file, is of the same stream and closes it; its granule position counts the frames.
  for (size_t at = bytes.rfind(kCapture); at != std::string_view::npos && at > 0; at = bytes.rfind(kCapture, at - 1)) {
    if (bytes.size() - at > kLongestPage) return std::nullopt;
    // The capture letters can also turn up inside packet data. A match whose page does not end
    // exactly where the file does is passed over.
    if (PageLength(bytes, at) != bytes.size() - at) continue;
    if (Little(bytes, at + 14, 4) != serial || (bytes[at + 5] & 0x04) == 0) return std::nullopt;
    const auto granule = static_cast<int64_t>(Little(bytes, at + 6, 8));
    if (granule <= 0 || header.rate <= 0 || header.channels <= 0) return std::nullopt;
    header.frames = granule;
    return header;
  }
  return std::nullopt;
}
