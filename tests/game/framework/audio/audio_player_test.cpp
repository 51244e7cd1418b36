/*
 * Runs the channel-based player and the components around it against the real assets, so a changed
 * clip, profile or mixer can fail these tests as well as changed code. Profiles choose the
 * channel, channels lead to a source and a mixer group, and the checks look at mixer gain, source
 * volume, voice count or recorded loudness. Tests that measure loudness open the loopback output
 * first, and the fixture closes it again.
 */
#include "game/framework/audio/audio_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "game/boot.h"
#include "game/framework/audio/play_sound.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace Quorvel::Audio {
namespace {

using Channel = AudioPlayer::Channel;
using testing::ElementsAre;

// On the shipped mixer and sounds.
class AudioPlayerTest : public EngineTest {
 protected:
  // The assets have to be in place before the player starts, and the frames that follow let it
  // build its channel sources, which OnInitialize alone does not finish.
  AudioPlayerTest() {
    Boot::RegisterTypes();
    UseAssets("assets");
    AudioPlayer::OnInitialize();
    RunFrames();
  }
  ~AudioPlayerTest() override { ::Audio::CloseOutput(); }

  static Shared<AudioPlayerProfile> Sound(const std::string& name) {
    return Assets::Load<AudioPlayerProfile>("Sounds/" + name);
  }
  // Throws std::out_of_range for a channel that got no source, because of at().
  static Ref<AudioSource> SourceOf(Channel channel) { return AudioPlayer::instance->audioSources.at(channel); }
  // Measures one sound by itself: the extra 0.1 s after Stop is thrown away so that no remainder
  // of this sound reaches the next measurement.
  static float Hear(const std::string& name) {
    AudioPlayer::Play(Sound(name));
    const float loudness = Listen(0.2).Loudness();
    AudioPlayer::Stop(Sound(name));
    Listen(0.1);
    return loudness;
  }
};

TEST_F(AudioPlayerTest, EveryClipHasASoundThatItsSwitchMutes) {
  std::map<Channel, std::set<std::pair<float, float>>> pitches;
  // Muting Sound has to silence the mixer of every channel met below except Music, which is what
  // the gain check compares.
  AudioPlayer::SetMute(Channel::Sound, true);
  for (const Assets::IndexEntry& file : Assets::Index()) {
    if (!file.path.starts_with("Audio/")) continue;
    SCOPED_TRACE(file.path);
    // Six is the length of "Audio/", so "Audio/Ui/tap" leads to the profile "Sounds/Ui/tap". A new
    // clip without a profile of the same relative path stops the test here.
    const auto sound = Sound(file.path.substr(6));
    ASSERT_TRUE(sound && sound->clip);
    EXPECT_EQ(sound->clip->Path(), file.path);
    const bool isMusic = file.folder == "Audio/Music/";
    EXPECT_EQ(sound->channel == Channel::Music, isMusic);
    EXPECT_EQ(AudioPlayer::GetMixer(sound->channel)->Gain() > 0, isMusic);
    pitches[sound->channel].emplace(sound->pitch.min, sound->pitch.max);
  }
  // Clips are spread over eleven channels, Music included, and each channel may use just one pitch
  // range. A profile with a range of its own fails the check below.
  EXPECT_EQ(pitches.size(), 11u);
  for (const auto& [channel, ranges] : pitches) EXPECT_EQ(ranges.size(), 1u) << EnumName(channel) << " mixes pitches";
}

TEST_F(AudioPlayerTest, MutesAreStoredAndHeardAndOutlastSnapshots) {
  ASSERT_TRUE(::Audio::OpenLoopback());
  EXPECT_EQ(AudioPlayer::GetVolume(Channel::Sound), 0);
  const float full = Hear("Ui/tap");
  EXPECT_GT(full, 0.01f);

  AudioPlayer::SetVolume(Channel::Sound, 0.75f);
  EXPECT_EQ(Settings::GetFloat("AudioPlayer_SoundVolume"), 0.75f);
  // The volume is not a linear gain: 0.75 leaves a tenth of the loudness, a drop of 20 dB, while
  // the untouched value 0 above is the full level.
  EXPECT_NEAR(Hear("Ui/tap") / full, 0.1, 0.005);

  AudioPlayer::SetMute(Channel::Sound, true);
  // Switching the snapshot at once after muting shows that its own levels do not lift the mute.
  AudioPlayer::TransitionTo("Battle", 0);
  EXPECT_EQ(Settings::GetInt("AudioPlayer_MuteSound"), 1);
  EXPECT_TRUE(AudioPlayer::IsMute(Channel::Sound));
  EXPECT_EQ(Hear("Ui/tap"), 0);

  AudioPlayer::SetMute(Channel::Sound, false);
  EXPECT_FALSE(AudioPlayer::IsMute(Channel::Sound));
  // Unmuting returns to the full level, not to the tenth that 0.75 gave before.
  EXPECT_NEAR(Hear("Ui/tap") / full, 1, 0.02);
}

TEST_F(AudioPlayerTest, TheFinishLowersTheMusicAlthoughTheSettingsHaveSetIt) {
  AudioPlayer::SetMute(Channel::Music, false);
  const Ref<Node> cue = Spawn(R"({"AudioTransition": {"timeToReach": 0.2}})");
  cue->Send("TransitionTo", std::string("BattleFinish"));
  // Sending the message only starts the 0.2 s transition, so the gain is still 1 until time has
  // run. The immediate variant below needs no frame at all.
  EXPECT_EQ(AudioPlayer::GetMixer(Channel::Music)->Gain(), 1);
  RunSeconds(0.25);
  EXPECT_LT(AudioPlayer::GetMixer(Channel::Music)->Gain(), 0.2f);
  cue->Send("TransitionToImmediate", std::string("Menu"));
  EXPECT_EQ(AudioPlayer::GetMixer(Channel::Music)->Gain(), 1);

  AudioPlayer::TransitionTo("Nowhere", 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("AudioPlayer: PlayMusic: AudioMixerSnapshot is null!"));
}

TEST_F(AudioPlayerTest, PitchIsGivenOrDrawnAndWhatIsMissingPlaysNothing) {
  const auto hit = Sound("Hits/soft_hit");
  std::set<float> drawn;
  for (int i = 0; i < 20; ++i) {
    AudioPlayer::PlayRandom({hit});
    drawn.insert(SourceOf(Channel::VFX)->pitch);
  }
  // Twenty plays must give twenty different pitches. The set is sorted, so its first and last
  // entries are the lowest and highest drawn.
  EXPECT_EQ(drawn.size(), 20u);
  EXPECT_TRUE(*drawn.begin() >= 0.9f && *drawn.rbegin() <= 1.1f);
  AudioPlayer::PlayWithRandomPitch(hit, 2, 3);
  EXPECT_GE(SourceOf(Channel::VFX)->pitch, 2);
  // Ends the voices started above, which would otherwise be counted by the final check for zero
  // voices.
  AudioPlayer::Stop(hit);

  // Covers both a null profile and a profile that has no clip.
  for (const auto& missing : {Shared<AudioPlayerProfile>(), MakeShared<AudioPlayerProfile>()}) {
    AudioPlayer::Play(missing);
    AudioPlayer::Stop(missing);
    AudioPlayer::PlayMusic(missing, 1, 1);
  }
  AudioPlayer::PlayRandom({});
  EXPECT_EQ(::Audio::VoiceCount(), 0);
}

TEST_F(AudioPlayerTest, AChannelWithoutAGroupIsSkippedAndFailsWhenPlayed) {
  AudioPlayer::OnInitialize();
  // The mixer must be swapped between OnInitialize and the next frames, because that is when
  // groups are looked up. Only UI finds its group; each other channel reports one error and stays
  // without a source, so playing on it throws.
  AudioPlayer::instance->mixer = MakeShared<AudioMixer>();
  FromJson(Json::Parse(R"({"groups": [{"name": "UI"}]})"), *AudioPlayer::instance->mixer);
  RunFrames();
  EXPECT_EQ(TakeErrors().size(), 11u);
  EXPECT_EQ(SourceOf(Channel::UI)->GetNode()->Path(), "AudioPlayer/AudioSource2D_UI");
  EXPECT_THROW(AudioPlayer::Play(Sound("Hits/soft_hit")), std::out_of_range);
}

TEST_F(AudioPlayerTest, MusicCrossFadesOnScaledTime) {
  AudioPlayer::PlayMusic(Sound("Music/menu"), 0, 0);
  RunFrames();
  const Ref<AudioSource> menu = SourceOf(Channel::Music);
  EXPECT_FLOAT_EQ(menu->volume, 0.6f);

  AudioPlayer::PlayMusic(Sound("Music/battle"), 2, 1);
  const Ref<AudioSource> battle = SourceOf(Channel::Music);
  RunSeconds(0.3);
  Time::SetScale(0);
  RunSeconds(2);
  // In 0.3 s of scaled time menu fell by 0.3 and battle rose by 0.15; the 2 s at scale 0 added
  // nothing. At that pace menu is silent after 0.6 s and battle reaches 0.6 after 1.2 s. The old
  // source still exists at 1.1 s and is gone by 1.7 s.
  EXPECT_NEAR(menu->volume, 0.3, 0.02);
  EXPECT_NEAR(battle->volume, 0.15, 0.01);
  Time::SetScale(1);
  RunSeconds(0.8);
  EXPECT_TRUE(menu);
  RunSeconds(0.6);
  EXPECT_FALSE(menu);
  EXPECT_FLOAT_EQ(battle->volume, 0.6f);
  EXPECT_TRUE(battle->loop && battle->IsPlaying());
}

TEST_F(AudioPlayerTest, MusicThatIsReplacedWhileItFadesInStillEnds) {
  const Ref<PlayMusic> player =
      Spawn(R"({"PlayMusic": {"audioPlayerProfile": "Sounds/Music/battle", "playOnStart": true}})")->Get<PlayMusic>();
  RunSeconds(0.15);
  player->PlayCustom(Sound("Music/boss"));
  // The replaced track keeps its voice while it fades out. Half a second later its source must
  // have left the node, even though its fade-in was cut off at 0.15 s.
  EXPECT_EQ(::Audio::VoiceCount(), 2);
  RunSeconds(0.5);
  EXPECT_THAT(player->GetNode()->GetAll<AudioSource>(), ElementsAre(player->Source()));
  EXPECT_EQ(player->Source()->clip->Name(), "boss");
  EXPECT_EQ(player->Source()->output->Name(), "Music");
  EXPECT_FLOAT_EQ(player->Source()->volume, 0.6f);
  player->Stop();
  EXPECT_EQ(::Audio::VoiceCount(), 0);
}

TEST_F(AudioPlayerTest, APlacedSoundPlaysOverItselfAndReportsAMissingProfile) {
  const Ref<Node> node = Spawn(R"({"AudioSource": {}, "PlaySound": {"is3D": true}})");
  node->SetName("bell");
  node->Send("Play");
  EXPECT_THAT(TakeErrors(), ElementsAre("bell: PlayMusic: Audio Player Profile is null!"));

  node->Get<PlaySound>()->PlayCustom(Sound("Alerts/boss"));
  node->Get<PlaySound>()->PlayCustom(Sound("Alerts/wave"));
  const Ref<AudioSource> source = node->Get<AudioSource>();
  // The source keeps the first clip while the second sounds over it, hence two voices but the name
  // "boss".
  EXPECT_EQ(source->clip->Name(), "boss");
  EXPECT_EQ(source->output->Name(), "Ambient");
  EXPECT_TRUE(source->is3D);
  EXPECT_EQ(::Audio::VoiceCount(), 2);
}

TEST_F(AudioPlayerTest, AHundredHitsAFrameStayCloseToTheBattleMusic) {
  ASSERT_TRUE(::Audio::OpenLoopback());
  std::vector<Shared<AudioPlayerProfile>> din;
  for (const Assets::IndexEntry& file : Assets::Index()) {
    if (file.folder == "Sounds/Hits/" || file.folder == "Sounds/Weapons/") {
      din.push_back(Assets::Load<AudioPlayerProfile>(file.path));
    }
  }
  AudioPlayer::PlayMusic(Sound("Music/battle"), 0, 0);
  const float music = Listen(2).Loudness();

  // Collects 120 frames of 1/60 s, the same 2 s as the music measured alone, with 12,000 hits
  // started meanwhile. The upper bounds catch hits that pile up unchecked, the lower one hits that
  // can no longer be heard.
  Recording battle;
  for (int frame = 0; frame < 120; ++frame) {
    for (int hit = 0; hit < 100; ++hit) AudioPlayer::PlayRandom(din);
    for (const float sample : Listen(1 / 60.0).samples) battle.samples.push_back(sample);
  }
  EXPECT_LT(battle.Peak(), 0.9f);
  EXPECT_GT(battle.Loudness(), music * 1.1f);
  EXPECT_LT(battle.Loudness(), music * 2);
}

}  // namespace
}  // namespace Quorvel::Audio
