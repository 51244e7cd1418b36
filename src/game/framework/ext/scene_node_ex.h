#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Camera;
class Canvas;
class LayoutRect;

// Setters answer the object they changed. What speaks of anchors or edges throws for an object that is no UI object.
namespace Quorvel::SceneNodeEx {

// Children.

// Leaves its parent and is switched off at once; it is destroyed at the end of the frame.
Ref<Node> DestroyNow(Ref<Node> node);
// A negative count means all from `startIndex` on.
Ref<Node> RemoveChildren(Ref<Node> node, int startIndex = 0, int count = -1);
Ref<Node> RemoveChildrenBut(Ref<Node> node, int except);  // throws, removing nothing, when there is no such child
// The others stay in place until the end of the frame.
Ref<Node> RemoveChildrenBut(Ref<Node> node, Ref<Node> keep1, Ref<Node> keep2);

Ref<Node> SetChilderenActive(Ref<Node> node, bool active);
Ref<Node> SetActiveChild(Ref<Node> node, int index);  // and every other one off
int GetActiveChildCount(Ref<Node> node);
int GetActiveChild(Ref<Node> node);  // the first; -1 for none

// A name or a path, looked for directly below the object and then below each child in turn.
Ref<Node> FindRecursive(Ref<Node> node, std::string_view childName, bool justActivates = false);

template <class T>
Ref<T> GetChild(Ref<Node> node, int index) {
  return node->Child(index)->GetInChildren<T>();
}

template <class T>
Ref<T> GetComponentInParent(Ref<Node> node, bool inactives) {
  return node->GetInParent<T>(inactives ? Inactive::Include : Inactive::Skip);
}

// Placement.

inline Vec2 Scale(Vec2 vector, float x, float y) { return vector * Vec2(x, y); }
inline Vec3 Scale(Vec3 vector, float x, float y, float z) { return vector * Vec3(x, y, z); }
Ref<Node> Scale(Ref<Node> node, Vec3 factors);
Ref<Node> Scale(Ref<Node> node, float x, float y, float z);
Ref<Node> ScaleLocalPosition(Ref<Node> node, float x, float y, float z);
Vec3 GetWorldScale(Ref<Node> node);
Ref<Node> SetWorldScale(Ref<Node> node, Vec3 scale);

Ref<Node> SetPosition(Ref<Node> node, float x, float y, float z);
Ref<Node> SetLocalPositionAndRotation(Ref<Node> node, Vec3 position, Quat rotation);
Ref<Node> LookDirection(Ref<Node> node, Vec3 forward, Vec3 up);  // a forward of zero changes nothing

// What can be held is the world position, the local scale and the world rotation.
Ref<Node> SetParent(Ref<Node> node, Ref<Node> parent, bool holdPosition, bool holdScale, bool holdRotation);
Ref<Node> SetParent(Ref<Node> node, Ref<Node> parent, Vec3 localPosition, Vec3 localScale);

// The local placement; between two UI objects also the anchors, size delta and anchored position.
Ref<Node> CopyValuesFrom(Ref<Node> node, Ref<Node> source);

// UI objects.

enum class Edge { Left, Right, Top, Bottom };

Ref<LayoutRect> AsLayoutRect(Ref<Node> node);  // none for an absent object too

Vec3 GetAnchordPosition(Ref<Node> node);
Ref<LayoutRect> SetAnchordPosition(Ref<Node> node, Vec3 position);
Ref<LayoutRect> SetAnchordPosition(Ref<Node> node, float x, float y, float z);
Ref<LayoutRect> SetAnchordPositionX(Ref<Node> node, float x);
Ref<LayoutRect> SetAnchordPositionY(Ref<Node> node, float y);

Ref<LayoutRect> SetAnchordWidth(Ref<Node> node, float width);
Ref<LayoutRect> SetAnchordHeight(Ref<Node> node, float height);
Ref<LayoutRect> SetAnchordSize(Ref<Node> node, Vec2 size);
Ref<LayoutRect> SetAnchordSize(Ref<Node> node, float width, float height);

// How far the edge lies inside its anchor.
float GetEdge(Ref<LayoutRect> rect, Edge edge);
Ref<LayoutRect> SetEdge(Ref<LayoutRect> rect, Edge edge, float value);

// Without a camera, world space is taken for screen space, as it is under an overlay canvas. A rectangle that is
// scaled to nothing gives (0, 0).

// The object's position in the local space of `target`.
Vec3 GetAnchordPositionInRect(Ref<Node> node, Ref<LayoutRect> target);
// The centre of `rect` in the local space of `destination`.
Vec2 LocalPointToLocalPointInRectangle(Ref<LayoutRect> rect, Ref<LayoutRect> destination, Ref<Camera> camera);
// Where the camera, or else the main one, shows a point of the scene, in the local space of `rect`.
Vec2 WorldPointToLocalPoint(Ref<LayoutRect> rect, Vec3 worldPoint, Ref<Camera> camera, Ref<Canvas> uiRoot);

}  // namespace Quorvel::SceneNodeEx
