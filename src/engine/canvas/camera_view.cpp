/*
 * Has the embedded camera paint the upright screen box of this rectangle, tinted and faded, unless
 * it is missing, off or the box is empty.
 */
#include "engine/canvas/camera_view.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"

void CameraView::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("camera", camera);
}

void CameraView::Draw(const Brush& brush) {
  const Rect box = brush.toScreen.Bounds(GetRect().LocalRect());
  if (camera && camera->ActiveAndEnabled() && !box.Empty())
    camera->Draw(brush.painter, box, brush.Faded(TintedColor()));
}
