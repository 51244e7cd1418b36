#include "engine/core/ref.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Slots {
  std::deque<uint64_t> generations;  // a deque never moves its elements
  std::vector<uint64_t*> free;
};

Slots& TheSlots() {
  static Slots& slots = *new Slots;  // never destroyed: static Refs are read until the process ends
  return slots;
}

}  // namespace

// The signature, "... [with T = Enemy]", names the class even where it is only declared.
void MissingReference::Throw(const char* signature) {
  std::string_view type = signature;
  type.remove_prefix(type.find("T = ") + 4);
  throw MissingReference("used a missing or destroyed " + std::string(type.substr(0, type.find_first_of(";]"))));
}

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    handle.slot = &slots.generations.emplace_back(0);
  } else {
    handle.slot = slots.free.back();
    slots.free.pop_back();
  }
  handle.generation = *handle.slot;
}

Tracked::~Tracked() { EndLifetime(); }

void Tracked::EndLifetime() {
  if (!handle.Alive()) return;
  auto* slot = const_cast<uint64_t*>(handle.slot);
  ++*slot;
  TheSlots().free.push_back(slot);
}
