/*
 * Keeps the list of enabled cameras and turns each one's node, size and projection into
 * conversions between world, viewport and screen. The conversions all rest on HalfExtent and
 * ScreenRect, so a set projection or an embedded rectangle affects them alike. Draw brings these
 * together in a View and has the render list and the loose meshes painted through it.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/display.h"
#include "engine/render/loose_drawings.h"
#include "engine/render/painter.h"
#include "engine/render/render_list.h"
#include "engine/scene/node.h"

namespace {

// In the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  // Never destroyed, so a camera disabled while the program exits still finds the list.
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : EnabledCameras()) {
    // With <=, the later of two equal depths wins.
    if (!camera->embedded && (!main || camera->depth <= main->depth)) main = camera;
  }
  return main;
}

std::vector<Ref<Camera>> Camera::OnScreen() {
  std::vector<Ref<Camera>> cameras;
  for (Camera* camera : EnabledCameras()) {
    if (!camera->embedded) cameras.push_back(camera);
  }
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

void Camera::Describe(Fields& fields) {
  fields("size", size).Positive();
  fields("background", background);
  fields("layers", layers);
  fields("depth", depth);
  fields("embedded", embedded);
  fields("sortAxis", sortAxis);
  fields("fieldOfView", fieldOfView).Between(1, 179);
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// An embedded camera uses the rectangle of its last Draw, and the whole display until it has had
// one.
Rect Camera::ScreenRect() const { return embeddedRect.value_or(Display::Bounds()); }
float Camera::Aspect() const { return ScreenRect().Width() / ScreenRect().Height(); }

Vec2 Camera::HalfExtent() const {
  // A scale of 0.2 in the projection means a half extent of 5. Without one, size 5 at an aspect of
  // 0.75 gives (3.75, 5).
  return projection ? 1.0f / Vec2((*projection)[0][0], (*projection)[1][1]) : Vec2(size * Aspect(), size);
}

Mat4 Camera::Projection() const {
  if (projection) return *projection;
  Mat4 matrix(1);
  matrix[0][0] = 1 / HalfExtent().x;
  matrix[1][1] = 1 / HalfExtent().y;
  return matrix;
}

Affine Camera::Pose() const { return {Vec2(GetNode()->Right()), Vec2(GetNode()->Up()), Vec2(Position())}; }

Rect Camera::WorldBounds() const { return Pose().Bounds({-HalfExtent(), HalfExtent()}); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // The conjugate of a unit quaternion is its inverse, so this turns the offset into the camera's
  // own axes. With a half height of 5, a local y of 2.5 lands at 0.75.
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (point - Position());
  return {Vec2(local) / HalfExtent() * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return Position() + GetNode()->Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 viewport = WorldToViewport(point);
  return {ScreenRect().min + Vec2(viewport) * ScreenRect().Size(), viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld({(Vec2(point) - ScreenRect().min) / ScreenRect().Size(), point.z});
}

View Camera::CurrentView() const {
  const Rect screen = ScreenRect();
  // Pixels per world unit: a screen 960 high with a half extent of 5 gives 96.
  const Vec2 scale = screen.Size() / (2.0f * HalfExtent());
  return {Affine::Scaling(scale, screen.Center()) * Pose().Inverse(), WorldBounds(), std::abs(scale.y)};
}

void Camera::Draw(Painter& painter, const Rect& screenRect, Color tint) {
  if (screenRect.Empty()) return;
  // Set before the event, so that its handlers already convert points with the new rectangle.
  if (embedded) embeddedRect = screenRect;
  // A handler may destroy the camera; the reference then turns false and no member is touched.
  const Ref<Camera> self = this;
  OnPreRender.RaiseGuarded();
  if (!self) return;

  painter.PushClip(screenRect);
  const bool snapped = painter.SetSnapping(false);
  const Color tinted = painter.SetTint(tint);
  const View view = CurrentView();
  // Copied like the view, so that nothing after RenderList::Draw reads the camera.
  const LayerMask seen = layers;
  painter.Fill(screenRect, background);
  RenderList::Draw(painter, view, seen, sortAxis);
  LooseDrawings::DrawMeshes(painter, view, seen);
  painter.SetTint(tinted);
  painter.SetSnapping(snapped);
  painter.PopClip();
}
