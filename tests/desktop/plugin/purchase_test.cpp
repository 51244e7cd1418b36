#include <cerrno>
#include <set>

#include "desktop/plugin/plugin_fixture.h"
#include "desktop/plugin/store_sheet.h"
#include "engine/canvas/input.h"
#include "engine/canvas/text.h"
#include "engine/core/utf8.h"
#include "engine/platform/bridge.h"
#include "engine/platform/encoding.h"
#include "game/data/app_events.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/meta/billing/billing_config.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/billing/billing_strategy.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/profile/profile.h"
#include "game/profile/profile_storage.h"
#include "game/ui/purchase/popup_purchase.h"

namespace {

using namespace testing;
using namespace Varrow;
using namespace Zyl;
using Quorvel::GameManager;
using Fault = Plugin::Options::Fault;

constexpr const char* kFailed = "Purchase Failed|Failed to fetch data from store.";

// The game's purchase flow against the sandbox store.
class Purchases : public PluginFixture {
 protected:
  void Start(std::string_view options = R"({"purchase": "purchased"})") {
    Install(options);
    Profile::OnInitialize();
    Quorvel::Loader::Create();
    BillingLogic::OnInitialize();
    RunSeconds(0.5);
  }

  void Buy(const std::string& sku) {
    BillingLogic::Purchase(sku, [this] { ++grants; });
    RunFrames(2);
  }

  // The popups as "title|text", the oldest first.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& popup : GameManager::Popups()) {
      const auto text = [&](const char* name) {
        return popup->GetNode()->FindDescendant(name)->Get<Text>()->GetText();
      };
      shown.insert(shown.begin(), text("title") + "|" + text("description"));
    }
    return shown;
  }

  // Closes the popups, and answers what they said.
  std::vector<std::string> TakePopups() {
    std::vector<std::string> shown = Shown();
    GameManager::ClosePopup(true);
    return shown;
  }

  // These two speak for a store whose answers are dropped. Asked for its owned purchases, it owns the token unfinished
  // as this product.
  void Own(const std::string& sku, const std::string& token) {
    const Json owned = Json::Object{{"sku", sku}, {"token", token}, {"status", "purchased"}};
    Bridge::Send("Nimbra", "OnPurchasesResult",
                 Json(Json::Object{{"success", "true"}, {"result", Json::Array{owned}}}).Dump());
    RunFrames();
  }

  // The purchase answer with this token, and then the owned purchases that the game asks for.
  void Deliver(const std::string& sku, const std::string& token) {
    Bridge::Send("Nimbra", "OnPurchaseResult", Json(Json::Object{{"status", "purchased"}, {"token", token}}).Dump());
    RunFrames();
    Own(sku, token);
  }

  int Calls(const char* method) {
    return static_cast<int>(
        std::ranges::count_if(host->Calls(), [&](const Json& call) { return call["method"] == method; }));
  }

  int LoggedWith(std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(Logged(), [&](const std::string& line) { return line.find(part) != line.npos; }));
  }

  static Varrow::Database Saved() {
    Varrow::Database saved;
    saved.Decode(Files::Read(Files::DataFolder() + "/Profile.Data").bytes);
    return saved;
  }

  int grants = 0;
};

TEST_F(Purchases, AreGrantedRecordedAnnouncedAndFinishedByTheirType) {
  Start();
  std::vector<std::string> announced;
  App::Events::Purchase::OnBillingSuccessed.Subscribe([&](const std::string& sku) {
    EXPECT_TRUE(BillingLogic::IsPackPurchased(sku));
    announced.push_back(sku);
  });
  for (const char* sku : {"gem_pack_1", "gem_pack_1", "growth_fund_1", "growth_fund_1"}) Buy(sku);

  EXPECT_THAT(announced, ElementsAre("gem_pack_1", "gem_pack_1", "growth_fund_1"));
  EXPECT_EQ(grants, 3);
  EXPECT_EQ(Calls("consume"), 2);
  EXPECT_EQ(Calls("acknowledgePurchase"), 1);
  EXPECT_THAT(TakePopups(), ElementsAre(kFailed));  // the fund is owned by then

  const auto& history = Profile::PurchasedHistory().packs;
  ASSERT_EQ(history.size(), 3u);
  EXPECT_NE(history[0].token, history[1].token);
  for (const auto& pack : history) {
    ASSERT_EQ(pack.token.size(), 12u);
    EXPECT_THAT(Logged(), Each(Not(HasSubstr(pack.token))));
    EXPECT_THAT(Json(host->Calls()).Dump() + FileText("store.json"), Not(HasSubstr(pack.token)));
  }
}

TEST_F(Purchases, AreOnDiskWithTheirDeferredRewardsBeforeTheStoreLetsGo) {
  Start();
  Files::SetWriteMode(Files::WriteMode::Durable);
  std::vector<std::string> written;
  Files::SetWriteGate([&](Files::WriteStep step, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename();
    if (step == Files::WriteStep::Rename && name != "settings.json") written.push_back(name);
    return 0;
  });
  BillingLogic::Purchase("chapter_pack_1", [] { PendingGrant([] { Profile::Data().gems = 300; }); });
  RunFrames(3);
  Files::Flush();
  Files::SetWriteGate(nullptr);

  EXPECT_THAT(written, ElementsAre("store.json", "Profile.Data", "store.json"));
  EXPECT_EQ(Saved().gems, 300);
  EXPECT_EQ(Saved().purchasedHistory.packs.size(), 1u);
}

