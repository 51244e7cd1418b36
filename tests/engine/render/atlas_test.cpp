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

// A battle, after the menus' large backdrops: its screen and crowd drawn in every frame, drawings that come for a
// while and never again (an effect, the rungs a spawning enemy grows through), and popups that open for a second now
// and then, one with a large picture. After its first frames the atlas has all the pages it needs, and what is on
// screen together soon shares one page again.
TEST_F(AtlasTest, ABattleMakesNoPageAfterItsFirstFrames) {
  const std::vector<const Picture*> menus{&Make(549, 960), &Make(1024, 1024), &Make(300, 300)};
  for (int frame = 0; frame < 30; ++frame) DrawFrame(menus);

  std::vector<const Picture*> battle;
  for (int i = 0; i < 60; ++i) battle.push_back(&Make(40 + i % 7 * 16, 40 + i % 5 * 20));
  std::vector<std::vector<const Picture*>> popups(4);
  for (int i = 0; i < 4 * 24; ++i) popups[i % 4].push_back(&Make(150 + i % 9 * 30, 120 + i % 6 * 40));
  popups[2].push_back(&Make(632, 632));
  std::deque<Picture> passing;

  int texturesAfterFirstFrames = 0;
  size_t pagesDrawnFrom = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    std::vector<const Picture*> drawn = battle;
    while (passing.size() > 30) passing.pop_front();
    for (int i = 0; i < 3; ++i) drawn.push_back(&passing.emplace_back(Bitmap(30 + (frame + i) % 23 * 4, 64)));
    if (frame % 240 >= 120 && frame % 240 < 180) std::ranges::copy(popups[frame / 240 % 4], std::back_inserter(drawn));
    std::set<const Texture*> textures;
    for (const Picture* picture : drawn) textures.insert(atlas.Find(*picture).texture);
    atlas.EndFrame();
    if (frame == 240 * 4) texturesAfterFirstFrames = surface.textures;
    pagesDrawnFrom = textures.size();
  }
  EXPECT_EQ(surface.textures, texturesAfterFirstFrames);
  EXPECT_EQ(pagesDrawnFrom, 1u);
}

}  // namespace
