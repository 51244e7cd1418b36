/*
 * Finds the object that a script line means and the window point at which a tap reaches it. A
 * target is parsed once into a caption, the end of a path or a point, and is looked up in the
 * scene afresh at each try, since objects come and go between frames. Waiting runs frames until
 * the point rests, and on a timeout the reason is worked out from the scene as it then is. Hit
 * tests use screen coordinates; points handed out are in window pixels.
 */
#include "driver/target.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "driver/arguments.h"
#include "driver/driver.h"
#include "engine/canvas/button.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kRestingSpeed = 2;  // window pixels a frame: anything faster could slip from under the finger

const std::vector<Node*>& Siblings(const Node& node) {
  return node.Parent() ? node.Parent()->Children() : Scene::Roots();
}

// Counts the active siblings before the node, so places start at 0 and inactive ones take none:
// with A active, B inactive and C active, C is at "1".
std::string PlaceAmongActive(const Node& node) {
  const std::vector<Node*>& siblings = Siblings(node);
  return std::to_string(
      std::count_if(siblings.begin(), std::ranges::find(siblings, &node), std::mem_fn(&Node::ActiveSelf)));
}

// A name goes before a place. If some sibling is really named "2", the word "2" means that one and
// not the third active sibling.
bool AnswersTo(const Node& node, const std::string& word) {
  if (node.Name() == word) return true;
  if (!node.ActiveSelf() || word.find_first_not_of("0123456789") != word.npos) return false;
  return PlaceAmongActive(node) == word && std::ranges::count(Siblings(node), word, &Node::Name) == 0;
}

// A hit inside a button counts only if the button responds, so a disabled one refuses the tap. A
// hit outside any button counts as it is.
bool TakesTap(Vec2 screenPoint) {
  const Ref<Node> hit = Pointer::HitTest(screenPoint);
  const Ref<Button> button = hit ? hit->GetInParent<Button>() : nullptr;
  return button ? button->Responds() : static_cast<bool>(hit);
}

// A caption such as "Tap to continue" lies over the button that it speaks for, and is no part of it.
std::optional<Vec2> PointOverButton(const Ref<Node>& label) {
  const std::optional<Rect> seen = Reach::VisibleRect(*label);
  if (!seen || label->GetInParent<Button>()) return {};
  const Ref<Node> hit = Pointer::HitTest(seen->Center());
  // The hit must be the button's own node, not a child of it. The check of the graphics below is
  // needed as well, because the hit test tells what lies under the label, not whether the label
  // itself shows.
  if (!hit || !hit->Get<Button>() || !TakesTap(seen->Center())) return {};
  const auto isLabel = [&](const Ref<Graphic>& graphic) { return graphic->GetNode() == label.Get(); };
  if (std::ranges::none_of(Reach::Graphics(), isLabel)) return {};
  return seen->Center();
}

}  // namespace

// Builds what AnswersTo accepts. With active siblings Header, Row and Row under List, the last one
// becomes "List/2", as its name alone would fit two objects.
std::string ScriptPath(const Node& node) {
  const auto namesake = [&](const Node* other) {
    return other != &node && other->ActiveSelf() && other->Name() == node.Name();
  };
  const std::string word = std::ranges::any_of(Siblings(node), namesake) ? PlaceAmongActive(node) : node.Name();
  return node.Parent() ? ScriptPath(*node.Parent()) + "/" + word : word;
}

Target::Target(Arguments& arguments) {
  if (arguments.AtQuote()) {
    what = Caption{arguments.Quoted("the caption")};
  } else if (arguments.AtPoint()) {
    what = arguments.Point();
  } else {
    // Takes all the remaining words, so names with spaces need no quotes: "Main Menu/Play Button"
    // gives the two parts "Main Menu" and "Play Button". Nothing else can follow such a target on
    // its line.
    std::string path = arguments.Word("TARGET");
    while (!arguments.AtEnd()) path += " " + arguments.Word("TARGET");
    PathEnd words;
    std::istringstream stream(path);
    for (std::string word; std::getline(stream, word, '/');) words.push_back(word);
    what = words;
  }
}

bool Target::Matches(const Node& node) const {
  if (const Caption* caption = std::get_if<Caption>(&what)) {
    const Ref<Text> label = node.Get<Text>();
    return label && label->Enabled() && label->PlainText() == caption->text;
  }
  const PathEnd* words = std::get_if<PathEnd>(&what);
  if (!words) return false;
  const Node* at = &node;
  // Compares from the last word upwards, so "Popup/Close" fits a Close under any Popup, however
  // deep. Running out of parents before words is a mismatch.
  for (auto word = words->rbegin(); word != words->rend(); ++word, at = at->Parent().Get()) {
    if (!at || !AnswersTo(*at, *word)) return false;
  }
  return true;
}

std::vector<Ref<Node>> Target::Objects(Inactive inactive) const {
  std::vector<Ref<Node>> found;
  for (const Ref<LayoutRect>& rect : Scene::FindAll<LayoutRect>(inactive)) {
    if (Matches(*rect->GetNode())) found.emplace_back(rect->GetNode());
  }
  return found;
}

std::optional<Vec2> Target::TapPoint() const {
  if (const Vec2* point = std::get_if<Vec2>(&what)) {
    return TakesTap(Display::FromWindow(*point)) ? std::optional(*point) : std::nullopt;
  }
  const std::vector<Ref<Node>> objects = Objects(Inactive::Skip);
  // The first match that can be reached wins, not simply the first match. Captions lying over a
  // button come in a second pass, so that they never displace a match that takes the tap itself.
  for (const Ref<Node>& object : objects) {
    if (const std::optional<Vec2> point = Reach::TapPoint(*object)) return Display::ToWindow(*point);
  }
  if (!std::holds_alternative<Caption>(what)) return {};
  for (const Ref<Node>& label : objects) {
    if (const std::optional<Vec2> point = PointOverButton(label)) return Display::ToWindow(*point);
  }
  return {};
}

Vec2 Target::AwaitTapPoint(Driver& driver) const {
  driver.RequireForeground();
  std::optional<Vec2> point;
  // Each call compares this point with that of the call before, so at least two are needed, and
  // losing the point in between starts the comparison anew. A target still moving when time runs
  // out is answered with its latest point; only one without a point throws.
  const auto atRest = [&] {
    const std::optional<Vec2> before = std::exchange(point, TapPoint());
    return before && point && glm::distance(*before, *point) <= kRestingSpeed;
  };
  driver.RunUntil(atRest, kPatienceSeconds);
  if (!point) throw LineError(fmt::format("not reachable within {} s: {}", kPatienceSeconds, WhyOutOfReach()));
  return *point;
}

std::string Target::WhyOutOfReach() const {
  if (std::holds_alternative<Vec2>(what)) return "nothing there takes a tap";
  // Inactive objects are looked up only if no active one matches, so that "hidden" and "no such
  // thing" are told apart. Of several matches the last is the one explained.
  std::vector<Ref<Node>> objects = Objects(Inactive::Skip);
  if (objects.empty()) objects = Objects(Inactive::Include);
  if (objects.empty()) return "there is no such thing";

  const Node& object = *objects.back();
  const std::string path = ScriptPath(object);
  const std::optional<Rect> seen = Reach::VisibleRect(object);
  if (!seen) return path + " is hidden or out of view";
  if (const Ref<Button> button = object.GetInParent<Button>(); button && !button->Responds()) {
    return path + " is disabled";
  }
  const Ref<Node> hit = Pointer::HitTest(seen->Center());
  return hit ? fmt::format("a tap on {} would go to {}", path, ScriptPath(*hit)) : path + " takes no tap";
}