// The store's tokens are new for every order, also in the same second (the scenario shop/store_tokens plays a spoilt
// file and a restart); an order that it kept from before keeps its token, which the game may hold.
TEST_F(Purchases, HaveTokensThatNeverRepeat) {
  std::ofstream(folder / "store.json") << R"({"orders": 1, "owned": [{"sku": "gem_pack_2", "status": "purchased",
                                                                       "number": 1, "time": "2026-12-28T09:00:00"}]})";
  Start();
  for (int round = 0; round < 4; ++round) Buy("gem_pack_1");
  EXPECT_EQ(grants, 4);
  std::set<std::string> tokens;
  for (const auto& pack : Profile::PurchasedHistory().packs) tokens.insert(pack.token);
  // The kept order, granted at the start with the token it always had, and four new ones.
  EXPECT_EQ(tokens.size(), 5u);
  EXPECT_TRUE(tokens.contains(Md5::Hex("gem_pack_2 1 2026-12-28T09:00:00").substr(0, 12)));
}

TEST_F(Purchases, StayWithTheStoreWhileTheProfileCannotBeSaved) {
  Start();
  Files::SetWriteGate([](Files::WriteStep, const std::string& path) { return path.ends_with(".Data") ? ENOSPC : 0; });
  Buy("gem_pack_1");
  EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
  EXPECT_EQ(Calls("consume"), 0);

  // Asked for again, the store hands over the same unfinished purchase, which the player already has.
  Buy("gem_pack_1");
  TakeErrors();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 1u);

  // The check of the next start finishes what the history has, and grants nothing more.
  Files::SetWriteGate(nullptr);
  BillingLogic::CheckPurchaseRestore(nullptr, false);
  RunFrames(2);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_EQ(grants, 1);
}

TEST_F(Purchases, AreGrantedOnceHoweverOftenTheStoreSaysSo) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "repeat"}})");
  Buy("gem_pack_1");
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
}

TEST_F(Purchases, ThatNeverReachedTheGameAreHandedOverAgainWithoutASecondPayment) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "drop"}})");
  Buy("gem_pack_3");
  host->options = {};
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds);  // no purchase begins while the answer may still come
  EXPECT_EQ(grants + Calls("consume"), 0);

  Buy("gem_pack_3");
  EXPECT_FALSE(Scene::FindFirst<Plugin::StoreSheet>());
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_EQ(Json::Parse(FileText("store.json"))["orders"], 1);
}

// Or at the latest when the player asks for a restore, whose popup says what it granted.
TEST_F(Purchases, ThatNeverReachedTheGameAreGrantedByARestore) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "drop"}})");
  Buy("gem_pack_3");
  host->options = {};
  BillingLogic::TryGetPackDetail("gem_pack_3");
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds);
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Successful|1200 Gems package restored."));

  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));
}

// The answer names no product, so a second purchase begun before it came would take the first one's answer.
TEST_F(Purchases, WaitForTheAnswerBeforeAnotherBegins) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay"}, "delaySeconds": 2})");
  std::vector<std::string> granted;
  for (const char* sku : {"gem_pack_1", "gem_pack_1", "gem_pack_2"}) {
    BillingLogic::Purchase(sku, [&granted, sku] { granted.push_back(sku); });
    RunFrames();
  }
  RunSeconds(3);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1"));
  EXPECT_EQ(Calls("purchase"), 1);
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_EQ(Profile::PurchasedHistory().packs[0].sku, "gem_pack_1");

  BillingLogic::Purchase("gem_pack_2", [&granted] { granted.push_back("gem_pack_2"); });
  RunSeconds(3);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1", "gem_pack_2"));

  // An answer that never comes holds the way only for a while.
  host->options.answers["OnPurchaseResult"] = Fault::drop;
  Buy("gem_pack_3");
  host->options = {};
  FromJson(Json::Parse(R"({"purchase": "purchased"})"), host->options);
  Buy("gem_pack_4");
  EXPECT_EQ(Calls("purchase"), 3);
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds);
  Buy("gem_pack_4");
  EXPECT_EQ(Calls("purchase"), 4);
  EXPECT_EQ(grants, 2);  // the order whose answer never came is granted with the store's next word of what it owns
}

// The save keeps the first 255 bytes of a text; the store's token may be longer.
TEST_F(Purchases, WithALongTokenAreKnownAfterARestart) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "drop", "OnPurchasesResult": "drop"}})");
  const std::string token = "long." + std::string(300, 'x') + ".end";
  Buy("gem_pack_1");
  Deliver("gem_pack_1", token);
  ASSERT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);

  Profile::Data() = Saved();  // as the next start reads it
  Buy("gem_pack_1");
  Deliver("gem_pack_1", token);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 1u);

  // Still unfinished at the store, the purchase is finished by the check of the next start.
  BillingLogic::CheckPurchaseRestore(nullptr, false);
  Own("gem_pack_1", token);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 3);
  EXPECT_EQ(LoggedWith("is cut to"), 0);
}

