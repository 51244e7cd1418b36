/*
 * Plays generated tones and checks timing, volume, pitch, panning, mixing and voice limits. Some
 * tests run with no output and look only at what the engine reports; others open a loopback device
 * and measure the samples it renders. Listening both advances time and returns what was heard, so
 * tests change a setting, let the output settle, then compare strengths at a frequency. The last
 * test compares clip lengths read from Ogg pages with a decoder's.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_decoder.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Without a clip the source can still play one-shots, which bring their own.
Ref<AudioSource> NewSource(Shared<AudioClip> clip = nullptr) {
  const Ref<AudioSource> source = Node::Create("source")->Add<AudioSource>();
  source->clip = std::move(clip);
  return source;
}

Ref<AudioSource> Looping(float hertz) {
  const Ref<AudioSource> source = NewSource(Tone(hertz, 1));
  source->loop = true;
  source->Play();
  return source;
}

class AudioTest : public EngineTest {
 protected:
  // The output is reached through static calls and belongs to no test, so it is closed here for
  // the next one to start without it.
  ~AudioTest() override { Audio::CloseOutput(); }

  // Music sits under Master, so its gain includes Master's. The empty snapshot returns groups to
  // the volumes written in the file.
  Shared<AudioMixer> Mixer() {
    WriteAsset("mixer.json", R"({"@type": "AudioMixer",
      "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -6}],
      "snapshots": {"Plain": {}, "Low": {"Music": -26, "Master": -10}}})");
    return Assets::Load<AudioMixer>("mixer");
  }
};

class HeardTest : public AudioTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Audio::OpenLoopback()); }

  // Once the device has ramped to the latest change.
  static Recording Settled() {
    // Thrown away: these samples still hold the ramp from the previous setting.
    Listen(0.1);
    return Listen(0.2);
  }
};

struct Timing {
  bool device;
  float length;  // a long clip streams
  float pitch;
};

// googletest finds this by its name and signature and uses it to print the parameter.
void PrintTo(const Timing& timing, std::ostream* out) {
  *out << (timing.device ? "heard_" : "silent_") << timing.length << "s";
}

class TimingTest : public AudioTest, public testing::WithParamInterface<Timing> {};

TEST_P(TimingTest, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScaleAndWaitsOutPauses) {
  const auto [device, length, pitch] = GetParam();
  // Opens the loopback only for the cases that ask for a device; the others keep time without one.
  ASSERT_TRUE(!device || Audio::OpenLoopback());
  const Ref<AudioSource> source = NewSource(Tone(440, length));
  EXPECT_FLOAT_EQ(source->clip->Length(), length);
  Time::SetScale(0);
  source->pitch = pitch;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // Stops 0.1 seconds before the end. With length 1 and pitch 0.5 the sound lasts 2 seconds, and
  // 1.9 have passed.
  Listen(length / pitch - 0.1);

  Audio::SetPaused(true);
  // Gives the pause time to take effect before the second that has to be silent.
  Listen(0.05);
  EXPECT_LT(Listen(1).Peak(), 0.001f);
  Audio::SetPaused(false);
  // Uses up half of the 0.1 seconds left, so the source still plays only if the paused time was
  // not counted.
  Listen(0.05);
  EXPECT_TRUE(source->IsPlaying());
  source->paused = true;  // the source alone
  Listen(0.05);
  EXPECT_LT(Listen(1).Peak(), 0.001f);
  EXPECT_TRUE(source->IsPlaying()) << "a paused source holds its place";
  source->paused = false;
  // More than the 0.05 seconds that remain, so the sound has to end now.
  Listen(0.12);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  // Long enough to pass the end of the clip at least once at any of the pitches above, so only
  // looping keeps it going.
  Listen(length * 2.5);
  EXPECT_TRUE(source->IsPlaying());
  // Deactivating ends the looping voice, and Play on an inactive node starts none.
  source->SetActive(false);
  source->Play();
  EXPECT_EQ(Audio::VoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Audio, TimingTest,
                         testing::Values(Timing{false, 1, 1}, Timing{false, 3, 2}, Timing{true, 1, 0.5f},
                                         Timing{true, 3, 2}));

TEST_F(AudioTest, AMissingClipOrDeviceIsSilence) {
  // OpenAL Soft reads its list of backends from this variable. The name matches none of them, so
  // opening a device fails on a machine with sound hardware too.
  setenv("ALSOFT_DRIVERS", "none", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  const Ref<AudioSource> source = NewSource();
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->IsPlaying());
  source->PlayOneShot(Tone(440, 0.5f));
  // With no device the half-second clip is still timed: after 0.4 seconds it counts as playing.
  RunSeconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheCheckFindsDamagedClipsAndBrokenMixers) {
  WriteAsset("noise.ogg", "OggS and then nothing of use");
  // Whole pages, but the decoder's setup on the third packet is overwritten: its length reads, its samples do not.
  std::ifstream file(Checkout() / "assets/Audio/Ui/counter_tick.ogg", std::ios::binary);
  // The extra parentheses round the first iterator keep this from being read as a function
  // declaration.
  std::string damaged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Seven bytes replace seven, so page sizes and everything after them stay where they were.
  damaged.replace(damaged.find("\x05vorbis"), 7, "\x05xxxxxx");
  WriteAsset("damaged.ogg", damaged);
  // Loading succeeds because it needs only the length; the damage shows when the check decodes the
  // samples.
  ASSERT_TRUE(Assets::Load<AudioClip>("damaged"));
  WriteAsset("mixer.json", R"({"@type": "AudioMixer", "groups": [{"name": "A", "parent": "A"}],
                               "snapshots": {"Low": {"B": -3}}})");
  std::vector<std::string> problems;
  for (const Problem& problem : Assets::CheckAll()) {
    if (!problem.warning) problems.push_back(problem.ToString());
  }
  EXPECT_THAT(problems, testing::UnorderedElementsAre(HasSubstr("not a sound"), HasSubstr("not a sound"),
                                                      HasSubstr("parent of A"), HasSubstr("no group B")));
}

TEST_F(AudioTest, SnapshotsBlendOnUnscaledTimeAndNeverUndoAParameter) {
  const Shared<AudioMixer> mixer = Mixer();
  const Shared<AudioMixerGroup> music = mixer->FindGroup("Music");
  Time::SetScale(0);
  EXPECT_TRUE(mixer->TransitionTo("Low", 1));
  RunSeconds(0.5);
  // Halfway from -6 to -26.
  EXPECT_NEAR(music->Decibels(), -16, 0.1);
  mixer->TransitionTo("Plain", 1);
  RunSeconds(0.5);
  // The way back starts from the -16 reached so far, not from the end of the first blend: half of
  // the way to -6 is -11.
  EXPECT_NEAR(music->Decibels(), -11, 0.1);

  EXPECT_TRUE(mixer->SetParameter("MasterVolume", -80));
  mixer->TransitionTo("Plain", 0);
  // Decibels is the group's own level, while Gain takes in its parents. Master stays at -80
  // through the transition, and that level counts as complete silence, not as a tiny gain.
  EXPECT_EQ(music->Decibels(), -6);
  EXPECT_EQ(music->Gain(), 0);
  EXPECT_FALSE(mixer->SetParameter("Master", 0));
  EXPECT_FALSE(mixer->TransitionTo("Loud", 0));
}

TEST_F(HeardTest, SourceMixerAndListenerVolumesMultiply) {
  const Shared<AudioMixer> mixer = Mixer();
  const Ref<AudioSource> source = Looping(440);
  const float full = Settled().Strength(440);
  EXPECT_GT(full, 0.2f);

  source->volume = 0.5f;
  source->output = mixer->FindGroup("Music");
  mixer->SetParameter("MasterVolume", -6);
  Audio::SetListenerVolume(0.5f);
  // A drop of 6 dB is close to a half, so source, Music, Master and listener each halve the sound:
  // 1/16. Without the listener's share it is 1/8.
  EXPECT_NEAR(Settled().Strength(440) / full, 1 / 16.0, 0.002);
  source->ignoreListenerVolume = true;
  EXPECT_NEAR(Settled().Strength(440) / full, 1 / 8.0, 0.002);
  mixer->SetParameter("MasterVolume", -80);
  EXPECT_EQ(Settled().Peak(), 0);
}

TEST_F(HeardTest, OneShotsOverlapFollowThePitchAndStopWithoutAClick) {
  const Ref<AudioSource> source = NewSource();
  source->PlayOneShot(Tone(200, 1.4f));
  source->PlayOneShot(Tone(330, 1.4f), 0.5f);
  const Recording both = Settled();
  EXPECT_NEAR(both.Strength(330) / both.Strength(200), 0.5, 0.02);

  source->pitch = 1.5f;
  Recording higher = Settled();
  // At pitch 1.5 the 200 Hz tone is heard at 300 Hz. The 1.4-second clips have used about 0.3 +
  // 0.3 × 1.5 = 0.75 seconds by now, so both are still sounding when stopped.
  EXPECT_NEAR(higher.Strength(300), both.Strength(200), 0.01);
  EXPECT_LT(higher.Strength(200), 0.01);

  const float smooth = higher.LargestStep();
  source->Stop();
  // Appends the ending to the earlier samples so that the step across the join is measured as
  // well; a click would be a larger jump than the tones themselves make.
  for (const float sample : Listen(0.1).samples) higher.samples.push_back(sample);
  EXPECT_LT(higher.LargestStep(), smooth * 1.2f);
  EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(HeardTest, AStreamLoopsWithoutASeamAndOutlivesAStall) {
  const Ref<AudioSource> source = NewSource(Tone(100, 2));
  source->loop = true;
  source->Play();
  const Recording start = Settled();
  // Playback goes from about 0.3 to 5.3 seconds, across the ends of the 2-second clip at 2 and 4.
  const Recording seams = Listen(5);
  EXPECT_NEAR(seams.Strength(100), start.Strength(100), 0.002);
  EXPECT_LT(seams.LargestStep(), start.LargestStep() * 1.1f);

  // Renders three seconds in one call, with no engine frame from the test in between to refill the
  // stream. Afterwards it has to recover to its former strength.
  Audio::RenderLoopback(3 * Audio::kLoopbackRate);
  EXPECT_NEAR(Settled().Strength(100), start.Strength(100), 0.002);
}

TEST_F(HeardTest, A3DSourceIsPannedAndFadesWithDistance) {
  const Ref<AudioSource> source = Looping(440);
  source->is3D = true;
  source->minDistance = 2;
  source->maxDistance = 10;
  source->SetPosition(Vec2(2, 0));
  // Two units away is the minimum distance, so this is full strength, and the source is to the
  // right.
  const Recording near = Settled();
  EXPECT_GT(near.Strength(440, Recording::kRight), 3 * near.Strength(440, Recording::kLeft));

  Node::Create("listener")->Add<AudioListener>()->SetPosition(Vec2(8, 0));
  // The listener is now 6 units to the right of the source, so the sound moves to the left ear.
  // The fade is linear from 2 to 10: (10 - 6) / (10 - 2) = 1/2.
  EXPECT_NEAR(Settled().Strength(440, Recording::kLeft), near.Strength(440, Recording::kRight) / 2, 0.01);
}

TEST_F(AudioTest, VoicesAreLimitedPerClipAndOverallAndLongSoundsKeepTheirs) {
  const Ref<AudioSource> hits = NewSource();
  const Shared<AudioClip> hit = Tone(900, 1);
  std::vector<int> counts;
  for (int round = 0; round < 6; ++round) {
    // Twenty plays of one clip in the same frame add a single voice, and later rounds add one more
    // each until the clip has four. The clip lasts a second, so none ends in between.
    for (int i = 0; i < 20; ++i) hits->PlayOneShot(hit);
    counts.push_back(Audio::VoiceCount());
    RunFrames(4);
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 4, 4));

  const Ref<AudioSource> music = Looping(440);
  const Ref<AudioSource> jingle = NewSource();
  jingle->PlayOneShot(Tone(660, 2));
  // Tone is called anew for each, so the limit per clip does not hold these back and they press
  // against the overall one. The looping music and the longer jingle must not lose their voices to
  // them.
  for (int i = 0; i < 100; ++i) hits->PlayOneShot(Tone(900, 0.1f));
  EXPECT_EQ(Audio::VoiceCount(), Audio::kMaxVoices);
  EXPECT_TRUE(music->IsPlaying() && jingle->IsPlaying());
}

TEST_F(HeardTest, AHundredDifferentHitsNeitherClipNorPressTheMusicDown) {
  Looping(440)->volume = 0.6f;
  const float alone = Settled().Strength(440);
  const Ref<AudioSource> hits = NewSource();
  // The pitches run from 1000 to 4465 Hz, clear of the 440 Hz at which the music is measured.
  // Added up plainly, a hundred tones at half volume could go far beyond full scale.
  for (int i = 0; i < 100; ++i) hits->PlayOneShot(Tone(1000 + 35.0f * i, 0.3f), 0.5f);
  const Recording crowd = Listen(0.2);
  EXPECT_LE(crowd.Peak(), 1);
  EXPECT_GT(crowd.Strength(440), alone * 0.7f);
  EXPECT_LT(crowd.Loudness(), alone * 2);
}

}  // namespace

// A clip's length is read from the pages of its stream, not by setting up a decoder: for every sound the game ships
// the pages say what a decoder does, and what they cannot tell plainly is left to a decoder.
TEST_F(AudioTest, AClipsPagesTellWhatADecoderDoesOrNothing) {
  int read = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Checkout() / "assets")) {
    if (entry.path().extension() != ".ogg") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<ClipHeader> header = ReadVorbisHeader(bytes);
    ASSERT_TRUE(header) << entry.path();
    const ClipDecoder decoder(bytes);
    EXPECT_EQ(header->channels, decoder.Channels()) << entry.path();
    EXPECT_EQ(header->rate, decoder.Rate()) << entry.path();
    EXPECT_EQ(header->frames, decoder.Frames()) << entry.path();
    ++read;

    // Every clip is compared with the decoder, but only the first one found goes through the cuts
    // below.
    if (read > 1) continue;
    // Cut off anywhere through its first two pages, half way or one byte short, no last page ends it, and a page is
    // measured only where it lies whole. A copy of each cut, so that a read past its end is one past the buffer (the
    // sanitized build reports it).
    const size_t secondPage = bytes.find("OggS", 1);
    const size_t secondPageEnd = bytes.find("OggS", secondPage + 1);
    ASSERT_NE(secondPageEnd, std::string::npos) << entry.path();
    EXPECT_EQ(PageLength(bytes, 0), secondPage);
    EXPECT_EQ(PageLength(bytes, secondPage), secondPageEnd - secondPage);
    EXPECT_EQ(PageLength(bytes, bytes.rfind("OggS")), bytes.size() - bytes.rfind("OggS"));
    // Offset 1 is not the start of a page, which is answered with 0.
    EXPECT_EQ(PageLength(bytes, 1), 0);
    // Every length from 0 up to and including the end of the second page.
    std::vector<size_t> cuts(secondPageEnd + 1);
    std::iota(cuts.begin(), cuts.end(), size_t{0});
    cuts.insert(cuts.end(), {bytes.size() / 2, bytes.size() - 1});
    for (const size_t cut : cuts) {
      const std::unique_ptr<char[]> copy(new char[cut]);
      std::copy_n(bytes.data(), cut, copy.get());
      const std::string_view part(copy.get(), cut);
      EXPECT_FALSE(ReadVorbisHeader(part)) << cut;
      EXPECT_EQ(PageLength(part, 0), cut < secondPage ? 0 : secondPage) << cut;
      if (cut >= secondPage && cut <= secondPageEnd) {
        EXPECT_EQ(PageLength(part, secondPage), cut < secondPageEnd ? 0 : secondPageEnd - secondPage) << cut;
      }
    }
    EXPECT_FALSE(ReadVorbisHeader(bytes + "trailing")) << "a last page that does not end the file";
    std::string notVorbis = bytes;
    // The first page has a 27-byte header and one segment entry, then the packet's type byte at
    // 28, so byte 29 is the first letter of "vorbis".
    notVorbis[29] = 'X';
    EXPECT_FALSE(ReadVorbisHeader(notVorbis));
  }
  // Fails if no clip was found, since the loop would then have checked nothing.
  EXPECT_GT(read, 0);
}
