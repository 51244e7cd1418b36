/*
 * Plays clips through OpenAL, either on a real device or on a loopback whose mixed frames the
 * caller pulls with Render. Each Playback owns one source. A clip of up to 1.5 seconds plays from
 * a buffer that the output keeps and shares between playbacks, while a longer one is decoded into
 * chunks of its own. Those chunks are refilled only by Update, so a stream falls silent if the
 * updates stop for longer than its queue lasts.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/clip_decoder.h"

namespace {

constexpr float kLongestWholeClip = 1.5f;  // seconds; decoding that much takes a small part of a frame
constexpr int kChunkFrames = 8192;
constexpr int kChunkCount = 8;  // a second and a half, to outlast a slow frame
// Bounds the decoding in one update. A new stream starts with two chunks, 16384 frames or about
// 0.37 seconds at 44100 frames a second, and builds up its reserve over the next updates.
constexpr int kChunksPerUpdate = 2;

void Fill(ALuint buffer, const ClipDecoder& decoder, const std::vector<float>& samples) {
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), decoder.Rate());
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

struct AudioOutput::Device {
  Device(ALCdevice* handle, bool isLoopback) : handle(handle), isLoopback(isLoopback) {}
  ~Device() {
    // A context must not be current when it is destroyed, and it must be gone before its device
    // closes. Either pointer can be null here, when Start gave up part way.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle;
  bool isLoopback;
  ALCcontext* context = nullptr;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  return Start(std::make_unique<Device>(alcOpenDevice(nullptr), false), {});
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int rate) {
  return Start(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), true),
               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
}

std::unique_ptr<AudioOutput> AudioOutput::Start(std::unique_ptr<Device> device, std::vector<int> attributes) {
  if (!device->handle) return nullptr;
  // The list is made of pairs and ends at the 0, so the caller's pairs have to come before these.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  device->context = alcCreateContext(device->handle, attributes.data());
  if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
  alDistanceModel(AL_NONE);  // a playback's gain has its distance in it
  return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}

AudioOutput::~AudioOutput() {
  // This body runs before the device member is destroyed, so the context that owns the buffers
  // still exists.
  for (const auto& [clip, buffer] : wholeClips) alDeleteBuffers(1, &buffer);
}

bool AudioOutput::Connected() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device->handle, ALC_CONNECTED, 1, &connected);
  return connected;
}

void AudioOutput::SetSuspended(bool suspended) {
  // A loopback has no clock of its own to halt: it moves on only when Render is called.
  if (!device->isLoopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

std::vector<float> AudioOutput::Render(int frames) {
  if (!device->isLoopback || frames <= 0) return {};
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(device->handle, samples.data(), frames);
  return samples;
}

unsigned AudioOutput::WholeClip(const Shared<AudioClip>& clip) {
  // A clip not seen before gets a 0 here, which OpenAL never gives out as the name of a new
  // buffer, so 0 means still to be made. If the decoder throws, the entry stays 0 and the next
  // call tries again.
  ALuint& buffer = wholeClips[clip];
  if (!buffer) {
    ClipDecoder decoder(clip->Encoded());
    alGenBuffers(1, &buffer);
    Fill(buffer, decoder, decoder.Read(decoder.Frames()));
  }
  return buffer;
}

Playback::Playback(AudioOutput& output, Shared<AudioClip> played) : clip(std::move(played)) {
  ALuint whole = 0;
  if (clip->Length() <= kLongestWholeClip) {
    whole = output.WholeClip(clip);
  } else {
    decoder = std::make_unique<ClipDecoder>(clip->Encoded());
    chunks.resize(kChunkCount);
    alGenBuffers(kChunkCount, chunks.data());
    freeChunks = chunks;
  }
  alGenSources(1, &source);
  // For a stream this is buffer 0, which leaves the source empty and ready to have chunks queued.
  alSourcei(source, AL_BUFFER, static_cast<ALint>(whole));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes to the speakers as it was mixed
}

Playback::~Playback() {
  // The source goes first, because OpenAL refuses to delete a buffer that a source still uses. For
  // a short clip the list of chunks is empty, and the shared buffer stays with the output.
  alDeleteSources(1, &source);
  alDeleteBuffers(static_cast<ALsizei>(chunks.size()), chunks.data());
}

bool Playback::Update(const Settings& settings) {
  // The game looks along +z and the device along -z.
  const Vec3 offset = settings.offset.value_or(Vec3(0));
  alSource3f(source, AL_POSITION, offset.x, offset.y, -offset.z);
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);

  // Read first: a stream that runs dry after this is started again by the next update, with its spent chunks gone.
  const ALint state = Query(source, AL_SOURCE_STATE);
  if (decoder) {
    Stream(settings.loop);
    // Stream has just taken off the spent chunks and added what the decoder had left, so an empty
    // queue means that the clip has been played out.
    if (Query(source, AL_BUFFERS_QUEUED) == 0) return false;
    // A stopped source reports all its chunks as spent, the new ones too; a rewound one keeps them.
    if (state == AL_STOPPED) alSourceRewind(source);
  } else {
    alSourcei(source, AL_LOOPING, settings.loop);
    // A new source is in AL_INITIAL, so the first update gets past this and starts it. AL_NONE is
    // no source state but the 0 that Query returns when the call fails.
    if (state == AL_STOPPED || state == AL_NONE) return false;
  }

  if (settings.paused) {
    alSourcePause(source);
  } else if (state != AL_PLAYING) {
    // Playing a source that already plays would restart it from its beginning, hence the test of
    // the state. From a pause it resumes where it was.
    alSourcePlay(source);
  }
  return true;
}

void Playback::Mute() { alSourcef(source, AL_GAIN, 0); }

void Playback::Stream(bool loop) {
  for (int spent = Query(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
    alSourceUnqueueBuffers(source, 1, &freeChunks.emplace_back());
  }
  for (int i = 0; i < kChunksPerUpdate && !freeChunks.empty(); ++i) {
    std::vector<float> samples = decoder->Read(kChunkFrames);
    // No samples means the end of the clip. A loop then reads on from frame 0 into the same chunk,
    // so the queue runs over the seam without a gap.
    if (samples.empty() && loop) {
      decoder->Rewind();
      samples = decoder->Read(kChunkFrames);
    }
    // The chunk is still in the free list, as it is taken out only after it has been queued.
    if (samples.empty()) return;
    Fill(freeChunks.back(), *decoder, samples);
    alSourceQueueBuffers(source, 1, &freeChunks.back());
    freeChunks.pop_back();
  }
}
