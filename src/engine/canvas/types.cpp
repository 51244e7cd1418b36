#include "engine/canvas/types.h"

#include "engine/assets/types.h"
#include "engine/canvas/camera_view.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"

void RegisterCanvasTypes() {
  Types::Register<Canvas, LayoutRect, CanvasGroup, Clip>();
  Types::Register<Row, Column, Grid>();
  Types::Register<Image, CameraView>();
  Types::Register<Button, Toggle, ScrollView>();
}
