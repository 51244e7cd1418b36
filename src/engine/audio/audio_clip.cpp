#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_decoder.h"

void AudioClip::Decode(std::string bytes) {
  {
    const ClipDecoder header(bytes);
    length = static_cast<float>(static_cast<double>(header.Frames()) / header.Rate());
  }
  encoded = std::move(bytes);
}
