#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/assets/json.h"
#include "programs/program_test.h"

namespace {

namespace fs = std::filesystem;

// A product the game sells for money: the profiles that put its offer on sale, the lines that open the offer and tap
// its price, and what its grant leaves in the profile.
struct Product {
  std::string sku;
  std::vector<std::string> profiles;
  std::string buy;
  int gems;  // the profile's gems once it is granted
  std::string granted;
  bool consumable = true;
};

const std::vector<Product>& Products() {
  static const std::vector<Product> products = {
      {"gem_pack_1",
       {"chapter_3"},
       "tap shopButton\nawait State_Shop\nscroll uiGemPacks/gemPack0\ntap uiGemPacks/gemPack0/purchaseButton\n",
       560,
       ""},
      {"chapter_pack_1",
       {"chapter_3"},
       "tap shopButton\nawait State_Shop\ntap uiChapterPack/priceRow/purchaseButton\n",
       780,
       "expect /profile/shop/chapterPacks == [1]\n"},
      {"growth_fund_1",
       {"chapter_3"},
       "tap growthFundButton\nawait Popup_GrowthFund\nwait 1.5\ntap packs/pack1/purchaseButton\n",
       480,
       "expect /profile/growthFund/packs/1/purchased == true\n",
       false},
      {"gold_piggy_2",
       {"chapter_3", "piggy_full"},
       "tap goldPiggyButton\nawait Popup_GoldPiggyPresenter\nwait 1\ntap eventIapPack\n",
       1480,
       "expect /profile/goldPiggyState/activeGoldPiggyId == 2\n"},
  };
  return products;
}

// What the game may log while it is killed and started again.
constexpr std::string_view kAllowed = "allow \"Can't\"\nallow \"damaged\"\n";

// The store answers a second after the tap, so that the grant's writes all fall in the lines after it.
constexpr std::string_view kLateAnswer =
    R"({"purchase": "purchased", "answers": {"OnPurchaseResult": "delay"}, "delaySeconds": 1})";

constexpr int kAcked = 2;  // an order's status in the stand-in's file: pending, purchased, acked

class PurchaseSweep : public ProgramTest {
 protected:
  Result Drive(const std::string& home, const std::string& script, const std::string& run) {
    fs::create_directories(Scratch() / run);
    return Execute({"varrow-drive", "--home", home, "-"}, script, run);
  }

  // A home with the product on sale and the store set to answer late.
  void Prepare(const Product& product) {
    std::string script;
    for (const std::string& profile : product.profiles) {
      script += fmt::format("profile {}\n", (Checkout() / "tests/scenarios/profiles" / (profile + ".json")).string());
    }
    script += fmt::format("home plugin/options.json {}\n", kLateAnswer);
    const Result prepared = Drive(product.sku, script, product.sku + "-prepare");
    ASSERT_EQ(prepared.status, 0) << prepared.log;
  }

  // The purchase, with the Nth file operation after its tap killed (none for 0, which counts them).
  std::string Play(const Product& product, int kill) const {
    return fmt::format("{}menu\n{}fault {} {}\nwait 3\nmenu\nwait 2\n", kAllowed, product.buy, kill,
                       kill == 0 ? "count" : "kill");
  }

  // After the play and its next start: every order the store was paid for is granted once, and finished.
  void ExpectGrantedOnce(const Product& product, const std::string& home, const std::string& run) {
    Json store = Json::TryParse(ReadFile(home + "/plugin/store.json")).value_or(Json());
    const auto unfinished = [&] {
      return std::ranges::count_if(store["owned"].Items(), [](const Json& order) { return order["status"] != kAcked; });
    };
    if (unfinished() > 0) {
      // Left with the store, paid and not granted: it comes when the player buys it again, without a second payment.
      const Result again =
          Drive(home,
                fmt::format("{}home plugin/options.json {{\"purchase\": \"purchased\"}}\nmenu\n{}wait 3\nmenu\n",
                            kAllowed, product.buy),
                run + "-again");
      EXPECT_EQ(again.status, 0) << "bought again: "
                                 << again.log.substr(again.log.size() > 3000 ? again.log.size() - 3000 : 0);
      store = Json::TryParse(ReadFile(home + "/plugin/store.json")).value_or(Json());
    }
    EXPECT_EQ(store["orders"], 1) << "paid once";
    EXPECT_EQ(unfinished(), 0) << "every paid order is finished";
    EXPECT_EQ(store["owned"].Items().size(), product.consumable ? 0u : 1u);
    const Result checked =
        Drive(home,
              fmt::format("{}menu\nwait 2\nexpect /profile/gems == {}\nexpect /profile/purchasedHistory/packs/0/sku == "
                          "\"{}\"\n{}",
                          kAllowed, product.gems, product.sku, product.granted),
              run + "-check");
    EXPECT_EQ(checked.status, 0) << checked.log.substr(checked.log.size() > 3000 ? checked.log.size() - 3000 : 0);
  }
};

// Every product the game sells for money is bought, and the game is killed before each file operation of its grant in
// turn: either the grant is saved with its token, and the store finishes the order at the next start, or the order is
// left with the store unfinished and its offer can still be bought, which hands it over without a second payment.
TEST_F(PurchaseSweep, AKillAtAnyFileOperationOfAGrantGrantsEachPaidOrderOnce) {
  struct Case {
    const Product* product;
    int kill;
  };
  std::vector<Case> cases;
  for (const Product& product : Products()) {
    Prepare(product);
    fs::copy(Scratch() / product.sku, Scratch() / (product.sku + "-counted"), fs::copy_options::recursive);
    const Result counted = Drive(product.sku + "-counted", Play(product, 0), product.sku + "-count");
    ASSERT_EQ(counted.status, 0) << counted.log;
    const size_t total = counted.output.rfind("file operations: ");
    ASSERT_NE(total, std::string::npos) << counted.output;
    const int operations = std::stoi(counted.output.substr(total + 17));
    ASSERT_GT(operations, 10) << product.sku << ": the grant saves the profile, and the store finishes the order";
    ExpectGrantedOnce(product, product.sku + "-counted", product.sku + "-count");
    for (int kill = 1; kill <= operations; ++kill) cases.push_back({&product, kill});
  }

  std::atomic<size_t> next = 0;
  std::vector<std::jthread> players;
  for (int player = 0; player < 3; ++player) {
    players.emplace_back([&] {
      for (size_t index = next++; index < cases.size(); index = next++) {
        const Case& each = cases[index];
        const std::string home = fmt::format("{}-kill{}", each.product->sku, each.kill);
        SCOPED_TRACE(fmt::format("{}, killed before file operation {}", each.product->sku, each.kill));
        try {
          fs::copy(Scratch() / each.product->sku, Scratch() / home, fs::copy_options::recursive);
          const Result played = Drive(home, Play(*each.product, each.kill), home + "-play");
          EXPECT_EQ(played.status, 0) << played.log.substr(played.log.size() > 3000 ? played.log.size() - 3000 : 0);
          ExpectGrantedOnce(*each.product, home, home);
        } catch (const std::exception& error) {
          ADD_FAILURE() << error.what();
        }
      }
    });
  }
}

}  // namespace
