#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_decoder.h"

// Setting up a decoder builds its whole codebook, which is most of the time of reading a clip: a plain stream's
// length is read from its first and last pages. Anything else, and the check of every clip, asks a decoder.
void AudioClip::Decode(std::string bytes) {
  if (const std::optional<ClipHeader> header = ReadVorbisHeader(bytes); header && header->channels <= 2) {
    length = static_cast<float>(static_cast<double>(header->frames) / header->rate);
  } else {
    const ClipDecoder decoder(bytes);
    length = static_cast<float>(static_cast<double>(decoder.Frames()) / decoder.Rate());
  }
  encoded = std::move(bytes);
}

void AudioClip::Check(Problems& problems) const {
  try {
    const ClipDecoder decoder(encoded);
  } catch (const std::exception& fault) {
    problems.Report("{}", fault.what());
  }
}
