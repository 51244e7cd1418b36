#include "engine/render/backend/atlas.h"

#include <algorithm>

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSharedArea = 512 * 512;
constexpr int kSharedMargin = 1;
// Above this, spare pages go, and then large pictures that are off screen give up their textures.
constexpr size_t kRoomyBytes = 48 << 20;

Pixel Premultiply(Pixel pixel) {
  const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// The margin repeats the edge, so filtering neither reaches a neighbour nor opens seams between tiles.
Bitmap ToTexels(const Bitmap& bitmap, int margin, bool silhouette) {
  Bitmap texels(bitmap.width + 2 * margin, bitmap.height + 2 * margin);
  if (bitmap.pixels.empty()) return texels;
  const auto row = [&](int y) { return &texels.pixels[static_cast<size_t>(y) * texels.width]; };
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* from = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
    Pixel* to = row(y + margin) + margin;
    if (silhouette) {
      for (int x = 0; x < bitmap.width; ++x) to[x] = {from[x].a, from[x].a, from[x].a, from[x].a};
    } else {
      for (int x = 0; x < bitmap.width; ++x) to[x] = Premultiply(from[x]);
    }
    std::fill(to - margin, to, to[0]);
    std::fill(to + bitmap.width, to + bitmap.width + margin, to[bitmap.width - 1]);
  }
  for (int y = 0; y < margin; ++y) {
    std::copy_n(row(margin), texels.width, row(y));
    std::copy_n(row(margin + bitmap.height - 1), texels.width, row(margin + bitmap.height + y));
  }
  return texels;
}

}  // namespace

bool Atlas::Shelves::Reserve(int width, int height, int& x, int& y) {
  const int shelfHeight = (height + 7) / 8 * 8;
  auto shelf = std::ranges::find_if(rows, [&](const Shelf& candidate) {
    return candidate.height >= height && candidate.height <= shelfHeight * 5 / 4 && candidate.used + width <= kPageSide;
  });
  if (shelf == rows.end()) {
    const int top = rows.empty() ? 0 : rows.back().y + rows.back().height;
    if (top + shelfHeight > kPageSide) return false;
    shelf = rows.insert(rows.end(), {top, shelfHeight, 0});
  }
  x = shelf->used;
  y = shelf->y;
  shelf->used += width;
  return true;
}

Atlas::Place Atlas::Find(const Picture& picture, Picture::Slot& slot, bool silhouette) {
  const auto found = std::ranges::find(pages, slot.page, &Page::serial);
  Page& page = found != pages.end() ? *found : Insert(picture.bitmap, slot, silhouette);
  if (slot.lastDrawn != frame) {
    slot.lastDrawn = page.lastDrawn = frame;
    if (page.shared) {
      drawnShared.push_back({picture.bitmap.width + 2 * kSharedMargin, picture.bitmap.height + 2 * kSharedMargin});
    }
  }
  return {page.texture.get(), slot.origin, slot.extent};
}

Atlas::Page& Atlas::Insert(const Bitmap& bitmap, Picture::Slot& slot, bool silhouette) {
  const bool shared =
      bitmap.width * bitmap.height <= kLargestSharedArea && std::max(bitmap.width, bitmap.height) <= kPageSide / 2;
  const int margin = shared ? kSharedMargin : 0;
  const Bitmap texels = ToTexels(bitmap, margin, silhouette);
  int x = 0;
  int y = 0;
  Page* page = nullptr;
  if (shared) {
    for (Page& candidate : pages) {
      if (!page && candidate.shared && candidate.shelves.Reserve(texels.width, texels.height, x, y)) page = &candidate;
    }
    if (!page) {
      page = &AddPage(kPageSide, kPageSide, true);
      page->shelves.Reserve(texels.width, texels.height, x, y);
    }
  } else {
    page = &AddPage(texels.width, texels.height, false);
  }
  page->texture->Write(x, y, texels);
  slot = {.page = page->serial,
          .origin = Vec2(x + margin, y + margin + bitmap.height) / page->size,
          .extent = Vec2(bitmap.width, -bitmap.height) / page->size};
  return *page;
}

Atlas::Page& Atlas::AddPage(int width, int height, bool shared) {
  static uint64_t lastSerial = 0;  // across atlases, since pictures outlive them
  std::unique_ptr<Texture> texture;
  if (shared && !spares.empty()) {
    texture = std::move(spares.back());  // what it held lies outside every place handed out from now on
    spares.pop_back();
  } else {
    texture = surface.CreateTexture(width, height);
  }
  return pages.emplace_back(Page{++lastSerial, std::move(texture), Vec2(width, height), shared});
}

int Atlas::SharedPagesForDrawn() const {
  std::vector<Shelves> fresh;
  for (const Extent& extent : drawnShared) {
    int x = 0;
    int y = 0;
    const auto fits = [&](Shelves& shelves) { return shelves.Reserve(extent.width, extent.height, x, y); };
    if (std::ranges::find_if(fresh, fits) == fresh.end()) fits(fresh.emplace_back());
  }
  return static_cast<int>(fresh.size());
}

// Shelves leave gaps, the more so the more the heights of the pictures differ; so the area drawn cannot tell whether
// starting afresh would save a page. Starting afresh when it would not makes every page anew in every frame.
void Atlas::EndFrame() {
  const auto sharedPages = std::ranges::count(pages, true, &Page::shared);
  if (sharedPages > 1) {
    int64_t area = 0;
    for (const Extent& extent : drawnShared) area += static_cast<int64_t>(extent.width) * extent.height;
    const bool mayFitFewer = area <= (sharedPages - 1) * int64_t{kPageSide} * kPageSide;
    if (mayFitFewer && SharedPagesForDrawn() < sharedPages) {
      for (Page& page : pages) {
        if (page.shared) spares.push_back(std::move(page.texture));
      }
      std::erase_if(pages, [](const Page& page) { return page.shared; });
    }
  }
  if (Bytes() > kRoomyBytes) spares.clear();
  if (Bytes() > kRoomyBytes) {
    std::erase_if(pages, [&](const Page& page) { return !page.shared && page.lastDrawn != frame; });
  }
  drawnShared.clear();
  ++frame;
}

size_t Atlas::Bytes() const {
  size_t bytes = spares.size() * kPageSide * kPageSide * sizeof(Pixel);
  for (const Page& page : pages) bytes += static_cast<size_t>(page.size.x * page.size.y) * sizeof(Pixel);
  return bytes;
}
