#pragma once

#include "engine/render/camera.h"
#include "engine/render/view.h"

class Painter;
class Renderer;
class SortGroup;

// The enabled renderers, with their bounds side by side in memory: one that rests out of view costs one comparison.
class RenderList {
 public:
  static void Add(Renderer& renderer);
  static void Remove(Renderer& renderer);
  static void Invalidate(const Renderer& renderer);
  static void Regroup(const Node& node);  // a sort group has come to it
  static void Reordered();                // a renderer's sort order changed

  static void Draw(Painter& painter, const View& view, LayerMask layers, SortAxis axis);
  static int TakeDrawnCount();  // since the last call

  // Where the cameras last found each renderer, side by side, so that a glance costs no visit to the renderer.
  static int TakeSight();
  static void GiveBackSight(int sight);
  static bool OutOfSight(int sight);

 private:
  struct Item;

  static void Gather(std::vector<Item>& items, const View& view, LayerMask layers, SortAxis axis);
  static const SortGroup* GroupOf(Renderer& renderer);
};
