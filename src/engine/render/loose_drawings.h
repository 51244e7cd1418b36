#pragma once

#include "engine/render/view.h"
#include "engine/scene/layers.h"

class Painter;

// Draws what Graphics::DrawMesh and Graphics::DebugLine have queued.
namespace LooseDrawings {

void DrawMeshes(Painter& painter, const View& view, LayerMask layers);
void DrawDebugLines(Painter& painter, const View& view);

}  // namespace LooseDrawings
