/*
 * Treats the chests of all chapters as one numbered row, and works out the next chest from the
 * last claimed number in the profile. Whether it can be claimed follows from the head chapter and
 * its record time. RefreshPanel draws that state, while Claim moves the number on, grants the
 * reward, plays the slide and then has RefreshPanel draw the new state. The popup keeps no copy of
 * the progress, so a refresh is enough to bring it up to date.
 */
#include "game/screens/chests/popup_chapter_chest.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/canvas/button.h"
#include "game/data/app_events.h"
#include "game/data/balance/item_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/reward.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/chests/ui_chapter_chest.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils::Chapter;

constexpr float kSlideSeconds = 1;

int ChestsPerChapter() { return Config::MetaData().chapterChestCount; }
int ChestCount() { return static_cast<int>(Factory::Chapter().GetAll().size()) * ChestsPerChapter(); }

// A chest by its number among all, from 0.
struct Chest {
  bool Exists() const { return number >= 0 && number < ChestCount(); }
  // With 3 chests a chapter, number 7 is in the chapter of index 2, at place 1.
  int ChapterIndex() const { return number / ChestsPerChapter(); }
  int Place() const { return number % ChestsPerChapter(); }
  int CheckPoint() const { return Balance::GetChapterChestRewardCheckPoints(ChapterIndex()).at(Place()); }
  Shared<Info::Reward> Reward() const { return Balance::GetChapterChestReward(ChapterIndex(), Place()); }

  bool Earned() const {
    const int head = Profile::HeadChapterIndex().value;
    // A chapter before the head has all its chests earned, whatever the time survived. In the head
    // chapter the record must have reached the check point.
    return ChapterIndex() < head || (ChapterIndex() == head && Profile::HeadChapterRecordTime().value >= CheckPoint());
  }

  int number;
};

// A stored -1 gives chest 0, the first. Once all are claimed the number equals ChestCount, and the
// chest no longer exists.
Chest NextChest() { return {std::max(0, Profile::HeadClaimedChapterChestIndex().value + 1)}; }

void ShowChest(UiChapterChest& view, std::string_view side, Chest chest) {
  // A neighbour beyond either end of the row is hidden: the left one at the first chest, the right
  // one at the last.
  view.SetActive(chest.Exists());
  if (!chest.Exists()) return;
  view.Setup(chest.ChapterIndex() + 1, chest.CheckPoint());
  Log::Info("[Chapter Chest] {} Level Number: {}, Checkpoint time{}", side, chest.ChapterIndex() + 1,
            chest.CheckPoint());
}

// Its random design cards are drawn only now.
void Grant(Info::Reward reward) {
  // The reward comes by value, so the drawn cards go into this copy and not into the caller's
  // object.
  RewardInfo::FillDeisngCard(reward, BalanceKit::BalanceUtils::Items::GetRandomDesignCards(reward.randomDeisgnCard));
  RewardInfo::ClaimAll(RewardInfo::Parse(reward), Zyl::Analytics::Place::reward, "chapterChest");
}

}  // namespace

// Exists comes first, because Earned may look up a check point, which a number past the end does
// not have.
bool Popup_ChapterChest::CanChapterChestRewardClaim() { return NextChest().Exists() && NextChest().Earned(); }

void Popup_ChapterChest::Describe(Fields& fields) {
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("backButton", backButton).Required();
  fields("topDescriptionText", topDescriptionText).Required();
  fields("bottomDescriptionText", bottomDescriptionText).Required();
  fields("claimRewardButton", claimRewardButton).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("slidingAnimation", slidingAnimation).Required();
  fields("uiChapterChestLeft", uiChapterChestLeft).Required();
  fields("uiChapterChestCenter", uiChapterChestCenter).Required();
  fields("uiChapterChestRight", uiChapterChestRight).Required();
}

Ref<Popup_ChapterChest> Popup_ChapterChest::Setup(std::function<void()> closed) {
  onClose = std::move(closed);
  backButton->onClick.Subscribe(this, [this] { Back(); });
  claimRewardButton->onClick.Subscribe(this, [this] { Claim(); });
  RefreshPanel();
  return this;
}

void Popup_ChapterChest::RefreshPanel() {
  // Of 30 chests all claimed, the next would be 30, so 29 stays in the centre and the right view
  // is hidden.
  const Chest center{std::min(NextChest().number, ChestCount() - 1)};  // the last one stays when all are claimed
  Log::Info("[Chapter Chest] Player Chapter Head Index : {}", Profile::HeadChapterIndex().value);
  Log::Info("[Chapter Chest] Claimed Chapter Head Index : {}", center.number - 1);
  ShowChest(*uiChapterChestLeft, "Left", {center.number - 1});
  ShowChest(*uiChapterChestCenter, "Center", center);
  ShowChest(*uiChapterChestRight, "Right", {center.number + 1});
  // The strip jumps back just as the views take their new chests, so the chest that slid into the
  // centre seems to stay there.
  slidingAnimation->Play("rest");

  const bool claimable = CanChapterChestRewardClaim();
  claimRewardButton->SetActive(claimable);
  // Check points are in seconds and the text is in whole minutes: 300 gives 5.
  topDescriptionText->SetFormatedText(center.CheckPoint() / 60);
  bottomDescriptionText->SetActive(!claimable);
  bottomDescriptionText->SetText(Balance::GetChapterChestText(center.ChapterIndex(), center.Place()));
  if (const Shared<Info::Reward> reward = center.Reward()) {
    rewardPanel->Setup(RewardInfo::Parse(*reward));
  } else {
    // Without this, a chest with no reward would still show that of the one before.
    rewardPanel->Clear();
  }
}

void Popup_ChapterChest::Claim() {
  // Taken before the profile changes: afterwards NextChest would name the following chest, and the
  // wrong reward would be granted.
  const Chest chest = NextChest();
  slidingAnimation->Play("slide");
  // Hidden until the refresh, so that a second press during the slide cannot claim a chest that is
  // not yet shown.
  claimRewardButton->SetActive(false);
  // Written before the grant, so whatever asks for the next chest during it no longer finds this
  // one.
  Profile::SetHeadClaimedChapterChestIndex(static_cast<int16_t>(chest.number));
  if (const Shared<Info::Reward> reward = chest.Reward()) Grant(*reward);
  // The views keep their old chests while the strip slides, and are filled anew only when the
  // second is over.
  DelayCall(kSlideSeconds, [this] { RefreshPanel(); });
  App::Events::OnChestOpened.RaiseGuarded();
}

void Popup_ChapterChest::Back() {
  // Emptied as it is read, so it runs only once, and before the popup closes.
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  GameState::Back();
}

}  // namespace Varrow