// The player hears of a purchase's failure once, and never of one after it was granted.
TEST_F(Purchases, FailureAnswersThatNoPurchaseWaitsForShowNothing) {
  Start(R"({"purchase": "failed", "answers": {"OnPurchaseResult": "repeat"}})");
  Buy("gem_pack_1");
  EXPECT_THAT(TakePopups(), ElementsAre(kFailed));

  host->options.purchase = Plugin::Options::PurchaseAnswer::purchased;
  Buy("gem_pack_1");
  for (const char* stray : {R"({"status": "failed"})", R"({"status": "pending", "token": "0123456789ab"})"}) {
    Bridge::Send("Nimbra", "OnPurchaseResult", stray);
  }
  RunFrames();
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(TakePopups(), IsEmpty());
  EXPECT_EQ(LoggedWith("refused: no purchase waits for it"), 3);  // the repeated failure and the two strays
}

// Tokens kept in their saved form must not make two purchases one.
TEST_F(Purchases, WithLongTokensThatShareTheirBeginningAreEachGrantedOnce) {
  Start(R"({"answers": {"OnPurchaseResult": "drop", "OnPurchasesResult": "drop"}})");
  const std::string shared(255, 't');
  for (const std::string& token : {shared, shared + "1", shared + "2", shared + "2" + std::string(10'000, 'x')}) {
    Buy("gem_pack_1");
    Deliver("gem_pack_1", token);
  }
  EXPECT_EQ(grants, 4);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 4u);

  Profile::Data() = Saved();  // as the next start reads it
  for (const std::string& token : {shared, shared + "1", shared + "2"}) {
    Buy("gem_pack_1");
    Deliver("gem_pack_1", token);
  }
  EXPECT_EQ(grants, 4);
  EXPECT_EQ(LoggedWith("is cut to"), 0);
}

// Saves made before the digest kept a long token as its first 255 bytes, and stored files rely on that form.
TEST_F(Purchases, WithTokensCutByEarlierSavesAreNotGrantedAgain) {
  Start(R"({"answers": {"OnPurchaseResult": "drop", "OnPurchasesResult": "drop"}})");
  const std::string wide = std::string(254, 'w') + "\u00e9\u00e9";  // the cut falls inside a character
  for (const std::string& token : {"long." + std::string(300, 'x'), wide, std::string(253, 'z')}) {
    SCOPED_TRACE(token.size());
    PurchasedPackProfileModel cut;
    cut.sku = "gem_pack_1";
    cut.token = Utf8::CutToBytes(token, 255);
    Profile::PurchasedHistory().packs = {cut};
    Buy("gem_pack_1");
    Deliver("gem_pack_1", token);
  }
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(Calls("consume"), 3);  // each finished, as the purchase that was granted before
}

// A token that equals the form in which the save keeps another one is a purchase of its own.
TEST_F(Purchases, WithATokenLikeAnotherOnesKeptFormAreEachGrantedOnce) {
  Start(R"({"answers": {"OnPurchaseResult": "drop", "OnPurchasesResult": "drop"}})");
  const std::string longToken(300, 'k');
  std::vector<std::string> tokens = {Utf8::CutToBytes(longToken, 255), longToken};  // the first, as a cut kept it
  for (const std::string& token : tokens) {
    Buy("gem_pack_1");
    Deliver("gem_pack_1", token);
  }
  tokens.push_back(Profile::PurchasedHistory().packs.back().token);  // the long one's, as the save keeps it now
  Buy("gem_pack_1");
  Deliver("gem_pack_1", tokens.back());
  EXPECT_EQ(grants, 3);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 3u);

  Profile::Data() = Saved();  // as the next start reads it
  for (const std::string& token : tokens) {
    Buy("gem_pack_1");
    Deliver("gem_pack_1", token);
  }
  EXPECT_EQ(grants, 3);
  EXPECT_EQ(Calls("consume"), 6);
}

// The answer that the store repeats may be of another product than the one that waits, and is finished as its own.
TEST_F(Purchases, RepeatedWhileAnotherWaitsAreFinishedAsTheProductTheyWereFor) {
  Start();
  Buy("growth_fund_1");
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  const std::string fund = Profile::PurchasedHistory().packs[0].token;
  host->options.answers["OnPurchaseResult"] = Fault::drop;
  Buy("gem_pack_1");
  Bridge::Send("Nimbra", "OnPurchaseResult", Json(Json::Object{{"status", "purchased"}, {"token", fund}}).Dump());
  RunFrames(2);
  EXPECT_EQ(grants, 2);  // the gem pack too, which the store's owned purchases hold paid
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_EQ(Calls("acknowledgePurchase"), 1);

  host->options = {};
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Successful|Growth Fund 1 package restored."));
}

