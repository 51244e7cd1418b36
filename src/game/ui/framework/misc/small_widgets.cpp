/*
 * Collects small independent components: a timer, a spawner, an extra mesh draw, clip players and
 * rotators. Their settings come in through Describe, and the work over time happens in OnUpdate or
 * when a renderer is about to draw. MeshOverdraw instances share a static list, which one driver
 * object walks at each update.
 */
#include "game/ui/framework/misc/small_widgets.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void EventTimer::Describe(Fields& fields) {
  fields("autoStart", autoStart);
  fields("repeat", repeat);
  fields("startDelay", startDelay);
  fields("interval", interval);
  fields("targetEvent", targetEvent);
}

void EventTimer::Expose(Methods& methods) {
  methods("StartTimer", [this] { StartTimer(); });
  methods("StopTimer", [this] { StopTimer(); });
  methods("Tick", [this] { Tick(); });
  methods("ResetTimer", [this] { ResetTimer(); });
  methods("DestroyObject", [this] { DestroyObject(); });
}

void EventTimer::DestroyObject() { GetNode()->Destroy(); }

void EventTimer::OnStart() {
  SetEnabled(false);
  timer = startDelay;
  if (autoStart) SetEnabled(true);
}

// Fires at the first update that takes the timer below zero, at most once per update. The
// overshoot is dropped: at -0.02 with an interval of 1, the next wait is a full 1.
void EventTimer::OnUpdate() {
  timer -= Time::Delta();
  if (timer >= 0) return;
  timer = interval;
  // Done before the event, so a listener that enables the timer again is not overruled.
  if (!repeat) SetEnabled(false);
  targetEvent.Raise();
}

void Instantiator::Describe(Fields& fields) {
  fields("instantiateOnStart", instantiateOnStart);
  fields("parent", parent);
  fields("source", source).Required();
}

void Instantiator::Expose(Methods& methods) {
  methods("InstantiateObject", [this] { InstantiateObject(); });
}

void Instantiator::OnStart() {
  if (instantiateOnStart) InstantiateObject();
}

void Instantiator::InstantiateObject() const {
  if (!source) return;
  Clone(source.Source(), GetNode()->Position(), GetNode()->Rotation(), parent);
}

class MeshOverdraw::Driver final : public Component {
 private:
  void OnUpdate() override {
    std::vector<Ref<MeshOverdraw>>& all = All();
    // An index with the size read anew each time keeps the loop valid if the list changes on the
    // way.
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i] && all[i]->isVisible) all[i]->Draw();
    }
  }
};

void MeshOverdraw::Describe(Fields& fields) {
  fields("meshFilter", meshFilter);
  fields("material", material);
}

void MeshOverdraw::Check(Problems& problems) const {
  problems.Require(static_cast<bool>(Get<Renderer>()), "needs a renderer on its object");
}

// The list is never destroyed, so a component disabled while the program shuts down can still take
// itself off it.
std::vector<Ref<MeshOverdraw>>& MeshOverdraw::All() {
  static std::vector<Ref<MeshOverdraw>>& all = *new std::vector<Ref<MeshOverdraw>>;
  return all;
}

void MeshOverdraw::CreateDriver() {
  static bool created = false;
  if (std::exchange(created, true)) return;
  Node::Create("MeshOverdrawer")->Add<Driver>();
}

void MeshOverdraw::OnCreate() {
  if (const Ref<Renderer> renderer = Get<Renderer>()) {
    // Marks the mesh for one extra draw. Draw clears the mark, so an object whose renderer is no
    // longer drawn gets no more of them.
    renderer->OnWillDraw.Subscribe(this, [this] { isVisible = true; });
  }
}

void MeshOverdraw::OnEnable() { All().push_back(this); }

void MeshOverdraw::OnDisable() {
  std::erase_if(All(), [this](const Ref<MeshOverdraw>& known) { return !known || known.Get() == this; });
}

void MeshOverdraw::Draw() {
  if (meshFilter && meshFilter->mesh && material) {
    Graphics::DrawMesh(meshFilter->mesh, GetNode()->WorldMatrix(), material, 0);
  }
  isVisible = false;
}

void SimpleAnimation::AnimationData::Describe(Fields& fields) {
  fields("title", title);
  fields("name", name);
  fields("id", id);
  fields("group", group);
  fields("chance", chance);
}

void SimpleAnimation::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("animations", animations);
}

