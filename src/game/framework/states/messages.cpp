/*
 * Gathers the components a message should reach into a list before the first of them hears it, so
 * a receiver that changes the tree does not disturb the walk.
 */
#include "game/framework/states/messages.h"

namespace Quorvel::Messages {
namespace {

void Deliver(const std::vector<Ref<Component>>& components, const Param& message) {
  for (const Ref<Component>& component : components) {
    // Looked at just before each delivery, since an earlier receiver may have destroyed this
    // component or switched off its object.
    if (!component || !component->GetNode()->ActiveInHierarchy()) continue;
    if (IReceiver* const receiver = component->Cast<IReceiver>()) Guarded([&] { receiver->OnMessage(message); });
  }
}

}  // namespace

void Broadcast(Sender sender, Type type, std::any value) {
  Deliver(sender.node.GetAllInChildren<Component>(), {std::move(type), std::move(value)});
}

void Message(Sender sender, Type type, std::any value) {
  Deliver(sender.node.GetAll<Component>(), {std::move(type), std::move(value)});
}

void SendMessageUpward(Sender sender, Type type, std::any value) {
  std::vector<Ref<Component>> components;
  for (const Node* node = &sender.node; node; node = node->Parent().Get()) {
    for (const auto& component : node->Components()) components.emplace_back(component.get());
  }
  Deliver(components, {std::move(type), std::move(value)});
}

}  // namespace Quorvel::Messages
