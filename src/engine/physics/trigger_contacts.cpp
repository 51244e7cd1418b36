/*
 * Keeps a sorted list of contacts between physics steps and tells listeners what changed. Each
 * step searches afresh, merges the result into the list by serials, and then reports from the
 * phases that the merge has set. Shapes that leave between steps have their exits sent separately,
 * through the same End, which sees to it that a contact ends only once.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/physics/shape_index.h"
#include "engine/scene/node.h"

bool TriggerContacts::Contact::Current() const {
  return own && other && own->serial == serials.first && other->serial == serials.second;
}

void TriggerContacts::Step(ShapeIndex& index) {
  Find(index);
  Merge();
  // All exits go out before the first enter or stay, so this cannot be joined with the loop below.
  for (Contact& contact : contacts) {
    if (contact.phase == Phase::Parting) End(contact);
  }
  for (Contact& contact : contacts) {
    if (contact.phase == Phase::Over || !contact.Current()) continue;
    // The phase changes before the handlers run. If one of them ends the contact, End then finds
    // it Touching and sends the exit; an Entering one would end silently.
    const bool entering = std::exchange(contact.phase, Phase::Touching) == Phase::Entering;
    Tell(contact, entering ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerStay);
  }
}

void TriggerContacts::Find(ShapeIndex& index) {
  found.clear();
  for (Shape* own : index.Listeners()) {
    own->Trace(traced);
    const LayerMask layers{own->touchedLayers};
    for (const ShapeIndex::Found& hit : index.Search(traced, own->trigger ? layers : LayerMask{}, layers)) {
      // Shapes of one node or one body do not touch each other. The null check keeps two shapes
      // without a body from passing for parts of the same one.
      const bool together = hit.shape->GetNode() == own->GetNode() || (own->body && hit.shape->body == own->body);
      if (!together) found.push_back({{own->serial, hit.serial}, own, hit.shape});
    }
  }
  // Merge walks both lists in step and needs this order.
  std::ranges::sort(found, {}, &Contact::serials);
}

// Merges two sorted lists. If 1-2 and 1-5 were touching and 1-2 and 1-3 are found, then 1-2 stays
// Touching, 1-3 is Entering and 1-5 becomes Parting.
void TriggerContacts::Merge() {
  merged.clear();
  auto next = found.begin();
  for (Contact& known : contacts) {
    // Drops contacts that are over or whose enter was never told. If such a pair is found again,
    // it comes in as a new one.
    if (known.phase != Phase::Touching) continue;
    while (next != found.end() && next->serials < known.serials) merged.push_back(*next++);
    if (next != found.end() && next->serials == known.serials) {
      ++next;
    } else {
      known.phase = Phase::Parting;
    }
    merged.push_back(known);
  }
  merged.insert(merged.end(), next, found.end());
  contacts.swap(merged);
  left.clear();

  // Stamps each shape in the list, so that NoteLeaving can pass over one without contacts by a
  // single comparison.
  ++step;
  for (const Contact& contact : contacts) {
    if (contact.own) contact.own->lastContactStep = step;
    if (contact.other) contact.other->lastContactStep = step;
  }
}

void TriggerContacts::NoteLeaving(const Shape& shape) {
  if (shape.serial != 0 && shape.lastContactStep == step) left.push_back(shape.serial);
}

void TriggerContacts::DeliverExits() {
  while (!left.empty()) {
    const uint64_t serial = left.back();
    // Taken off before any handler runs, so a serial that a handler adds meanwhile is handled by
    // this same loop.
    left.pop_back();
    for (Contact& contact : contacts) {
      if (contact.serials.first == serial || contact.serials.second == serial) End(contact);
    }
  }
}

// Marks the contact Over before telling, so a handler that leads back here cannot send a second
// exit.
void TriggerContacts::End(Contact& contact) {
  const Phase phase = std::exchange(contact.phase, Phase::Over);
  if (phase == Phase::Touching || phase == Phase::Parting) Tell(contact, &ITriggerListener::OnTriggerExit);
}

void TriggerContacts::Tell(const Contact& contact, void (ITriggerListener::*handler)(Shape&)) {
  // An exit only needs both shapes to exist, since one may have been switched off already. The
  // other events also need their serials unchanged.
  const auto due = [&] { return contact.phase == Phase::Over ? contact.own && contact.other : contact.Current(); };
  const Phase phase = contact.phase;
  // Goes by index and asks for the list and its size each time, because a handler may change the
  // components. It stops as soon as the contact's phase changes.
  for (size_t i = 0; contact.phase == phase && due() && i < contact.own->GetNode()->Components().size(); ++i) {
    const Ref<Component> component = contact.own->GetNode()->Components()[i].get();
    ITriggerListener* const listener = component->Cast<ITriggerListener>();
    if (!listener) continue;
    component->EnsureStarted();
    // Starting the component may run code that destroys it or ends the contact, so everything is
    // checked again.
    if (component && contact.phase == phase && due()) Guarded([&] { (listener->*handler)(*contact.other); });
  }
}