// The store's owned purchases answer the latest question, so a restore and the placing of an answer share one.
TEST_F(Purchases, ARestoreWhileAnAnswerIsPlacedEndsAndGrantsWhatWasPaidFor) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay", "OnPurchasesResult": "delay"},
            "delaySeconds": 20})");
  std::vector<std::string> granted;
  const auto buy = [&granted](const char* sku) {
    BillingLogic::Purchase(sku, [&granted, sku] { granted.push_back(sku); });
  };
  // The second answer, at 51 s, asks the store what it paid for; the restore asks while that question waits.
  for (const char* sku : {"gem_pack_1", "gem_pack_2"}) {
    buy(sku);
    RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  }
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunSeconds(60);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1", "gem_pack_2"));
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));

  // And a restore that asks first.
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunSeconds(5);
  buy("gem_pack_3");
  RunSeconds(60);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1", "gem_pack_2", "gem_pack_3"));
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));
  EXPECT_EQ(Calls("consume"), 3);
}

// An answer of owned purchases that was asked for before the purchase came knows nothing of it yet.
TEST_F(Purchases, AnsweredBeforeAnEarlierQuestionOfOwnedPurchasesAreStillGranted) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 5})");
  for (int restores : {1, 2}) {
    SCOPED_TRACE(restores);
    grants = 0;
    for (int i = 0; i < restores; ++i) {
      BillingLogic::CheckPurchaseRestore(nullptr, false);
      RunSeconds(1);
    }
    Buy("gem_pack_1");
    RunSeconds(20);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Json::Parse(FileText("store.json"))["owned"].Dump(), "[]");
  }
  EXPECT_EQ(Calls("consume"), 2);
  EXPECT_EQ(LoggedWith("refused"), 0);
}

// Nor does a failure to answer that earlier question say anything of the purchase.
TEST_F(Purchases, AnsweredBeforeAnEarlierQuestionThatFailsAreStillGranted) {
  Start(R"({"answers": {"OnPurchaseResult": "drop", "OnPurchasesResult": "drop"}})");
  BillingLogic::CheckPurchaseRestore(nullptr, false);
  RunFrames();
  Buy("gem_pack_1");
  Bridge::Send("Nimbra", "OnPurchaseResult", R"({"status": "purchased", "token": "0123456789ab"})");
  RunFrames();
  Bridge::Send("Nimbra", "OnPurchasesResult", R"({"success": "false", "result": []})");
  RunFrames(2);
  Own("gem_pack_1", "0123456789ab");
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
}

// The start's question of owned purchases, answered 35 s late, is not forgotten: its answer knows nothing of a
// purchase made meanwhile, which waits for the answer to its own question.
TEST_F(Purchases, MadeWhileAnEarlierQuestionIsAnsweredLateAreGrantedInThatRun) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 35})");
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  Buy("gem_pack_1");
  RunSeconds(10);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(LoggedWith("refused"), 0);
  RunSeconds(30);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_EQ(LoggedWith("refused"), 0);
}

// One answer of owned purchases serves both the restore and the purchase answer that waits for it: the token is
// granted and finished once.
TEST_F(Purchases, ARestoreAndAPlacedTokenFinishItOnce) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 5})");
  Buy("gem_pack_1");
  RunSeconds(1);
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunSeconds(10);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));
}

// A consumable that the store answers as acknowledged is paid all the same: it is granted and consumed, and can be
// bought again; lost, a restore grants it and says so.
TEST_F(Purchases, AnsweredAsAcknowledgedAreGrantedAndConsumed) {
  Start(R"({"purchase": "acked"})");
  Buy("gem_pack_1");
  Buy("gem_pack_1");
  EXPECT_EQ(grants, 2);
  EXPECT_EQ(Calls("consume"), 2);
  EXPECT_THAT(TakePopups(), IsEmpty());
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));

  host->options.answers["OnPurchaseResult"] = Fault::drop;
  Buy("gem_pack_2");
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  EXPECT_EQ(grants, 2);
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_EQ(grants, 3);
  EXPECT_EQ(Calls("consume"), 3);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Successful|500 Gems package restored."));
  EXPECT_EQ(Json::Parse(FileText("store.json"))["owned"].Dump(), "[]");
}

