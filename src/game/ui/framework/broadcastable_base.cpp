/*
 * Holds what playing widgets share: the start choice, the clock, stepping by draw events, and the
 * lists that play or stop many at once. A widget steps either from its own update or through
 * StepOnView. BroadcastList first collects the living widgets that match a tag, then calls each of
 * them.
 */
#include "game/ui/framework/broadcastable_base.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void Broadcastable::Describe(Fields& fields) {
  fields("timeMode", timeMode);
  fields("autoStart", autoStart);
}

void Broadcastable::Expose(Methods& methods) {
  methods("Play", [this](bool reset) { Play(reset); });
  methods("Stop", [this] { Stop(); });
}

void Broadcastable::StartOrRest() {
  if (autoStart) {
    // Without a reset, a widget that keeps a position in its animation goes on from there.
    Play(false);
  } else {
    SetEnabled(false);
  }
}

void Broadcastable::ReadDeltaTime() {
  // Call this at the start of a step, since deltaTime keeps its old value until then.
  deltaTime = timeMode == TimeScaleMode::ScaledTime ? Time::Delta() : Time::UnscaledDelta();
}

void Broadcastable::StepOnView(std::function<void()> step) {
  // The renderer must exist by now, which CheckHasRenderer demands of the authored data. A draw
  // can come before the widget's start step, so that step is made up for first.
  Get<Renderer>()->OnWillDraw.Subscribe(this, [this, step = std::move(step)] {
    if (ActiveAndEnabled()) EnsureStarted();
    if (ActiveAndEnabled()) step();  // starting may have switched it off
  });
}

void Broadcastable::CheckHasRenderer(Problems& problems) const {
  problems.Require(static_cast<bool>(Get<Renderer>()), "needs a renderer on its object");
}

void BroadcastList::Join(Ref<Broadcastable> widget) {
  // Forgetting the destroyed ones only when the list would grow keeps joining cheap in a crowd.
  if (all.size() == all.capacity()) std::erase_if(all, [](const Ref<Broadcastable>& known) { return !known; });
  all.push_back(widget);
}

void BroadcastList::Play(const std::string& tag, bool reset) const {
  // Tagged returns a separate list, so a widget that joins during these calls cannot upset the
  // loop.
  for (const Ref<Broadcastable>& widget : Tagged(tag)) widget->Play(reset);
}

void BroadcastList::Stop(const std::string& tag) const {
  for (const Ref<Broadcastable>& widget : Tagged(tag)) widget->Stop();
}

std::vector<Ref<Broadcastable>> BroadcastList::Tagged(const std::string& tag) const {
  std::vector<Ref<Broadcastable>> found;
  std::ranges::copy_if(all, std::back_inserter(found), [&](const Ref<Broadcastable>& widget) {
    return widget && (tag.empty() || widget->GetNode()->Tag() == tag);
  });
  return found;
}

}  // namespace Quorvel::Widgets
