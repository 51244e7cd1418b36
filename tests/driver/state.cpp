/*
 * Describes the running game as the player meets it, once as JSON for scripts to query and once as
 * short text for failure reports. Both forms draw on the same helpers, and labels and buttons come
 * from Reach and are named by ScriptPath, so a path printed here is written as targets are.
 */
#include "driver/state.h"

#include <fmt/format.h>

#include "driver/target.h"
#include "engine/canvas/button.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"

using Quorvel::GameManager;

namespace {

// Left, top, width and height, in window pixels.
Json WindowBox(const Rect& onScreen) {
  // The top edge comes from max.y because the screen's y grows upwards and the window's downwards.
  // Width and height are taken over unconverted, which needs both spaces to have the same scale.
  const Vec2 corner = Display::ToWindow({onScreen.min.x, onScreen.max.y});
  return Json::Array{Math::RoundToInt(corner.x), Math::RoundToInt(corner.y), Math::RoundToInt(onScreen.Width()),
                     Math::RoundToInt(onScreen.Height())};
}

// Null when there is no current state.
Json Screen() { return GameManager::CurrentState() ? Json(GameManager::CurrentState()->ClassName()) : Json(); }

// Topmost first, as GameManager lists them; OpenTimes wants them from the bottom and so walks the
// same list backwards.
Json Popups() {
  Json::Array names;
  for (const auto& popup : GameManager::Popups()) {
    if (popup) names.emplace_back(popup->ClassName());
  }
  return names;
}

Json Labels() {
  Json::Array labels;
  for (const Ref<Text>& label : VisibleLabels()) {
    labels.emplace_back(Json::Object{{"path", ScriptPath(*label->GetNode())}, {"text", label->PlainText()}});
  }
  return labels;
}

// The first enabled label with a text wins. A button without one, such as a bare icon, gets an
// empty caption but stays in the list.
std::string CaptionOf(const Button& button) {
  for (const Ref<Text>& label : button.GetNode()->GetAllInChildren<Text>()) {
    if (label->Enabled() && !label->PlainText().empty()) return label->PlainText();
  }
  return {};
}

Json Buttons() {
  Json::Array buttons;
  for (const Ref<Button>& button : Reach::Buttons()) {
    const Node& node = *button->GetNode();
    buttons.emplace_back(Json::Object{{"path", ScriptPath(node)},
                                      {"text", CaptionOf(*button)},
                                      {"rect", WindowBox(Reach::VisibleRect(node).value_or(Rect()))}});
  }
  return buttons;
}

}  // namespace

// Each share of the game has a function of its own, in a file of its own when it needs the game's headers.
Json GameStateAsJson() {
  return Json::Object{
      {"frame", Time::FrameCount()}, {"timeScale", Time::Scale()}, {"objects", Scene::ObjectCount()},
      {"screen", Screen()},          {"popups", Popups()},         {"labels", Labels()},
      {"buttons", Buttons()},        {"battle", BattleAsJson()},   {"profile", ToJson(Profile::Data())},
  };
}

// Keeps the order of Reach::Graphics. As<Text> gives null for the other kinds of graphic, which
// drops them.
std::vector<Ref<Text>> VisibleLabels() {
  std::vector<Ref<Text>> labels;
  for (const Ref<Graphic>& graphic : Reach::Graphics()) {
    if (const Ref<Text> label = graphic.As<Text>(); label && !label->PlainText().empty()) labels.push_back(label);
  }
  return labels;
}

// Leaves out the battle, the profile and the rectangles, which would bury the few facts that
// explain a failed line.
std::string DescribeScreen() {
  Json::Array texts;
  for (const Ref<Text>& label : VisibleLabels()) texts.emplace_back(label->PlainText());
  Json::Array paths;
  for (const Ref<Button>& button : Reach::Buttons()) paths.emplace_back(ScriptPath(*button->GetNode()));
  return fmt::format("  frame: {}\n  screen: {}\n  popups: {}\n  labels: {}\n  buttons: {}\n", Time::FrameCount(),
                     Screen().Dump(), Popups().Dump(), Json(texts).Dump(), Json(paths).Dump());
}