// Paid orders that an earlier run never granted, of every product sold for money, whatever became of their offers: a
// gold piggy whose sale has run out, a chapter's pack, a fund. The next start grants each once, as its own product.
TEST_F(Purchases, PaidOrdersOfEveryProductAreGrantedAtTheNextStart) {
  Json::Array owned;
  int number = 0;
  for (const BillingConfig::PackModel& pack : BillingConfig::Packs()) {
    owned.push_back(Json::Object{
        {"sku", pack.sku}, {"status", "purchased"}, {"number", ++number}, {"time", "2026-12-28T09:00:00"}});
  }
  std::ofstream(folder / "store.json") << Json(Json::Object{{"orders", number}, {"owned", owned}}).Dump();
  GrowthFundLogic::OnInitialized();
  Start(R"({"answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 1})");
  const int gems = Profile::Gems().value;  // before the answer to the start's question
  host->options = {};
  RunSeconds(2);

  std::vector<std::string> granted;
  for (const auto& pack : Profile::PurchasedHistory().packs) granted.push_back(pack.sku);
  std::vector<std::string> sold;
  int paidGems = 0;
  for (const BillingConfig::PackModel& pack : BillingConfig::Packs()) sold.push_back(pack.sku);
  for (const auto& row : BalanceKit::BalanceUtils::Shop::GemPacks()) paidGems += row.gemReward;
  for (const auto& row : BalanceKit::BalanceUtils::Shop::ChapterPack::Packs()) paidGems += row->gemReward;
  for (const auto& row : BalanceKit::BalanceUtils::GoldPiggy::GetGoldPiggyModels()) paidGems += row.gemAmount;
  EXPECT_THAT(granted, UnorderedElementsAreArray(sold));
  EXPECT_EQ(Profile::Gems().value - gems, paidGems);
  EXPECT_THAT(Profile::Shop().chapterPacks, SizeIs(BalanceKit::BalanceUtils::Shop::ChapterPack::Packs().size()));
  EXPECT_TRUE(std::ranges::all_of(Profile::GrowthFund().packs, [](const auto& pack) { return pack->purchased; }));
  const Json left = Json::Parse(FileText("store.json"))["owned"];
  EXPECT_THAT(left.Items(), SizeIs(2));  // the funds, acknowledged
  EXPECT_EQ(Saved().purchasedHistory.packs.size(), sold.size());

  // Nothing twice: not by the next check, nor by a restore, which has nothing to say of them.
  GameManager::ClosePopup(true);  // the chapter packs' rewards
  RunFrames();
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(3);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), sold.size());
  EXPECT_EQ(Profile::Gems().value - gems, paidGems);
  EXPECT_THAT(TakePopups(), Each(HasSubstr("Growth Fund")));  // which stay owned, and are the restore's to give back
}

// A restore asked while the start's check still waits for the store: the start's answer grants the paid order the
// earlier run never granted, and the restore's popup says so rather than that there was nothing to restore.
TEST_F(Purchases, ARestoreWhileTheStartsCheckWaitsSaysWhatThatCheckGranted) {
  std::ofstream(folder / "store.json") << R"({"orders": 1, "owned": [{"sku": "gem_pack_3", "status": "purchased",
      "number": 1, "time": "2026-12-28T09:00:00"}]})";
  Start(R"({"answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 5})");
  BillingLogic::TryGetPackDetail("gem_pack_3");
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunSeconds(10);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Successful|1200 Gems package restored."));
}

// A fund that the store acknowledged itself, whose answer of owned purchases never came: the start leaves it to the
// restore, which gives it back and keeps its token, so that it counts as granted once and is not given again.
TEST_F(Purchases, AcknowledgedByTheStoreAndNeverPlacedAreRecordedByTheRestore) {
  std::ofstream(folder / "store.json") << R"({"orders": 1, "owned": [{"sku": "growth_fund_1", "status": "acked",
      "number": 1, "time": "2026-12-28T09:00:00"}]})";
  GrowthFundLogic::OnInitialized();
  Start("{}");
  EXPECT_THAT(Profile::PurchasedHistory().packs, IsEmpty());
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_EQ(Profile::PurchasedHistory().packs[0].sku, "growth_fund_1");
  EXPECT_EQ(Saved().purchasedHistory.packs.size(), 1u);
  EXPECT_THAT(TakePopups(), ElementsAre(HasSubstr("Restore Successful")));

  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_THAT(TakePopups(), ElementsAre(HasSubstr("Restore Successful")));  // it stays owned
}

TEST_F(Purchases, AreGrantedOnlyForAnAnswerThatAPurchaseWaitsFor) {
  Start();
  Buy("gem_pack_1");
  for (const char* forged : {"forged000001", "forged000002", "forged000003"}) {
    Bridge::Send("Nimbra", "OnPurchaseResult", fmt::format(R"({{"status": "purchased", "token": "{}"}})", forged));
    RunFrames();
  }
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Calls("consume"), 1);
  EXPECT_EQ(LoggedWith("refused: no purchase waits for it"), 3);

  // While one waits, an answer without a token, or with one that the store does not own, grants nothing: the store
  // owns no order of it until the player has bought on its sheet.
  host->options = {};
  Buy("gem_pack_2");
  for (const char* forged :
       {R"({"status": "purchased", "token": ""})", R"({"status": "purchased", "token": "0123"})"}) {
    Bridge::Send("Nimbra", "OnPurchaseResult", forged);
  }
  RunFrames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(LoggedWith("refused: it has no token"), 1);
  EXPECT_EQ(LoggedWith("refused: the store owns no unfinished purchase with it"), 1);
  Scene::FindFirst<Plugin::StoreSheet>()->Close(true);
  RunFrames(3);
  EXPECT_EQ(grants, 2);
  EXPECT_EQ(Profile::PurchasedHistory().packs.size(), 2u);
}

