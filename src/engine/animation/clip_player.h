#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_driver.h"
#include "engine/canvas/shows_ahead.h"

// Plays one clip at a time, by name. A clip that ends leaves its last pose.
//
// The empty name stands for the default clip: the one that `clip` names, or the only one there is.
class ClipPlayer final : public ClipDriver, public IShowsAhead {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  // The scales and sprites that its clips take their parts to.
  void TellShows(ShowsAhead& shows) const override;

  Shared<AnimationClip> Clip(std::string_view name = {}) const;  // none for an unknown name
  float Length(std::string_view name = {}) const;                // 0 then

  // Both start the clip from its beginning. An unknown name is logged, and changes nothing.
  void Play(std::string_view name = {}) { CrossFade(name, 0); }
  void CrossFade(std::string_view name, float seconds);
  void Stop() { playing = false; }  // the pose stays as it is
  void Rewind();                    // also shows the first pose of a clip that is stopped

  bool IsPlaying() const { return playing; }
  const std::string& Current() const { return current; }  // the name of the clip that was started last
  std::vector<Shared<AnimationClip>> AllClips() const;
  using ClipDriver::Elapsed;

  void Expose(Methods& methods) override;

 private:
  using Clips = std::map<std::string, Shared<AnimationClip>>;

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float delta) override;

  Clips::const_iterator Find(std::string_view name) const;

  Clips clips;
  std::string defaultClip;
  bool autoPlay = false;  // the default clip, whenever it is switched on

  std::string current;
  bool playing = false;
  bool rewound = false;
};
