/*
 * Shows a title and a message until Back is called, by the close button or otherwise. Back lets
 * the base state close first and then runs the callback, if there is one.
 */
#include "game/ui/purchase/popup_purchase.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/framework/states/game_manager.h"

namespace Varrow {

using Quorvel::GameManager;

Ref<Popup_Purchase> Popup_Purchase::Open(const std::string& title, const std::string& description) {
  return GameManager::OpenPopup<Popup_Purchase>()->Setup(title, description);
}

void Popup_Purchase::Describe(Fields& fields) {
  fields("title", title).Required();
  fields("description", description).Required();
  fields("closeButton", closeButton).Required();
}

// Leaving the callback out clears one set earlier, whereas Say keeps it.
Ref<Popup_Purchase> Popup_Purchase::Setup(const std::string& title, const std::string& description,
                                          std::function<void()> callback) {
  Say(title, description);
  this->callback = std::move(callback);
  return this;
}

void Popup_Purchase::Say(const std::string& title, const std::string& description) {
  this->title->SetText(title);
  this->description->SetText(description);
}

void Popup_Purchase::Back() {
  // Taken out before closing, so that it runs at most once, and so that a callback which sets this
  // popup up again keeps its new one.
  const std::function<void()> closed = std::exchange(callback, nullptr);
  GameState::Back();
  if (closed) Guarded(closed);
}

void Popup_Purchase::OnCreate() {
  closeButton->onClick.Subscribe(this, [this] { Back(); });
}

}  // namespace Varrow