// The answer names no product. One that comes after the way was opened for another purchase is the store's to tell.
TEST_F(Purchases, AnsweredLateGrantWhatWasPaidFor) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay"}, "delaySeconds": 40})");
  std::vector<std::string> granted;
  const auto buy = [&](const char* sku) {
    BillingLogic::Purchase(sku, [&granted, sku] { granted.push_back(sku); });
    RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  };
  buy("gem_pack_1");
  buy("gem_pack_2");
  RunSeconds(60);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1", "gem_pack_2"));
  EXPECT_EQ(Calls("consume"), 2);
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 2u);
  EXPECT_EQ(Profile::PurchasedHistory().packs[0].sku, "gem_pack_1");

  // Without the store's word nothing is granted, and the purchases stay with the store, which hands them over when
  // they are asked for again.
  host->options.answers["OnPurchasesResult"] = Fault::fail;
  buy("gem_pack_3");
  buy("gem_pack_4");
  RunSeconds(60);
  EXPECT_THAT(granted, SizeIs(2));
  EXPECT_EQ(Calls("consume"), 2);
  EXPECT_EQ(LoggedWith("refused: the store does not say what it paid for"), 2);

  // The first answer of them grants both, each to its own purchase.
  host->options.answers.erase("OnPurchasesResult");
  buy("gem_pack_3");
  RunSeconds(20);
  EXPECT_THAT(granted, ElementsAre("gem_pack_1", "gem_pack_2", "gem_pack_3", "gem_pack_4"));
  EXPECT_EQ(Calls("consume"), 4);
  EXPECT_EQ(Json::Parse(FileText("store.json"))["orders"], 4);  // each paid once
}

// Late, even the one purchase that waits may not be what an answer is for: the store may hand over another one.
TEST_F(Purchases, AnsweredLateWhileOneWaitsAreGrantedOnlyForWhatTheStorePaidFor) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay"}, "delaySeconds": 40})");
  Buy("gem_pack_1");
  RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  Bridge::Send("Nimbra", "OnPurchaseResult", R"({"status": "purchased", "token": "forged000001"})");
  RunSeconds(10);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(LoggedWith("refused: the store owns no unfinished purchase with it"), 1);
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_NE(Profile::PurchasedHistory().packs[0].token, "forged000001");
  EXPECT_EQ(Json::Parse(FileText("store.json"))["owned"].Dump(), "[]");  // the paid one is finished
}

// The store's owned purchases come late too: a second question takes the first one's answer.
TEST_F(Purchases, AnsweredLateOneAfterAnotherAreEachGrantedWhatWasPaidFor) {
  Start(R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay", "OnPurchasesResult": "delay"},
            "delaySeconds": 40})");
  std::vector<std::string> granted;
  for (const char* sku : {"gem_pack_1", "gem_pack_2", "gem_pack_3"}) {
    BillingLogic::Purchase(sku, [&granted, sku] { granted.push_back(sku); });
    RunSeconds(StoreStrategy::kPurchaseHoldSeconds + 1);
  }
  RunSeconds(90);
  EXPECT_THAT(granted, UnorderedElementsAre("gem_pack_1", "gem_pack_2", "gem_pack_3"));
  EXPECT_EQ(Calls("consume"), 3);
}

TEST_F(Purchases, ThatGoWrongShowAPopupAndGrantNothing) {
  Start();
  const struct {
    const char* sku;
    const char* options;
    std::vector<std::string> popups;
    size_t errors = 0;
  } cases[] = {
      {"gem_pack_1", R"({"purchase": "failed"})", {kFailed}},
      {"no_such_pack", R"({"purchase": "purchased"})", {kFailed}},
      {"gem_pack_2", R"({"throwing": ["Billing.purchase"]})", {kFailed}, 1},
      {"gem_pack_3", R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "garble"}})", {kFailed}, 1},
      {"gem_pack_4",
       R"({"purchase": "pending"})",
       {"Pending Payment|Item is already purchased and the payment is pending."}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.options);
    host->options = {};
    FromJson(Json::Parse(each.options), host->options);
    Buy(each.sku);
    EXPECT_EQ(TakePopups(), each.popups);
    EXPECT_THAT(TakeErrors(), SizeIs(each.errors));
  }

  // The store may know a product that the configuration does not.
  host->options.answers = {{"OnPurchaseResult", Fault::drop}, {"OnPurchasesResult", Fault::drop}};
  Buy("no_such_pack");
  Deliver("no_such_pack", "0123456789");
  EXPECT_EQ(LoggedWith("refused: no_such_pack is not sold"), 1);

  EXPECT_EQ(grants + Calls("consume"), 0);
  EXPECT_THAT(Profile::PurchasedHistory().packs, IsEmpty());
}

TEST_F(Purchases, ThatArePendingAreReportedByEveryCheckAndCanStillComplete) {
  Start(R"({"purchase": "pending"})");
  Buy("gem_pack_2");
  TakePopups();
  BillingLogic::CheckPurchaseRestore(nullptr, false);
  RunFrames();
  EXPECT_THAT(TakePopups(), ElementsAre("Pending Payment|500 Gems is already purchased and the payment is pending."));

  // Once the payment is through, the store hands the purchase over when it is asked for again.
  host->options.purchase = Plugin::Options::PurchaseAnswer::purchased;
  Buy("gem_pack_2");
  RunFrames();
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(Json::Parse(FileText("store.json"))["orders"], 1);
}

