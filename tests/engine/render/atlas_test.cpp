#include "engine/render/backend/atlas.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "engine/render/backend/memory_surface.h"

namespace {

class CountingSurface final : public MemorySurface {
 public:
  std::unique_ptr<Texture> CreateTexture(int width, int height) override {
    ++textures;
    return MemorySurface::CreateTexture(width, height);
  }

  int textures = 0;
};

constexpr size_t kPageBytes = size_t{2048} * 2048 * sizeof(Pixel);

class AtlasTest : public testing::Test {
 protected:
  const Picture& Make(int width, int height) { return pictures.emplace_back(Bitmap(width, height)); }

  void DrawFrame(const std::vector<const Picture*>& drawn) {
    for (const Picture* picture : drawn) atlas.Find(*picture);
    atlas.EndFrame();
  }

  CountingSurface surface;
  Atlas atlas{surface};
  std::deque<Picture> pictures;
};

// Tall pictures of unlike heights each take a shelf of their own: five of them fill more than one page while covering
// a hundredth of one.
TEST_F(AtlasTest, AFrameWhoseShelvesSpillKeepsItsPages) {
  std::vector<const Picture*> drawn;
  for (const int height : {300, 400, 520, 680, 900}) drawn.push_back(&Make(4, height));
  DrawFrame(drawn);
  ASSERT_EQ(surface.textures, 2);
  for (int frame = 0; frame < 5; ++frame) DrawFrame(drawn);
  EXPECT_EQ(surface.textures, 2);
  EXPECT_EQ(atlas.Bytes(), 2 * kPageBytes);
}

// Starting afresh puts in again everything a frame draws, which took a battle's first frames well past their time: so
// the old pages retire, and each frame moves no more than its share of what it draws onto a new page.
TEST_F(AtlasTest, StartsAfreshWhenWhatIsDrawnFitsFewerPagesOverFramesAndReusesTheirTextures) {
  std::vector<const Picture*> many;
  for (int i = 0; i < 20; ++i) many.push_back(&Make(500, 500));  // sixteen to a page, each near a frame's share
  DrawFrame(many);
  ASSERT_EQ(surface.textures, 2);

  const std::vector<const Picture*> few(many.begin() + 14, many.begin() + 18);
  const auto pagesOfFew = [&] {
    std::set<const Texture*> textures;
    for (const Picture* picture : few) textures.insert(atlas.Find(*picture).texture);
    atlas.EndFrame();
    return textures.size();
  };
  EXPECT_EQ(pagesOfFew(), 2u);  // and they would fit on one
  EXPECT_EQ(pagesOfFew(), 3u);  // the first moved onto a new page, the rest still drawn where they were
  EXPECT_EQ(pagesOfFew(), 2u);  // the second moved, and the first page, no longer drawn from, goes
  EXPECT_EQ(pagesOfFew(), 2u);
  EXPECT_EQ(pagesOfFew(), 1u);
  EXPECT_EQ(surface.textures, 3);

  EXPECT_EQ(atlas.Bytes(), kPageBytes + 2 * kPageBytes);  // the new page, and the old ones' textures kept spare
  DrawFrame(many);
  EXPECT_EQ(surface.textures, 3);
}

}  // namespace
