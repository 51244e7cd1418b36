#pragma once

#include <string>

#include "engine/assets/asset.h"

// An ".ogg" file, mono or stereo. Loading reads its header only; the samples are decoded when a device plays them.
class AudioClip final : public FileAsset {
 public:
  void Decode(std::string bytes) override;
  void Check(Problems& problems) const override;

  float Length() const { return length; }  // seconds, at pitch 1
  const std::string& Encoded() const { return encoded; }

 private:
  std::string encoded;
  float length = 0;
};
