#pragma once

#include <vector>

class Asset;
class Node;

// Rasterises ahead, on the threads that make rasters, what the renderers below `root` (switched on or not) may draw in
// the world under a camera that shows `pixelsPerUnit` screen pixels to a unit (at each zoom it takes): each sprite
// renderer's drawing and those its clips give it, each line's and trail's, and each particle effect's drawings. Each is
// made on the rung of the ladder for its size at rest, on the rung above (a pulse when it is hit) and on every rung
// below (it grows into place, shrinks, or fades away smaller), so that a battle's world shows each at once when it
// first comes. So is what the templates that its components name draw (a weapon's shots, an enemy's projectiles), and
// theirs. They wait for the others made ahead. `root` may be a template.
namespace DrawingsAhead {

void Prepare(const Node& root, const std::vector<float>& pixelsPerUnit);
// What the templates that an asset names in its fields draw (a weapon's shots), and those that they name.
void PrepareNamedBy(Asset& asset, const std::vector<float>& pixelsPerUnit);

}  // namespace DrawingsAhead