void SimpleAnimation::Expose(Methods& methods) {
  methods("PlayById", [this](int id) { PlayById(id, false); });
  methods("PlayRandom", [this](int group) { PlayRandom(group, Mode::StopPrevious); });
  methods("Stop", [this] { Stop(); });
}

ClipState SimpleAnimation::StateOf(const std::string& clip) const { return {clip, target ? target->Length(clip) : 0}; }

ClipState SimpleAnimation::Play(const AnimationData& anim) {
  currentId = anim.id;
  if (target) target->Play(anim.name);
  currentState = StateOf(anim.name);
  animLength = currentState.length;
  return currentState;
}

std::optional<ClipState> SimpleAnimation::PlayById(int id, bool justOnce) {
  if (justOnce && id == currentId) return currentState;
  const auto found = std::ranges::find(animations, id, &AnimationData::id);
  if (found == animations.end()) return std::nullopt;
  // Forgets the last group, so the next PlayRandom for a group numbered 0 or higher builds its
  // list again and is not discarded.
  lastGroup = -1;
  return Play(*found);
}

ClipState SimpleAnimation::PlayRandom(int group, Mode mode) {
  if (group != lastGroup) {
    lastGroup = group;
    groups.clear();
    for (const AnimationData& anim : animations) {
      if (anim.group != group) continue;
      // Each clip is entered `chance` times: with chances of 3 and 1 the first is drawn three
      // times in four, and a chance of 0 leaves a clip out.
      for (int i = 0; i < anim.chance; ++i) groups.push_back(anim);
    }
  } else if (mode == Mode::DiscardNext && animLength > 0) {
    // Reached only for the same group as last time, while its clip still has time left.
    return currentState;
  }
  if (groups.empty()) return currentState;
  const AnimationData& drawn = groups[Random::Range(0, static_cast<int>(groups.size()))];
  // Drawing the current clip again does not restart it; only the countdown begins anew.
  if (drawn.id != currentId) return Play(drawn);
  animLength = currentState.length;
  return currentState;
}

void SimpleAnimation::Stop() {
  if (!target || !target->IsPlaying()) return;
  target->Rewind();
  target->Stop();
  // Otherwise PlayRandom, or PlayById with justOnce, would take the stopped clip for the current
  // one and not play it.
  currentId = -1;
}

// Runs on below zero, which is harmless since PlayRandom only asks whether time is left.
void SimpleAnimation::OnUpdate() { animLength -= Time::Delta(); }

void SequentialAnimation::AnimationData::Describe(Fields& fields) { fields("name", name); }

void SequentialAnimation::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("animations", animations);
}

ClipState SequentialAnimation::Play(const AnimationData& anim) {
  currState = {anim.name, target ? target->Length(anim.name) : 0};
  if (target) target->CrossFade(anim.name, 0.1f);
  return currState;
}

void SequentialAnimation::OnUpdate() {
  if (!target || target->IsPlaying() || animations.empty()) return;
  // Steps before playing, so currIndex names the clip that was started last. With three clips, 2
  // is followed by 0.
  currIndex = (currIndex + 1) % static_cast<int>(animations.size());
  Play(animations[currIndex]);
}

void OldAutoRotateAlways::Describe(Fields& fields) {
  fields("space", space);
  fields("rotation", rotation);
}

void OldAutoRotateAlways::Turn() {
  const Quat turn = Math::FromEuler(rotation * Time::Delta());
  const Ref<Node> node = GetNode();
  if (space == Space::Local) {
    // A quaternion product applies its right factor first, so the turn stands on the right to go
    // about the object's own axes and on the left for the world's.
    node->SetLocalRotation(node->LocalRotation() * turn);
  } else {
    node->SetRotation(turn * node->Rotation());
  }
}

void OldAutoRotateOnView::Check(Problems& problems) const {
  problems.Require(static_cast<bool>(Get<Renderer>()), "needs a renderer on its object");
}

void OldAutoRotateOnView::OnCreate() {
  if (const Ref<Renderer> renderer = Get<Renderer>()) {
    renderer->OnWillDraw.Subscribe(this, [this] {
      // The subscription is made once at creation, so the enabled state is tested at each draw. An
      // object that is not drawn does not turn.
      if (ActiveAndEnabled()) Turn();
    });
  }
}

void TypeValue::Describe(Fields& fields) {
  fields("type", type);
  fields("value", value);
}

}  // namespace Quorvel::Widgets
