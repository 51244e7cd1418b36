/*
 * Holds meshes for one frame and debug lines until their time is up. Queueing and drawing both go
 * through CurrentQueues, which drops what is stale on its first use in a new frame. Drawing takes
 * nothing out, so several views can show the same queue.
 */
#include "engine/render/loose_drawings.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace {

constexpr size_t kMostLines = 10000;
constexpr float kLineWidth = 2;  // pixels

struct QueuedMesh {
  Shared<Mesh> mesh;
  Mat4 world;
  Shared<Material> material;
  int layer;
};

struct Line {
  Vec2 from;
  Vec2 to;
  Color color;
  double until;
};

struct Queues {
  std::vector<QueuedMesh> meshes;
  std::deque<Line> lines;
  bool linesShown = false;
  int frame = 0;
};

// Emptied on use and not on drawing, since most frames of a scripted run are never drawn.
Queues& CurrentQueues() {
  // Never destroyed, so that it can still be used while other statics are torn down at exit.
  static Queues& queues = *new Queues;
  if (queues.frame != Time::FrameCount()) {
    queues.frame = Time::FrameCount();
    queues.meshes.clear();
    // A line of 0 seconds queued at time 5 is dropped in the next frame, even if the clock still
    // reads 5.
    std::erase_if(queues.lines, [](const Line& line) { return line.until <= Time::Now(); });
  }
  return queues;
}

}  // namespace

void Graphics::DrawMesh(Shared<Mesh> mesh, const Mat4& world, Shared<Material> material, int layer) {
  if (mesh && material) CurrentQueues().meshes.push_back({std::move(mesh), world, std::move(material), layer});
}

void Graphics::DebugLine(Vec2 from, Vec2 to, Color color, float seconds) {
  Queues& queues = CurrentQueues();
  if (!queues.linesShown) return;
  // When the queue is full, the oldest line makes room.
  if (queues.lines.size() == kMostLines) queues.lines.pop_front();
  queues.lines.push_back({from, to, color, Time::Now() + seconds});
}

void Graphics::ShowDebugLines(bool show) {
  CurrentQueues().linesShown = show;
  // Lines hidden this way are gone for good; showing them again starts with none.
  if (!show) CurrentQueues().lines.clear();
}

void LooseDrawings::DrawMeshes(Painter& painter, const View& view, LayerMask layers) {
  for (const QueuedMesh& queued : CurrentQueues().meshes) {
    if (!layers.Has(queued.layer)) continue;
    Guarded([&] {
      queued.mesh->Draw(painter, view, queued.world, queued.material->texture.get(), queued.material->CurrentPaint());
    });
  }
}

void LooseDrawings::DrawDebugLines(Painter& painter, const View& view) {
  for (const Line& line : CurrentQueues().lines) {
    painter.DrawLine(view.toScreen * line.from, view.toScreen * line.to, kLineWidth, line.color);
  }
}
