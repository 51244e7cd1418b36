/*
 * Stores local placements as they are set and works out the world matrix when it is read. A change
 * raises the shared moveCount, which makes the cached matrices due for a check; the check compares
 * serials and rebuilds only what moved or hangs from something rebuilt. World rotation and scale
 * are instead multiplied up the tree on each call.
 */
#include "engine/scene/node.h"

namespace {

// A rotation as it looks through a parent's mirroring. Applying it twice gives the rotation back.
Quat Mirrored(Quat rotation, Vec3 scale) {
  // A scale of (-1, 1, 1) flips the signs of y and z, so a turn of 30 degrees about z looks like
  // -30.
  const Vec3 sign{Math::Sign(scale.x), Math::Sign(scale.y), Math::Sign(scale.z)};
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) Moved();
}

Quat Node::Rotation() const {
  return parent ? parent->Rotation() * Mirrored(localRotation, parent->WorldScale()) : localRotation;
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  // Undoes Rotation: the conjugate, which inverts a unit quaternion, removes the parent's turn,
  // and mirroring again cancels the mirroring.
  SetLocalRotation(parent ? Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->WorldScale()) : rotation);
}

void Node::SetWorldPlacement(Vec3 position, Quat rotation, Vec3 scale) {
  SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  SetRotation(rotation);
  SetPosition(position);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  // Undoes the outermost ancestor first, then here the shift, the turn and the scale. For a root
  // at x = 2 with scale 2, world x = 6 becomes 4, then 2.
  Vec3 point = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
  if (localRotation != Math::kNoRotation) point = glm::conjugate(localRotation) * point;
  return localScale == Vec3(1) ? point : DivideOrZero(point, localScale);
}

// The new placement can be read before any watcher hears of it. Only the subtrees that hold a watcher are walked.
void Node::Moved() {
  localChanged = true;
  ++moveCount;
  for (Node* above = parent; above; above = above->parent) ++above->changesBelow;
  TellMoved();
}

void Node::TellMoved() {
  if (!solverShowing || solverShowWatchers > 0) {
    for (size_t i = 0; i < watchers.size(); ++i) {
      if (!solverShowing || watchers[i]->hearsSolverShow) watchers[i]->OnMoved();
    }
  }
  if (!watchedBelow) return;
  for (size_t i = 0; i < children.size(); ++i) children[i]->TellMoved();
}

void Node::WatchedBelow() {
  // A flagged ancestor has flagged ancestors of its own, which Link keeps true after a change of
  // parent, so the walk can end there.
  for (Node* above = parent; above && !above->watchedBelow; above = above->parent) above->watchedBelow = true;
}

Mat4 Node::LocalMatrix() const {
  const glm::mat3 turn = localRotation == Math::kNoRotation ? glm::mat3(1) : glm::mat3_cast(localRotation);
  return {Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
          Vec4(localPosition, 1)};
}

void Node::RefreshWorld() const {
  static uint64_t lastSerial = 0;
  // Reading the parent's matrix also brings its serial up to date, which the comparison below
  // depends on.
  const Mat4* above = parent ? &parent->WorldMatrix() : nullptr;
  // Set even when nothing is rebuilt, so that further reads skip this method until something
  // moves.
  checkedAt = moveCount;
  if (!localChanged && (!parent || parentSerial == parent->worldSerial)) return;
  if (!above) {
    world = LocalMatrix();
  } else if (localRotation == Math::kNoRotation && localScale == Vec3(1)) {
    // Only moved from its parent, as most parts are: the parent's axes stand.
    const Mat4& a = *above;
    world = a;
    // Under an unturned parent at x = 10 with scale 2, a child at x = 3 lands at 2 * 3 + 10 = 16.
    world[3] = a[0] * localPosition.x + a[1] * localPosition.y + a[2] * localPosition.z + a[3];
  } else {
    // Both leave w alone, so the last row of the product needs no work.
    const Mat4& a = *above;
    const Mat4 local = LocalMatrix();
    for (int column = 0; column < 3; ++column) {
      world[column] = a[0] * local[column].x + a[1] * local[column].y + a[2] * local[column].z;
    }
    world[3] = a[0] * localPosition.x + a[1] * localPosition.y + a[2] * localPosition.z + a[3];
  }
  parentSerial = parent ? parent->worldSerial : 0;
  // The counter is shared by all nodes, so no two rebuilds get the same serial and a child cannot
  // mistake a rebuilt parent for the one it knew.
  worldSerial = ++lastSerial;
  localChanged = false;
}
