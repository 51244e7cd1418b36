/*
 * Checks how tagged music is chosen, timed and scaled, and how plain sounds follow the sound
 * volume. The fixture writes its own tones and profiles, so tags and lengths are known. Results
 * are read from the current source, the stored settings or recorded output.
 */
#include "game/framework/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "game/boot.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace Quorvel::AudioManager {
namespace {

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() {
    Boot::RegisterTypes();
    // The profile in the subfolder is tagged "menu" as well, yet the playlist test expects to hear
    // just a and b.
    for (const auto& [path, tag] : {std::pair("a", "menu"), {"b", "menu"}, {"c", "fight"}, {"more/d", "menu"}}) {
      WriteAsset(fmt::format("Clips/{}.ogg", path), ToneFile(440, 7));
      WriteAsset(fmt::format("Musics/{}.json", path),
                 fmt::format(R"({{"@type": "AudioPlayerProfile", "@tags": ["{}"], "clip": "Clips/{}"}})", tag, path));
    }
  }

  static std::string Track() {
    const Ref<AudioSource> source = CurrentSource().source;
    return source && source->IsPlaying() ? source->clip->Name() : "";
  }
};

TEST_F(AudioManagerTest, ThePlaylistGoesOnFromTheStoredCounterEveryFiveSeconds) {
  Settings::SetInt("AudioManager.MusicIndex.menu", -1);
  OnInitialize();
  PlayMusic("menu", 1);
  RunSeconds(3);
  // Samples fall at 3, 8, 13, 18, 23 and 28 s. Starts at 5, 15 and 25 s fit them, since a 7 s tone
  // outlasts one five-second check but not two. Three starts take the counter from -1 to 2.
  std::vector<std::string> tracks;
  for (int i = 0; i < 6; ++i) {
    tracks.push_back(Track());
    RunSeconds(5);
  }
  EXPECT_THAT(tracks, testing::ElementsAre("", "b", "", "a", "", "b"));
  EXPECT_EQ(Settings::GetInt("AudioManager.MusicIndex.menu"), 2);
  EXPECT_EQ(Scene::Find("AudioManager")->GetAll<AudioSource>().size(), 2u);
}

TEST_F(AudioManagerTest, VolumesMultiplyAndApplyAtOnce) {
  Settings::SetFloat("AudioManager.SoundVolume", 0.25f);
  OnInitialize();
  EXPECT_EQ(::Audio::ListenerVolume(), 0.25f);
  SetMusicVolumeFactor(0.5f);
  PlayMusic("fight", 0.8f);
  RunSeconds(0.2);
  const Ref<AudioSource> music = CurrentSource().source;
  // At full music volume the target is 0.8 x 0.5 = 0.4, so 0.2 is a fade caught halfway. Music
  // volume 0.25 then makes it 0.1.
  EXPECT_NEAR(music->volume, 0.2, 0.02);
  EXPECT_TRUE(music->ignoreListenerVolume);

  SetMusicVolume(0.25f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(music->volume, 0.1f);
  PlayMusic("unknown", 1);
  EXPECT_EQ(Track(), "c");
}

TEST_F(AudioManagerTest, APlainSoundIsHeardAtItsPitchUnlessTheSoundVolumeIsZero) {
  ASSERT_TRUE(::Audio::OpenLoopback());
  OnInitialize();
  PlaySound(std::vector<Shared<AudioClip>>(), 1);
  PlaySound(std::vector{Tone(300, 1)}, 2);
  EXPECT_GT(Listen(0.2).Strength(600), 0.2f);
  // At pitch 2 the one-second tone lasts 0.5 s and less than that is listened to, so the silence
  // below comes from the volume, not from the tone's end.
  SetSoundVolume(0);
  Listen(0.05);
  EXPECT_EQ(Listen(0.1).Peak(), 0);
  ::Audio::CloseOutput();
}

}  // namespace
}  // namespace Quorvel::AudioManager
