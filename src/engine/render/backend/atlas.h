#pragma once

#include <memory>
#include <vector>

#include "engine/render/backend/surface.h"
#include "engine/render/picture.h"

// Packs pictures into textures as they are drawn. When what a frame drew would fit on fewer pages than it spilled onto,
// it starts afresh; so what is on screen together soon shares one page again, whatever was drawn before. Starting
// afresh is spread over frames: the old pages retire, and each frame moves a share of what it draws from them onto the
// new ones, drawing the rest from where it lies, until nothing drawn is left on them.
class Atlas {
 public:
  // Where a picture lies: its uv (0, 0) is at `origin`, and (1, 1) at `origin + extent`.
  struct Place {
    const Texture* texture;  // good until EndFrame
    Vec2 origin;
    Vec2 extent;
  };

  explicit Atlas(Surface& surface) : surface(surface) {}

  Place Find(const Picture& picture) { return Find(picture, picture.colored, false); }
  // The picture's shape in white.
  Place FindSilhouette(const Picture& picture) { return Find(picture, picture.silhouette, true); }

  void EndFrame();
  void Clear() {
    pages.clear();
    spares.clear();
  }
  // How many texels a frame moves at most from retiring pages.
  static constexpr size_t kMovedPerFrame = 1 << 20;
  size_t Bytes() const;
  size_t LargeBytes() const;  // of the pictures that have a page of their own

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  // Rows of pictures on a shared page, each as high as the first picture put on it or a little higher.
  struct Shelves {
    bool Reserve(int width, int height, int& x, int& y);

    std::vector<Shelf> rows;
  };

  struct Page {
    uint64_t serial;
    std::unique_ptr<Texture> texture;
    Vec2 size;
    bool shared;  // else it holds one large picture
    uint64_t lastDrawn = 0;
    bool retiring = false;  // takes no more pictures, and goes once a frame draws nothing from it
    Shelves shelves;
  };

  struct Extent {
    int width;
    int height;
  };

  Place Find(const Picture& picture, Picture::Slot& slot, bool silhouette);
  Page& Insert(const Bitmap& bitmap, Picture::Slot& slot, bool silhouette);
  Page& AddPage(int width, int height, bool shared);
  // How many shared pages the pictures this frame drew would take, put in afresh in the order they were drawn.
  int SharedPagesForDrawn() const;

  Surface& surface;
  std::vector<Page> pages;
  // The textures of shared pages let go of when it started afresh, for the pages it adds later: making a page anew
  // takes longer than filling it, and its memory is handed out by the system as it is first written. A few are kept,
  // unless all takes too much memory.
  std::vector<std::unique_ptr<Texture>> spares;
  uint64_t frame = 1;
  uint64_t retiredIn = 0;           // the frame in which the pages that retire now retired
  size_t movedBytes = 0;            // by this frame, from retiring pages
  std::vector<Extent> drawnShared;  // of the pictures on shared pages that this frame has used
  Bitmap scratch;                   // the texels of the picture being put in
};
