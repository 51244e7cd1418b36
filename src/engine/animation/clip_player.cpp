/*
 * Finds a clip by name, hands it to ClipDriver and runs it until it has played through. `playing`
 * says whether time passes, and `rewound` asks for one more pose while it does not. Play, also
 * when called by autoPlay, goes through CrossFade, and Find settles what an empty name means.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"

void ClipPlayer::Describe(Fields& fields) {
  ClipDriver::Describe(fields);
  fields("clips", clips);
  fields("clip", defaultClip);
  fields("autoPlay", autoPlay);
}

void ClipPlayer::Check(Problems& problems) const {
  if (autoPlay || !defaultClip.empty()) problems.At("clip").Require(Clip() != nullptr, "must name one of the clips");
  for (const auto& [name, listedClip] : clips) {
    if (listedClip) CheckClip(*listedClip, problems.At("clips").At(name));
  }
}

void ClipPlayer::Expose(Methods& methods) {
  methods("Play", [this](const std::string& name) { Play(name); });
  methods("Stop", [this] { Stop(); });
}

void ClipPlayer::TellShows(ShowsAhead& shows) const {
  for (const auto& [name, listedClip] : clips) {
    if (!listedClip) continue;
    for (const auto& [path, track] : listedClip->Tracks()) {
      const Ref<Node> part = GetNode()->Find(path);
      if (!part) continue;
      // A clip that ends leaves its last pose, which may then be seen for a while.
      for (const std::optional<Curve>* scale : {&track.scale, &track.scaleX, &track.scaleY}) {
        if (!*scale || (*scale)->Keys().empty()) continue;
        // The first key is where the scale starts; a looping clip has no last value to rest at.
        shows.StartsAt(*part, (*scale)->Keys().front().value);
        if (!listedClip->Loops()) shows.RestsAt(*part, (*scale)->Keys().back().value);
      }
      const Ref<Image> image = track.sprites.empty() ? nullptr : part->Get<Image>();
      for (const Shared<Sprite>& sprite : track.sprites) {
        if (image) shows.Picture(*image, sprite);
      }
    }
  }
}

ClipPlayer::Clips::const_iterator ClipPlayer::Find(std::string_view name) const {
  if (name.empty()) name = defaultClip;
  // With a single clip "idle" and no default, an empty name gives "idle"; with a second clip it is
  // searched for as it is.
  if (name.empty() && clips.size() == 1) return clips.begin();
  return std::ranges::find(clips, name, &Clips::value_type::first);
}

Shared<AnimationClip> ClipPlayer::Clip(std::string_view name) const {
  const auto found = Find(name);
  return found == clips.end() ? nullptr : found->second;
}

float ClipPlayer::Length(std::string_view name) const {
  const Shared<AnimationClip> found = Clip(name);
  return found ? found->Length() : 0;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const auto found = Find(name);
  // Checked before anything changes, so that a failed call leaves the present clip running and
  // Advance can count on `current` having a clip.
  if (found == clips.end() || !found->second) return Log::Error("{} has no clip \"{}\"", GetNode()->Path(), name);
  // The name that was found, so that an empty one is stored as the clip it stands for.
  current = found->first;
  playing = true;
  Begin(found->second, seconds);
}

void ClipPlayer::Rewind() {
  Seek(0);
  rewound = true;
}

void ClipPlayer::OnEnable() {
  ClipDriver::OnEnable();
  // A clip that was playing when only the component was switched off goes on instead of starting
  // over.
  if (autoPlay && !playing) Play();
}

void ClipPlayer::OnDisable() {
  if (!GetNode()->ActiveInHierarchy()) Stop();
}

void ClipPlayer::Advance(float delta) {
  // The exchange comes first so that it also clears the mark while playing; otherwise a stopped
  // clip would be posed once more later.
  if (!std::exchange(rewound, false) && !playing) return;
  Run(playing ? delta : 0);
  // Asked again because the hooks that Run sets off may have stopped the player.
  if (playing && PlayedThrough() && !Clip(current)->Loops()) playing = false;
}

std::vector<Shared<AnimationClip>> ClipPlayer::AllClips() const {
  std::vector<Shared<AnimationClip>> all;
  for (const auto& [name, clip] : clips) {
    if (clip) all.push_back(clip);
  }
  return all;
}
