#pragma once

#include <utility>
#include <vector>

#include "engine/physics/shape.h"

class ShapeIndex;

// Finds and reports trigger contacts. Only shapes with a listener search, each for itself, so a crowd or a field of
// gems that merely gets touched takes no part in the work.
class TriggerContacts {
 public:
  // Exits come first, then enters and stays; each by the order in which the shapes were switched on.
  void Step(ShapeIndex& index);

  // The shape is about to leave the world. Its exits go out with the next DeliverExits.
  void NoteLeaving(const Shape& shape);
  void DeliverExits();

 private:
  enum class Phase { Entering, Touching, Parting, Over };

  // As `own` sees it. When both shapes listen, there are two.
  struct Contact {
    bool Current() const;  // neither shape has been switched off since

    std::pair<uint64_t, uint64_t> serials;
    Ref<Shape> own;
    Ref<Shape> other;
    Phase phase = Phase::Entering;
  };

  void Find(ShapeIndex& index);
  void Merge();
  static void End(Contact& contact);
  static void Tell(const Contact& contact, void (ITriggerListener::*handler)(Shape&));

  std::vector<Contact> contacts;  // by ascending serials; handlers change their phases but never the list
  std::vector<Contact> found;
  std::vector<Contact> merged;
  std::vector<uint64_t> left;
  Outline traced;
  uint64_t step = 1;
};
