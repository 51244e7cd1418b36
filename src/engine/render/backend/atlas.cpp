#include "engine/render/backend/atlas.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSharedArea = 512 * 512;
constexpr int kSharedMargin = 1;
// Above this, the large pictures (a page each) that are off screen give up their textures, those drawn longest ago
// first. A battle's popups bring some, which come back each time they open.
constexpr size_t kRoomyLargeBytes = 16 << 20;
// Textures of shared pages kept spare, and above how much memory in all they go. Starting afresh wants as many new
// pages as it retires, less one at least, and a battle starts afresh every few seconds as its popups come and go:
// with its spares at hand it never makes a page anew, nor writes into memory the system has yet to hand out.
constexpr size_t kMostSpares = 2;
constexpr size_t kMostSharedBytes = 64 << 20;
constexpr uint64_t kFramesToRetire = 60;

// premultiplied[a][c] is channel c at alpha a, rounded.
const std::array<std::array<uint8_t, 256>, 256>& PremultipliedTable() {
  static const auto& table = *[] {
    auto* made = new std::array<std::array<uint8_t, 256>, 256>;
    for (int a = 0; a < 256; ++a) {
      for (int c = 0; c < 256; ++c) (*made)[a][c] = static_cast<uint8_t>((c * a + 127) / 255);
    }
    return made;
  }();
  return table;
}

// The margin repeats the edge, so filtering neither reaches a neighbour nor opens seams between tiles. Into `texels`,
// whose memory is kept from one picture to the next: a new buffer for each would be zeroed and faulted in afresh.
void ToTexels(const Bitmap& bitmap, int margin, bool silhouette, Bitmap& texels) {
  texels.width = bitmap.width + 2 * margin;
  texels.height = bitmap.height + 2 * margin;
  texels.pixels.resize(static_cast<size_t>(texels.width) * texels.height);
  if (bitmap.pixels.empty()) {
    std::ranges::fill(texels.pixels, Pixel{});
    return;
  }
  const auto& premultiplied = PremultipliedTable();
  const auto row = [&](int y) { return &texels.pixels[static_cast<size_t>(y) * texels.width]; };
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* from = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
    Pixel* to = row(y + margin) + margin;
    if (silhouette) {
      for (int x = 0; x < bitmap.width; ++x) to[x] = {from[x].a, from[x].a, from[x].a, from[x].a};
    } else {
      for (int x = 0; x < bitmap.width; ++x) {
        const std::array<uint8_t, 256>& scale = premultiplied[from[x].a];
        to[x] = {scale[from[x].r], scale[from[x].g], scale[from[x].b], from[x].a};
      }
    }
    std::fill(to - margin, to, to[0]);
    std::fill(to + bitmap.width, to + bitmap.width + margin, to[bitmap.width - 1]);
  }
  for (int y = 0; y < margin; ++y) {
    std::copy_n(row(margin), texels.width, row(y));
    std::copy_n(row(margin + bitmap.height - 1), texels.width, row(margin + bitmap.height + y));
  }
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
  Page* at = found != pages.end() ? &*found : &Insert(picture.bitmap, slot, silhouette);
  const size_t bytes = picture.bitmap.pixels.size() * sizeof(Pixel);
  if (at->retiring && movedBytes + bytes <= kMovedPerFrame) {
    movedBytes += bytes;
    at = &Insert(picture.bitmap, slot, silhouette);
  }
  Page& page = *at;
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
  ToTexels(bitmap, margin, silhouette, scratch);
  const Bitmap& texels = scratch;
  int x = 0;
  int y = 0;
  Page* page = nullptr;
  if (shared) {
    for (Page& candidate : pages) {
      if (!page && candidate.shared && !candidate.retiring &&
          candidate.shelves.Reserve(texels.width, texels.height, x, y)) {
        page = &candidate;
      }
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
  // A retiring page goes once a frame draws nothing from it, or else after a second, when what is still drawn from it
  // is put in again as it is drawn.
  const bool retiredLongAgo = frame > retiredIn + kFramesToRetire;
  for (Page& page : pages) {
    if (page.retiring && (page.lastDrawn != frame || retiredLongAgo)) {
      spares.push_back(std::move(page.texture));
    }
  }
  std::erase_if(pages, [](const Page& page) { return !page.texture; });
  movedBytes = 0;

  // It starts afresh when what the frame drew would fit on fewer pages than it came from, or when the pages nothing
  // on screen came from pile up beyond one, kept for what comes next. A page that is not drawn from costs a frame
  // nothing, and a battle leaves such pages behind all the time (the rungs a growing drawing has passed, a popup that
  // has closed): starting afresh whenever there were more pages than what was drawn needed did so every few frames.
  const int64_t sharedPages = std::ranges::count(pages, true, &Page::shared);
  const int64_t drawnFrom =
      std::ranges::count_if(pages, [&](const Page& page) { return page.shared && page.lastDrawn == frame; });
  const int64_t fewer = std::max(drawnFrom, sharedPages - 1);
  const bool retiring = std::ranges::any_of(pages, &Page::retiring);
  if (fewer > 1 && !retiring) {
    int64_t area = 0;
    for (const Extent& extent : drawnShared) area += static_cast<int64_t>(extent.width) * extent.height;
    const bool mayFitFewer = area <= (fewer - 1) * int64_t{kPageSide} * kPageSide;
    if (mayFitFewer && SharedPagesForDrawn() < fewer) {
      for (Page& page : pages) page.retiring = page.shared;
      retiredIn = frame;
    }
  }
  while (LargeBytes() > kRoomyLargeBytes) {
    const auto oldest = std::ranges::min_element(pages, {}, [](const Page& page) {
      return page.shared ? std::numeric_limits<uint64_t>::max() : page.lastDrawn;
    });
    if (oldest == pages.end() || oldest->shared || oldest->lastDrawn == frame) break;
    pages.erase(oldest);
  }
  while (!spares.empty() && (spares.size() > kMostSpares || Bytes() - LargeBytes() > kMostSharedBytes)) {
    spares.pop_back();
  }
  drawnShared.clear();
  ++frame;
}

size_t Atlas::LargeBytes() const {
  size_t bytes = 0;
  for (const Page& page : pages)
    bytes += page.shared ? 0 : static_cast<size_t>(page.size.x * page.size.y) * sizeof(Pixel);
  return bytes;
}

size_t Atlas::Bytes() const {
  size_t bytes = spares.size() * kPageSide * kPageSide * sizeof(Pixel);
  for (const Page& page : pages) bytes += static_cast<size_t>(page.size.x * page.size.y) * sizeof(Pixel);
  return bytes;
}
