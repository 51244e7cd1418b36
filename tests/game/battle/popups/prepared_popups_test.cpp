#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/popup_gold_chest.h"
#include "game/battle/popups/popup_lucky_train.h"
#include "game/battle/popups/popup_pause.h"
#include "game/battle/popups/popup_supply_choice.h"
#include "popup_test.h"
#include "support/random_source.h"

using namespace Varrow;

namespace {

struct Opening {
  const char* popup;
  // Made by the frames themselves: 38, 15 and 21 without the rasters made ahead, and 20, 8 and 12 with those of the
  // popup only as its template stands at rest.
  int mostRasters;
};

class PreparedPopupTest : public BattlePopupTest, public testing::WithParamInterface<Opening> {
 protected:
  PreparedPopupTest() { StartCampaign(); }
};

// The popups that open by themselves in a battle have their drawings made ahead once it is under way: with what their
// set-up may fill in (the supplies on offer, the prizes), what they switch on or fade in later, and the sizes their
// shows bring parts in at. So the frames in which they open, grow into place and run their show make next to no raster
// of their own: the lucky train's coin pill gives its icon a size of its own once its count is set, and a row of the
// prize list the icon of what the chest gave (its rays behind, 1,200 wide, were made only as the frame drew them).
TEST_P(PreparedPopupTest, OpensFromRastersMadeAhead) {
  DrawFrames(60);
  DrawUntilRasterisedAhead();
  const std::string popup = GetParam().popup;
  if (popup == "supply choice") Logic().OpenSupplyChoice(Player());
  if (popup == "lucky train") Logic().OpenLuckyTrain(Player());
  if (popup == "gold chest") Logic().OpenGoldChest(Player());
  if (popup == "prize list") {
    Quorvel::GameManager::OpenPopup<Popup_GameItemsDetails>()->Setup({})->SetCoinChests({GoldPrize::SafeBox});
  }
  ASSERT_TRUE(Quorvel::GameManager::CurrentPopup());
  EXPECT_LE(DrawFrames(60), GetParam().mostRasters) << popup;
}

// Asking a popup what it may show draws nothing from the battle's random source (the offers shuffle with it as they
// draw), so a battle plays the same whether its popups are prepared or not. Each is prepared here before the battle
// screen prepares it itself, so each has drawings to make.
TEST_F(PreparedPopupTest, PreparingDrawsNothingFromTheBattlesRandomSource) {
  DrawFrames(10);
  for (const std::string& popup :
       {TypeName<Popup_SupplyChoice>(), TypeName<Popup_LuckyTrain>(), TypeName<Popup_GoldChest>(),
        TypeName<Popup_Pause>(), TypeName<Popup_GameItemsDetails>()}) {
    TakeRastersMadeAhead();
    int draws = 0;
    {
      const ReplacedRandomSource counting([&draws] {
        ++draws;
        return 0x9e3779b9u;
      });
      Quorvel::GameManager::PreparePopupAhead(popup);
    }
    EXPECT_TRUE(Sprite::RasterisingAhead()) << popup << " was not prepared";
    EXPECT_EQ(draws, 0) << popup;
  }
}

INSTANTIATE_TEST_SUITE_P(Battle, PreparedPopupTest,
                         testing::Values(Opening{"supply choice", 0}, Opening{"lucky train", 1},
                                         Opening{"gold chest", 0}, Opening{"prize list", 1}),
                         [](const auto& info) {
                           std::string name = info.param.popup;
                           std::ranges::replace(name, ' ', '_');
                           return name;
                         });

}  // namespace
