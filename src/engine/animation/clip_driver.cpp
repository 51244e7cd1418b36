#include "engine/animation/clip_driver.h"

#include <algorithm>
#include <optional>

#include "engine/assets/fields.h"

namespace {

// Those that were disabled or destroyed drop out at the next frame.
std::vector<Ref<ClipDriver>>& Listed() {
  static auto& listed = *new std::vector<Ref<ClipDriver>>;
  return listed;
}

}  // namespace

void ClipDriver::Describe(Fields& fields) { fields("clock", clock); }

void ClipDriver::OnEnable() {
  if (!std::exchange(listed, true)) Listed().emplace_back(this);
}

void ClipDriver::AdvanceAll() {
  std::vector<Ref<ClipDriver>>& all = Listed();
  // A clip may switch on more of them, and those must be posed before they are drawn.
  for (size_t i = 0; i < all.size(); ++i) {
    ClipDriver* const driver = all[i].Get();
    if (driver && driver->ActiveAndEnabled()) Guarded([&] { driver->Advance(Time::Delta(driver->clock)); });
  }
  std::erase_if(all, [](const Ref<ClipDriver>& driver) {
    if (driver) driver->listed = driver->ActiveAndEnabled();
    return !driver || !driver->listed;
  });
}

void ClipDriver::Begin(Shared<AnimationClip> next, float fadeSeconds) {
  clip = std::move(next);
  time = 0;
  fadeLength = fadeSeconds;
  fadeTime = 0;
  bound = false;
}

// Left until the first pose, so that an object's rest is what its set-up code made of it.
void ClipDriver::Bind() {
  bound = true;
  for (AnimatedPart& part : parts) part.Follow(nullptr);
  if (!clip) return;
  for (const auto& [path, track] : clip->Tracks()) {
    const Ref<Node> object = GetNode()->Find(path);
    if (!object) continue;
    const auto known = std::ranges::find_if(parts, [&](const AnimatedPart& part) { return part.Is(*object); });
    (known == parts.end() ? parts.emplace_back(*object) : *known).Follow(&track);
  }
}

void ClipDriver::Run(float delta, float speed) {
  if (!bound) Bind();
  time += delta * speed;
  fadeTime = std::min(fadeTime + delta, fadeLength);

  const float length = clip ? clip->Length() : 0;
  const float weight = fadeLength > 0 ? fadeTime / fadeLength : 1;
  // Worked out for the first part that needs it, which is before any part is shown: the hooks of an object that is
  // switched may begin another clip. Most of a crowd holds its pose out of sight.
  std::optional<float> at;
  for (size_t i = 0; i < parts.size() && bound; ++i) {
    if (parts[i].Holds()) continue;
    if (!at) {
      const bool wraps = length > 0 && clip->Loops();
      at = wraps ? static_cast<float>(std::fmod(time, length)) : PlayedThrough() ? length : Elapsed();
    }
    parts[i].Show(*at, length, weight);
  }
}

bool ClipDriver::PlayedThrough() const {
  constexpr double kRoundingSlack = 1e-5;
  return (!clip || time + kRoundingSlack >= clip->Length()) && fadeTime >= fadeLength;
}

void ClipDriver::CheckClip(const AnimationClip& checked, const Problems& problems) const {
  for (const auto& [path, track] : checked.Tracks()) {
    if (const Ref<Node> object = GetNode()->Find(path)) {
      AnimatedPart(*object).Check(track, problems.At(path));
    } else {
      problems.At(path).Report("no such object");
    }
  }
}
