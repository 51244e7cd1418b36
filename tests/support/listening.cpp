/*
 * Makes test tones and measures what the mixer plays. A tone is written as a sound file in memory
 * and decoded into a clip; Listen steps the application and pulls a stretch of audio after each
 * frame, and the Recording methods compute levels from those samples. The tone generator and
 * Strength share Phase, so they agree on the angle at a given frame.
 */
#include "support/listening.h"

#include <complex>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/runtime/application.h"

namespace {

constexpr int kRate = Audio::kLoopbackRate;
constexpr int kFramesPerSecond = 60;

double Phase(float hertz, size_t frame) { return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate; }

}  // namespace

// The Sun audio format has the shortest header, and the decoder goes by content, not by a file's ending.
std::string ToneFile(float hertz, float seconds) {
  const auto frames = static_cast<uint32_t>(std::lround(seconds * kRate));
  std::string bytes = ".snd";
  const auto append = [&](uint32_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
  };
  constexpr uint32_t kHeaderSize = 24;
  constexpr uint32_t kSixteenBit = 3;
  // The four bytes of the magic and these five fields make up the 24 header bytes; the data size
  // is two bytes a frame for the single channel.
  for (const uint32_t field : {kHeaderSize, frames * 2, kSixteenBit, uint32_t{kRate}, 1u}) append(field, 4);
  // Half of the 16-bit full scale of 32768 gives the amplitude 0.5; a negative sample keeps its
  // two's complement form in the low two bytes.
  for (size_t i = 0; i < frames; ++i) append(static_cast<uint32_t>(std::lround(16384 * std::sin(Phase(hertz, i)))), 2);
  return bytes;
}

Shared<AudioClip> Tone(float hertz, float seconds) {
  const auto clip = MakeShared<AudioClip>();
  clip->Decode(ToneFile(hertz, seconds));
  return clip;
}

float Recording::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Recording::Loudness() const {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Recording::Strength(float hertz, Side side) const {
  const size_t frames = samples.size() / 2;
  std::complex<double> sum;
  // Correlates one channel with a rotating unit vector, so the phase of the sound does not matter.
  // A sine of amplitude 0.5 over whole cycles sums to a magnitude of frames / 4, which the scaling
  // below turns back into 0.5.
  for (size_t i = 0; i < frames; ++i) sum += std::polar(1.0, Phase(hertz, i)) * double{samples[i * 2 + side]};
  return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frames));
}

float Recording::LargestStep() const {
  float step = 0;
  // Two back is the same channel's previous sample.
  for (size_t i = 2; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
  return step;
}

Recording Listen(double seconds) {
  Recording recording;
  for (long frame = std::lround(seconds * kFramesPerSecond); frame > 0; --frame) {
    Application::RunFrame(1.0 / kFramesPerSecond);
    const std::vector<float> heard = Audio::RenderLoopback(kRate / kFramesPerSecond);
    recording.samples.insert(recording.samples.end(), heard.begin(), heard.end());
  }
  return recording;
}
