#include "engine/render/backend/atlas.h"

#include <gmock/gmock.h>

#include <deque>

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

TEST_F(AtlasTest, StartsAfreshWhenWhatIsDrawnFitsFewerPagesAndReusesTheirTextures) {
  std::vector<const Picture*> many;
  for (int i = 0; i < 20; ++i) many.push_back(&Make(500, 500));  // sixteen to a page
  DrawFrame(many);
  ASSERT_EQ(surface.textures, 2);

  const std::vector<const Picture*> few(many.begin() + 14, many.begin() + 18);
  EXPECT_NE(atlas.Find(*few.front()).texture, atlas.Find(*few.back()).texture);
  DrawFrame(few);
  DrawFrame(few);
  const Atlas::Place first = atlas.Find(*few.front());
  for (const Picture* picture : few) EXPECT_EQ(atlas.Find(*picture).texture, first.texture);
  DrawFrame(many);
  EXPECT_EQ(surface.textures, 2);
}

}  // namespace