TEST_F(Purchases, AreRestoredOnlyOnRequestAndTheFirstClosesTheWaitingPopup) {
  Start(R"({"purchase": "purchased", "answers": {"OnSkuDetailsResult": "drop"}})");
  for (const char* sku : {"growth_fund_1", "gem_pack_1", "growth_fund_2"}) Buy(sku);
  const auto fund = MakeShared<GrowthFundPackProfileModel>();
  fund->packId = 2;
  Profile::GrowthFund().packs = {fund};
  host->options = {};
  BillingLogic::TryGetPackDetail("growth_fund_1");

  BillingLogic::CheckPurchaseRestore(nullptr, false);
  RunFrames();
  EXPECT_FALSE(fund->purchased);
  EXPECT_THAT(TakePopups(), IsEmpty());

  int closed = 0;
  BillingLogic::CheckPurchaseRestore(
      Popup_Purchase::Open("", "")->Setup("Restore Purchase", "Loading...", [&] { ++closed; }), true);
  RunFrames();
  EXPECT_TRUE(fund->purchased);
  EXPECT_EQ(closed, 1);  // as by its close button, which lets the settings' button be tapped again
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Successful|Growth Fund 1 package restored.",
                                        "Restore Successful|growth_fund_2 Package restored."));
}

TEST_F(Purchases, ARestoreThatRestoresNothingEndsWithAnAnswer) {
  Start();
  const struct {
    const char* options;
    std::vector<std::string> popups;
  } cases[] = {
      {"{}", {"Restore Purchase|No purchases to restore."}},
      {R"({"answers": {"OnPurchasesResult": "fail"}})", {"Restore Failed|Failed to fetch data from store."}},
      {R"({"answers": {"OnPurchasesResult": "garble"}})", {"Restore Failed|Failed to fetch data from store."}},
      {R"({"purchase": "pending"})",
       {"Restore Purchase|No purchases to restore.",
        "Pending Payment|80 Gems is already purchased and the payment is pending."}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.options);
    host->options = {};
    FromJson(Json::Parse(each.options), host->options);
    if (host->options.purchase == Plugin::Options::PurchaseAnswer::pending) {
      Buy("gem_pack_1");
      TakePopups();
    }
    BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
    RunFrames(2);
    EXPECT_EQ(TakePopups(), each.popups);
    TakeErrors();
  }
}

// A store that never answers a restore is given its own wait, then the restore fails.
TEST_F(Purchases, ARestoreThatTheStoreNeverAnswersFailsInTime) {
  Start(R"({"answers": {"OnPurchasesResult": "drop"}})");
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunSeconds(StoreStrategy::kRestoreWaitSeconds - 1);
  EXPECT_THAT(Shown(), ElementsAre("Restore Purchase|Loading..."));
  RunSeconds(2);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Failed|Failed to fetch data from store."));

  host->options = {};
  BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
  RunFrames(2);
  EXPECT_THAT(TakePopups(), ElementsAre("Restore Purchase|No purchases to restore."));
}

TEST_F(Purchases, PricesAreAskedForEveryThreeSecondsUntilTheyComeAndThenKept) {
  Start(R"({"answers": {"OnSkuDetailsResult": "fail"}})");
  int updates = 0;
  App::Events::Purchase::OnBillingDetailsUpdated.Subscribe([&] { ++updates; });
  RunSeconds(6);
  EXPECT_EQ(Calls("getSkuDetails"), 3);
  host->options = {};
  RunSeconds(10);
  EXPECT_EQ(Calls("getSkuDetails"), 4);
  EXPECT_THAT(BillingLogic::Skus(), SizeIs(BillingConfig::Packs().size()));

  EXPECT_FALSE(BillingLogic::TryGetPackDetail(""));
  EXPECT_EQ(Calls("getSkuDetails"), 4);
  host->options.answers["OnSkuDetailsResult"] = Fault::drop;
  EXPECT_FALSE(BillingLogic::TryGetPackDetail("no_such_pack"));
  Bridge::Send("Nimbra", "OnSkuDetailsResult", R"({"success": "True", "result": [{"sku": "gem_pack_2"}]})");
  RunFrames();
  EXPECT_EQ(updates, 2);
  EXPECT_THAT(BillingLogic::TryGetPackDetail("gem_pack_2").value(),
              FieldsAre("gem_pack_2", "500 Gems", _, "$4.99", "USD", 4.99f));

  host->options = {};
  BillingLogic::AddConsoleCommands();
  Quorvel::ConsoleCommands::Run("iap get_detail gold_piggy_5");
  RunFrames();
  EXPECT_THAT(Logged(), Contains("[BillingLogic]: GetSkuDetails: Sku: gold_piggy_5, $12.99"));
}

