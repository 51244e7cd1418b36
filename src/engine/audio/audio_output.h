#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

class ClipDecoder;

// The open sound device. There is one at a time, and its playbacks end before it does.
class AudioOutput {
 public:
  // Null when there is no such device.
  static std::unique_ptr<AudioOutput> OpenDevice();
  static std::unique_ptr<AudioOutput> OpenLoopback(int rate);
  ~AudioOutput();

  bool Connected() const;
  void SetSuspended(bool suspended);
  std::vector<float> Render(int frames);  // the loopback's next frames; a real device gives none

 private:
  friend class Playback;
  struct Device;

  explicit AudioOutput(std::unique_ptr<Device> device);
  static std::unique_ptr<AudioOutput> Start(std::unique_ptr<Device> device, std::vector<int> attributes);
  unsigned WholeClip(const Shared<AudioClip>& clip);

  std::unique_ptr<Device> device;
  std::map<Shared<AudioClip>, unsigned> wholeClips;  // the device's buffer of each short clip played so far
};

// One clip sounding on the device. A short one is decoded once and kept; a long one is decoded as it goes.
class Playback {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    std::optional<Vec3> offset;  // from the listener, for a sound that is panned
  };

  Playback(AudioOutput& output, Shared<AudioClip> clip);
  Playback(const Playback&) = delete;
  ~Playback();

  // Starts it, or keeps it going. False once it has played to its end.
  bool Update(const Settings& settings);
  // The device ramps the change, where a stop would click.
  void Mute();

 private:
  void Stream(bool loop);

  Shared<AudioClip> clip;
  std::unique_ptr<ClipDecoder> decoder;  // of a long clip
  std::vector<unsigned> chunks;
  std::vector<unsigned> freeChunks;
  unsigned source = 0;
};
