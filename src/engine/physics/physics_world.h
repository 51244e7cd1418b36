#pragma once

#include "engine/physics/shape_index.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_contacts.h"

// The process-wide state behind bodies, shapes and queries. For this folder only.
struct PhysicsWorld {
  static PhysicsWorld& Get();

  // Takes in what scripts have moved or resized since the last look.
  void CatchUp() {
    solver.CatchUp();
    shapes.CatchUp();
  }

  Solver solver;
  TriggerContacts contacts;
  ShapeIndex shapes{solver, contacts};
};
