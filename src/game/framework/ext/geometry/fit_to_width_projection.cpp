/*
 * Finds a camera at the start and then, before it renders, rewrites the two scale entries of its
 * projection. Without a camera the component disables itself and subscribes to nothing.
 */
#include "game/framework/ext/geometry/fit_to_width_projection.h"

#include "engine/core/angles.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace Quorvel {

void FitToWidthProjection::Describe(Fields& fields) { fields("currCamera", currCamera); }

void FitToWidthProjection::OnStart() {
  if (!currCamera) currCamera = GetNode()->GetInChildren<Camera>(Inactive::Include);
  if (!currCamera) currCamera = Camera::Main();
  if (!currCamera) return SetEnabled(false);
  currCamera->OnPreRender.Subscribe(this, [this] { Fit(); });
}

void FitToWidthProjection::Fit() {
  // The subscription stays in place while the component is disabled, so the handler has to check.
  if (!ActiveAndEnabled()) return;
  const float halfWidth = Math::Tan(currCamera->fieldOfView * Math::kDegToRad);  // of the whole angle, not its half
  Mat4 projection = currCamera->Projection();
  projection[0][0] = 1 / halfWidth;
  // At 45 degrees the tangent is 1, so an aspect of 2 gives scales of 1 and 2.
  projection[1][1] = 1 / halfWidth * currCamera->Aspect();
  currCamera->SetProjection(projection);
  currCamera->sortAxis = SortAxis::Depth;
}

}  // namespace Quorvel