TEST_F(Purchases, BackCancelsTheSheetAndLeavesThePopupBeneathIt) {
  Start("{}");
  int closed = 0;
  Popup_Purchase::Open("Beneath", "")->Setup("Beneath", "", [&] { ++closed; });
  Buy("gem_pack_1");
  Input::Back();
  RunSeconds(1);
  EXPECT_FALSE(Scene::FindFirst<Plugin::StoreSheet>());
  EXPECT_THAT(GameManager::Popups(), SizeIs(2));
  EXPECT_EQ(grants + closed, 0);

  for (int i = 0; i < 2; ++i) {
    Input::Back();
    RunFrames();
  }
  EXPECT_EQ(closed, 1);
}

// The answers that can come while a purchase of gem pack 1 waits, each at its time in seconds after the purchase began:
// its own, the one of an order of gem pack 2 that an earlier start paid for and never finished, and a forged one.
struct Answers {
  std::vector<std::string> order;
  std::vector<float> at;
};

void PrintTo(const Answers& answers, std::ostream* out) {
  for (size_t i = 0; i < answers.order.size(); ++i) *out << answers.order[i] << " at " << answers.at[i] << " s; ";
}

class PurchaseAnswers : public Purchases, public WithParamInterface<Answers> {};

TEST_P(PurchaseAnswers, GrantExactlyWhatWasPaidForOnce) {
  std::ofstream(folder / "store.json") << R"({"orders": 1, "owned": [{"sku": "gem_pack_2", "status": "purchased",
                                                                       "number": 1, "time": "2026-12-28T09:00:00"}]})";
  const Answers& answers = GetParam();
  const auto own = std::ranges::find(answers.order, "own");
  const bool answered = own != answers.order.end();
  const float ownAt = answered ? answers.at[own - answers.order.begin()] : 0;
  Start(fmt::format(R"({{"purchase": "purchased", "answers": {{"OnPurchaseResult": "{}"}}, "delaySeconds": {}}})",
                    answered ? "delay" : "drop", ownAt));
  // The order that the earlier start paid for is granted by the store's first word of what it owns.
  ASSERT_EQ(Profile::PurchasedHistory().packs.size(), 1u);
  EXPECT_EQ(Profile::PurchasedHistory().packs[0].sku, "gem_pack_2");
  const std::string other = Profile::PurchasedHistory().packs[0].token;

  std::vector<std::string> granted;
  BillingLogic::Purchase("gem_pack_1", [&granted] { granted.push_back("gem_pack_1"); });
  for (size_t i = 0; i < answers.order.size(); ++i) {
    if (answers.order[i] == "own") continue;
    const std::string token = answers.order[i] == "other" ? other : "forged000001";
    Plugin::Host::Inject({.message = "OnPurchaseResult",
                          .payload = Json(Json::Object{{"status", "purchased"}, {"token", token}}).Dump(),
                          .afterSeconds = answers.at[i]});
  }
  RunSeconds(60);
  // Without its own answer, the store's owned purchases that another answer asks for hold it paid.
  EXPECT_THAT(granted, ElementsAre("gem_pack_1"));
  const auto& history = Profile::PurchasedHistory().packs;
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1].sku, "gem_pack_1");
  EXPECT_THAT(history[1].token, AllOf(Not(other), Not("forged000001")));
  EXPECT_EQ(Calls("consume"), 2);
  EXPECT_EQ(Json::Parse(FileText("store.json")).Dump(), Json::Parse(R"({"orders": 2, "owned": []})").Dump());
  EXPECT_THAT(TakePopups(), IsEmpty());
}

std::vector<Answers> EveryOrder() {
  std::vector<Answers> every;
  for (std::vector<std::string> order : {std::vector<std::string>{"forged", "other", "own"}, {"forged", "other"}}) {
    do {
      for (const std::vector<float>& at : {std::vector<float>{5, 10, 15}, {35, 40, 45}, {10, 20, 40}, {10, 35, 40}}) {
        every.push_back({order, at});
      }
    } while (std::ranges::next_permutation(order).found);
  }
  return every;
}

INSTANTIATE_TEST_SUITE_P(, PurchaseAnswers, ValuesIn(EveryOrder()), [](const auto& info) {
  std::string name;
  for (size_t i = 0; i < info.param.order.size(); ++i)
    name += fmt::format("{}{:.0f}_", info.param.order[i], info.param.at[i]);
  return name.substr(0, name.size() - 1);
});

class PurchasesWithoutAStore : public Purchases, public WithParamInterface<const char*> {};

TEST_P(PurchasesWithoutAStore, FailAndLeaveTheGameRunning) {
  Start(GetParam());
  RunSeconds(7);
  TakeErrors();
  Buy("gem_pack_1");
  BillingLogic::CheckPurchaseRestore(nullptr, true);
  EXPECT_THAT(TakePopups(), ElementsAre(kFailed));
  EXPECT_EQ(grants + Calls("purchase") + Calls("getPurchases") + Calls("getSkuDetails"), 0);
}

INSTANTIATE_TEST_SUITE_P(, PurchasesWithoutAStore,
                         Values(R"({"missing": ["Nimbra"]})", R"({"missing": ["Billing"]})",
                                R"({"throwing": ["Billing.initialize"]})",
                                R"({"answers": {"OnBillingInitializationResult": "fail"}})",
                                R"({"answers": {"OnBillingInitializationResult": "garble"}})"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
