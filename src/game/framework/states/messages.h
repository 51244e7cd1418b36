#pragma once

#include <any>
#include <string>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/scene/node.h"

// Typed messages to the components of an object, its descendants or its ancestors.
namespace Quorvel::Messages {

// What kind of message it is: a number, a value of an enumeration, or a text.
class Type {
 public:
  Type(int number = 0) : value(number) {}
  template <Enumeration E>
  Type(E named) : value(static_cast<int>(named)) {}
  Type(const char* text) : value(text) {}
  Type(std::string text) : value(std::move(text)) {}

  int Number() const { return std::get<int>(value); }  // throws for a text
  bool operator==(const Type&) const = default;

 private:
  std::variant<int, std::string> value;
};

struct Param {
  bool Is(const Type& expected) const { return type == expected; }
  template <class T>
  bool Is() const {
    return std::any_cast<T>(&value) != nullptr;
  }
  template <class T>
  T As() const {  // throws for a value of another type
    return std::any_cast<T>(value);
  }
  template <Enumeration E>
  E AsEnum() const {
    return static_cast<E>(type.Number());
  }

  Type type;
  std::any value;
};

class IReceiver {
 public:
  virtual void OnMessage(const Param& message) = 0;

 protected:
  ~IReceiver() = default;
};

// An object, or a component standing for its object.
struct Sender {
  template <class T>
  Sender(const Ref<T>& from) : Sender(&*from) {}
  Sender(const Node* node) : node(*node) {}
  Sender(const Component* component) : node(*component->GetNode()) {}

  const Node& node;
};

// They reach active objects only.
void Broadcast(Sender sender, Type type, std::any value = {});  // the object and all below it
void Message(Sender sender, Type type, std::any value = {});    // the object alone
void SendMessageUpward(Sender sender, Type type, std::any value = {});

inline void BroadcastMessage(Sender sender, Type type, std::any value = {}) {
  Broadcast(sender, std::move(type), std::move(value));
}
inline void SendMessage(Sender sender, Type type, std::any value = {}) {
  Message(sender, std::move(type), std::move(value));
}

}  // namespace Quorvel::Messages
