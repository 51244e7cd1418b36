#include <fmt/format.h>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "driver/state.h"
#include "driver/target.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/platform/pattern.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/framework/localization/local_kit.h"

namespace Lines {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kLeastShareOnScreen = 0.75f;  // a tab may reach past the edge by design

using Flaws = std::vector<std::string>;

void FindLabelFlaws(const Text& label, Flaws& flaws) {
  static const Pattern kPlaceholder(R"(\{\d+([:,][^{}]*)?\})");
  // A line that is nothing but a key: the debug screens rightly show such words inside their sentences.
  static const Pattern kKey(R"((?m)^[a-z][a-z\d]*((_[A-Za-z\d]+)+|([A-Z][a-z\d]+)+[A-Z]*(_[A-Za-z\d]+)*)$)");

  const std::string text = label.PlainText();
  const auto report = [&](std::string_view flaw) {
    flaws.push_back(fmt::format("{} {}: {}", ScriptPath(*label.GetNode()), flaw, Json(text).Dump()));
  };
  if (label.Overflows()) report("overflows");
  if (label.GetNode()->GetInParent<InputField>()) return;  // the player's own words
  if (kPlaceholder.IsMatch(text)) report("shows a placeholder");
  for (const Pattern::Match& key : kKey.FindAll(text)) {
    if (!Quorvel::Localization::LocalKit::Exist(key.text)) report("shows a key that the string table lacks");
  }
}

float Area(const Rect& box) { return box.Empty() ? 0 : box.Width() * box.Height(); }

bool LiesOffScreen(const Button& button) {
  const Node& node = *button.GetNode();
  if (!button.Responds() || CanvasGroup::AlphaOf(node) < kFaintest || !CanvasGroup::AllowsPointer(node)) return false;
  if (node.GetInParent<ScrollView>()) return false;

  Rect box = button.GetRect().ScreenRect();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (const Ref<Clip> clip = above->Get<Clip>(); clip && clip->Enabled()) {
      box = box.Intersection(clip->GetRect().ScreenRect());
    }
  }
  // A backdrop may be larger than the screen.
  const float room = std::min(Area(box), Area(Display::Bounds()));
  return Area(box.Intersection(Display::Bounds())) < kLeastShareOnScreen * room;
}

}  // namespace

// The picture is written first: it is wanted most when something is wrong with it.
Action Screenshot(Arguments& arguments) {
  return [named = std::filesystem::path(arguments.Word("FILE"))](Driver& driver) {
    const std::filesystem::path file = driver.PictureFile(named);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Graphics::Screenshot(file);

    Flaws flaws;
    for (const Ref<Text>& label : VisibleLabels()) FindLabelFlaws(*label, flaws);
    for (const Ref<Button>& button : Scene::FindAll<Button>()) {
      if (LiesOffScreen(*button)) flaws.push_back(ScriptPath(*button->GetNode()) + " lies off screen");
    }
    if (!flaws.empty()) throw LineError(fmt::format("{}", fmt::join(flaws, "; ")));
  };
}

}  // namespace Lines
