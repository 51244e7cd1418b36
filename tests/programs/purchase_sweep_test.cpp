#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/assets/json.h"
#include "programs/program_test.h"

namespace {

namespace fs = std::filesystem;

// A product the game sells for money: the profiles that put its offer on sale, the lines that open the offer and tap
// its price, and what its grant leaves in the profile.
struct Product {
  std::string sku;
  std::vector<std::string> profiles;  // of tests/scenarios/profiles, or a JSON text of their form
  std::string buy;
  bool consumable = true;
  bool piggy = false;  // an offer whose sale runs out, after which the next piggy takes its place
};

std::string GemPackLines(int index) {
  return fmt::format(
      "tap shopButton\nawait State_Shop\nscroll uiGemPacks/gemPack{0}\n"
      "tap uiGemPacks/gemPack{0}/purchaseButton\n",
      index);
}

std::string ChapterPackLines(int chapter) {
  std::string lines = "tap shopButton\nawait State_Shop\nscroll uiChapterPack\n";
  for (int page = 1; page < chapter; ++page) lines += "tap nextPackButton\nwait 0.5\n";
  return lines + "tap uiChapterPack/priceRow/purchaseButton\n";
}

std::string PiggyProfile(int id) {
  return fmt::format(R"({{"goldPiggyState": {{"activeGoldPiggyId": {}, "activeGoldPiggyProgress": 1}}}})", id);
}

constexpr std::string_view kPiggyLines =
    "tap goldPiggyButton\nawait Popup_GoldPiggyPresenter\nwait 1\ntap eventIapPack\n";

// The products of the plain run; the whole sweep takes every product the game sells for money.
std::vector<Product> Products(bool all) {
  std::vector<Product> products = {
      {"gem_pack_1", {"chapter_3"}, GemPackLines(0)},
      {"chapter_pack_1", {"chapter_3"}, ChapterPackLines(1)},
      {"growth_fund_1",
       {"chapter_3"},
       "tap growthFundButton\nawait Popup_GrowthFund\nwait 1.5\n"
       "tap packs/pack1/purchaseButton\n",
       false},
      {"gold_piggy_2", {"chapter_3", PiggyProfile(1)}, std::string(kPiggyLines), true, true},
  };
  if (!all) return products;
  for (int index = 1; index < 6; ++index) {
    products.push_back({fmt::format("gem_pack_{}", index + 1), {"chapter_3"}, GemPackLines(index)});
  }
  for (int chapter = 2; chapter <= 5; ++chapter) {
    products.push_back({fmt::format("chapter_pack_{}", chapter), {"finished"}, ChapterPackLines(chapter)});
  }
  products.push_back({"growth_fund_2",
                      {"chapter_3"},
                      "tap growthFundButton\nawait Popup_GrowthFund\nwait 1.5\n"
                      "tap packs/pack2/purchaseButton\n",
                      false});
  for (const int id : {0, 2, 3, 4, 5}) {
    products.push_back(
        {fmt::format("gold_piggy_{}", id + 1), {"chapter_3", PiggyProfile(id)}, std::string(kPiggyLines), true, true});
  }
  return products;
}

bool Everything() {
  const char* const all = std::getenv("VARROW_PURCHASE_SWEEP");
  return all && std::string_view(all) == "all";
}

// What the game may log while it is killed and started again, or while the store fails.
constexpr std::string_view kAllowed = "allow \"Can't\"\nallow \"damaged\"\nallow \"Billing\"\n";

constexpr int kPending = 0;  // an order's status in the stand-in's file: pending, purchased, acked
constexpr int kAcked = 2;

// How the store answers the purchase: the stand-in's options, and the lines after the tap on the price.
struct Answer {
  std::string name;
  std::string options;  // of the purchase's answer
  std::string lines;
};

const std::vector<Answer>& Answers() {
  static const std::vector<Answer> answers = {
      {"purchased", R"("purchase": "purchased")", "wait 2\n"},
      {"acked", R"("purchase": "acked")", "wait 2\n"},
      // The pending order is paid later: the player taps again, and the store hands it over.
      {"pending_then_purchased", R"("purchase": "pending")",
       "wait 2\nmenu\nhome plugin/options.json "
       "{\"purchase\": \"purchased\"}\nmenu\n{buy}wait 2\n"},
      {"failed", R"("purchase": "failed")", "wait 2\n"},
      {"cancelled", "", "wait 0.5\nback\nwait 1\n"},
      {"lost", R"("purchase": "purchased", "answers": {"OnPurchaseResult": "drop"})", "wait 5\n"},
      {"late_40s", R"("purchase": "purchased", "answers": {"OnPurchaseResult": "delay"})", "{late}wait 45\n"},
      {"after_a_quit", R"("purchase": "purchased", "answers": {"OnPurchaseResult": "delay"})", "quit 5\nwait 3\n"},
  };
  return answers;
}

// How the store answers the question of what it owns: at once, 35 s late, failed, or never.
const std::vector<std::pair<std::string, std::string>>& OwnedAnswers() {
  static const std::vector<std::pair<std::string, std::string>> owned = {
      {"owned_at_once", ""},
      {"owned_35s_late", R"("OnPurchasesResult": "delay")"},
      {"owned_failed", R"("OnPurchasesResult": "fail")"},
      {"owned_never", R"("OnPurchasesResult": "drop")"},
  };
  return owned;
}

// What becomes of a piggy's offer while its answer is on the way: its sale runs out, or the next piggy takes its
// place. Other offers do not run out.
const std::vector<std::pair<std::string, std::string>>& Offers() {
  static const std::vector<std::pair<std::string, std::string>> offers = {
      {"on_sale", ""},
      {"ended", "clock +259300\n"},
      {"replaced", "clock +259300\nmenu\nwait 2\n"},
  };
  return offers;
}

// The stand-in's options for an answer and an owned answer: both delays are of one length, so a late owned answer
// beside a late purchase answer comes as late as that one.
std::string OptionsOf(const Answer& answer, const std::string& owned) {
  std::string answers;
  std::string options = answer.options;
  const size_t opened = options.find(R"("answers": {)");
  if (opened != std::string::npos) {
    answers = options.substr(opened + 12, options.rfind('}') - opened - 12);
    options.erase(opened);
    while (!options.empty() && (options.back() == ' ' || options.back() == ',')) options.pop_back();
  }
  if (!owned.empty()) answers += (answers.empty() ? "" : ", ") + owned;
  const bool late40 = answer.name == "late_40s";
  const float delay = late40 ? 40 : answer.name == "after_a_quit" ? 3 : 35;
  std::string text = "{" + options;
  if (!answers.empty()) {
    text += fmt::format("{}\"answers\": {{{}}}, \"delaySeconds\": {}", options.empty() ? "" : ", ", answers, delay);
  }
  return text + "}";
}

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

// Cases that the purchase strategy does not grant yet, which only the whole sweep plays: an answer that the store gives
// as acknowledged, and a piggy's paid order whose answer or owned answer comes only after its offer has gone, which
// the store hands over only at a purchase of it that can no longer begin.
bool AwaitsThePurchaseStrategy(const Product& product, const Answer& answer, const std::string& owned,
                               const std::string& offer) {
  if (answer.name == "acked") return true;
  if (!product.piggy || offer == "on_sale") return false;
  if (answer.name == "lost" || answer.name == "late_40s" || answer.name == "after_a_quit") return true;
  return answer.name != "failed" && answer.name != "cancelled" && owned != "owned_at_once";
}

// The parts of the profile that a grant changes, and what was granted.
struct Granted {
  int gems = 0;
  std::string chapterPacks;
  std::string growthFund;
  int piggy = 0;
  int64_t times = 0;  // the product's entries in the purchase history

  bool operator==(const Granted&) const = default;
};

void PrintTo(const Granted& granted, std::ostream* out) {
  *out << fmt::format("{} gems, chapter packs {}, fund {}, piggy {}, granted {} times", granted.gems,
                      granted.chapterPacks, granted.growthFund, granted.piggy, granted.times);
}

// The states that a run printed, in order.
std::vector<Json> States(const std::string& output) {
  std::vector<Json> states;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("{\"frame\"")) continue;
    if (std::optional<Json> state = Json::TryParse(line)) states.push_back(std::move(*state));
  }
  return states;
}

Granted GrantedIn(const Json& state, const std::string& sku) {
  const Json& profile = state["profile"];
  Granted granted{.gems = static_cast<int>(profile["gems"].AsInteger()),
                  .chapterPacks = profile["shop"]["chapterPacks"].Dump(),
                  .growthFund = profile["growthFund"]["packs"].Dump(),
                  .piggy = static_cast<int>(profile["goldPiggyState"]["activeGoldPiggyId"].AsInteger())};
  for (const Json& pack : profile["purchasedHistory"]["packs"].Items()) granted.times += pack["sku"] == sku;
  return granted;
}

// The popups' words, top first.
std::string PopupWords(const Json& state) {
  std::string words;
  for (const Json& label : state["labels"].Items()) {
    if (label["path"].AsText().find("Popup_Purchase") != std::string::npos) words += label["text"].AsText() + "|";
  }
  return words;
}

class PurchaseSweep : public ProgramTest {
 protected:
  Result Drive(const std::string& home, const std::string& script, const std::string& run) {
    fs::create_directories(Scratch() / run);
    return Execute({"varrow-drive", "--home", home, "-"}, script, run);
  }

  static std::string Tail(const Result& result) {
    return result.log.substr(result.log.size() > 3000 ? result.log.size() - 3000 : 0);
  }

  Json Store(const std::string& home) { return Json::TryParse(ReadFile(home + "/plugin/store.json")).value_or(Json()); }

  static int64_t OwnedAs(const Json& store, int status) {
    if (!store["owned"].IsArray()) return 0;  // no order was ever placed
    return std::ranges::count_if(store["owned"].Items(), [&](const Json& order) { return order["status"] == status; });
  }

  // A home with the product on sale, and what its profile holds then.
  Granted Prepare(const Product& product) {
    std::string script;
    for (size_t index = 0; index < product.profiles.size(); ++index) {
      const std::string& profile = product.profiles[index];
      std::string file = (Checkout() / "tests/scenarios/profiles" / (profile + ".json")).string();
      if (profile.starts_with('{')) {
        file = (Scratch() / fmt::format("{}-profile{}.json", product.sku, index)).string();
        WriteFile(file, profile);
      }
      script += fmt::format("profile {}\n", file);
    }
    const Result prepared = Drive(product.sku, script + "menu\nwait 1\nstate\n", product.sku + "-prepare");
    EXPECT_EQ(prepared.status, 0) << Tail(prepared);
    const std::vector<Json> states = States(prepared.output);
    return states.empty() ? Granted{} : GrantedIn(states.back(), product.sku);
  }

  // After a play: the next start, a restore, and where the store still holds the order unfinished and the offer is
  // on sale, a purchase again, which hands it over without a second payment. Answers what the profile holds then.
  Granted Settle(const Product& product, const std::string& home, const std::string& run) {
    const std::string restore = "tap settingButton\ntap restorePurchasesButton\nawait Popup_Purchase\nwait 2\nstate\n";
    const Result settled = Drive(
        home,
        fmt::format("{}home plugin/options.json {{\"purchase\": \"purchased\"}}\nmenu\nwait 2\nstate\n{}menu\nwait 1\n"
                    "state\n",
                    kAllowed, restore),
        run + "-settle");
    EXPECT_EQ(settled.status, 0) << Tail(settled);
    std::vector<Json> states = States(settled.output);
    if (states.size() != 3) {
      ADD_FAILURE() << "the settling run printed " << states.size() << " states";
      return {};
    }
    // The restore's words say what it granted.
    const Granted before = GrantedIn(states[1], product.sku);
    const Granted after = GrantedIn(states[2], product.sku);
    const std::string words = PopupWords(states[1]);
    if (words.find("Restore Successful") != std::string::npos) {
      EXPECT_TRUE(after != before || !product.consumable) << "the restore says it restored: " << words;
    } else {
      EXPECT_EQ(after, before) << "the restore granted, and said: " << words;
    }
    if (OwnedAs(Store(home), 1) == 0) return after;
    const Result again =
        Drive(home, fmt::format("{}menu\n{}wait 3\nmenu\nwait 1\nstate\n", kAllowed, product.buy), run + "-again");
    EXPECT_EQ(again.status, 0) << "the order left with the store is bought again: " << Tail(again);
    states = States(again.output);
    return states.empty() ? after : GrantedIn(states.back(), product.sku);
  }

  // Every order the store was paid for is granted once, and finished; nothing else is.
  // A piggy whose offer ran out has made way for the next, bought or not.
  void ExpectGrantedOnce(const Product& product, const std::string& home, Granted settled, const Granted& base,
                         const Granted& once, bool offerMovedOn = false) {
    const Json store = Store(home);
    const int64_t paid = (store["orders"].IsNull() ? 0 : store["orders"].AsInteger()) - OwnedAs(store, kPending);
    EXPECT_LE(paid, 1) << product.sku << " is paid once";
    EXPECT_EQ(OwnedAs(store, 1), 0) << "every paid order is finished";
    const Granted& expected = paid == 1 ? once : base;
    if (offerMovedOn) settled.piggy = expected.piggy;
    EXPECT_EQ(settled, expected);
    EXPECT_EQ(settled.times, paid);
  }

  // The product bought with every answer at once: what the profile holds before and after its grant.
  std::pair<Granted, Granted> Clean(const Product& product) {
    const Granted base = Prepare(product);
    fs::copy(Scratch() / product.sku, Scratch() / (product.sku + "-clean"), fs::copy_options::recursive);
    const Result bought = Drive(product.sku + "-clean",
                                fmt::format("{}home plugin/options.json {{\"purchase\": \"purchased\"}}\nmenu\n{}"
                                            "wait 3\nmenu\nwait 1\nstate\n",
                                            kAllowed, product.buy),
                                product.sku + "-clean-run");
    EXPECT_EQ(bought.status, 0) << Tail(bought);
    const std::vector<Json> states = States(bought.output);
    const Granted once = states.empty() ? Granted{} : GrantedIn(states.back(), product.sku);
    EXPECT_EQ(once.times, 1) << product.sku << " is granted";
    EXPECT_TRUE(once.gems > base.gems || once.growthFund != base.growthFund || once.chapterPacks != base.chapterPacks)
        << product.sku << " grants something";
    return {base, once};
  }

  // The purchase, with a fault from the tap on: the store answers a second after it, so that the grant's writes all
  // fall in the lines after it.
  static std::string KillPlay(const Product& product, const std::string& fault) {
    return fmt::format(
        "{}home plugin/options.json {{\"purchase\": \"purchased\", \"answers\": {{\"OnPurchaseResult\": \"delay\"}}, "
        "\"delaySeconds\": 1}}\nmenu\n{}fault {}\nwait 3\nmenu\nwait 2\n",
        kAllowed, product.buy, fault);
  }

  // Runs the jobs three at a time.
  static void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> players;
    for (int player = 0; player < 3; ++player) {
      players.emplace_back([&] {
        for (size_t index = next++; index < count; index = next++) {
          try {
            job(index);
          } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
          }
        }
      });
    }
  }
};

// Every product the game sells for money is bought, and the game is killed before each file operation of its grant in
// turn: either the grant is saved with its token, and the store finishes the order at the next start, or the order is
// left with the store unfinished and its offer can still be bought, which hands it over without a second payment.
TEST_F(PurchaseSweep, AKillAtAnyFileOperationOfAGrantGrantsEachPaidOrderOnce) {
  struct Case {
    const Product* product;
    int kill;
    std::pair<Granted, Granted> clean;
  };
  std::vector<Case> cases;
  const std::vector<Product> products = Products(Everything());
  for (const Product& product : products) {
    const auto clean = Clean(product);
    fs::copy(Scratch() / product.sku, Scratch() / (product.sku + "-counted"), fs::copy_options::recursive);
    const Result counted = Drive(product.sku + "-counted", KillPlay(product, "0 count"), product.sku + "-count");
    ASSERT_EQ(counted.status, 0) << Tail(counted);
    const size_t total = counted.output.rfind("file operations: ");
    ASSERT_NE(total, std::string::npos) << counted.output;
    const int operations = std::stoi(counted.output.substr(total + 17));
    ASSERT_GT(operations, 10) << product.sku << ": the grant saves the profile, and the store finishes the order";
    for (int kill = 1; kill <= operations; ++kill) cases.push_back({&product, kill, clean});
  }

  InParallel(cases.size(), [&](size_t index) {
    const Case& each = cases[index];
    const Product& product = *each.product;
    const std::string home = fmt::format("{}-kill{}", product.sku, each.kill);
    SCOPED_TRACE(fmt::format("{}, killed before file operation {}", product.sku, each.kill));
    fs::copy(Scratch() / product.sku, Scratch() / home, fs::copy_options::recursive);
    const Result played = Drive(home, KillPlay(product, fmt::format("{} kill", each.kill)), home + "-play");
    EXPECT_EQ(played.status, 0) << Tail(played);
    ExpectGrantedOnce(product, home, Settle(product, home, home), each.clean.first, each.clean.second);
  });
}

// Every product bought with every answer of the store, every answer of what it owns, and for a piggy its offer
// running out or replaced on the way: each order that the store was paid for is granted once, for its own product, in
// that run or the next start, and a restore says what it granted. The plain run takes the first product of each kind,
// every answer with the owned answer at once on an offer on sale, and a seeded third of the rest;
// VARROW_PURCHASE_SWEEP=all takes every product and every case.
TEST_F(PurchaseSweep, EveryAnswerGrantsEachPaidOrderOnce) {
  struct Case {
    const Product* product;
    const Answer* answer;
    const std::pair<std::string, std::string>* owned;
    const std::pair<std::string, std::string>* offer;
    std::pair<Granted, Granted> clean;
  };
  const bool all = Everything();
  const std::vector<Product> products = Products(all);
  std::vector<Case> cases;
  uint64_t draw = 0x9e3779b97f4a7c15;
  for (const Product& product : products) {
    const auto clean = Clean(product);
    for (const Answer& answer : Answers()) {
      for (const auto& owned : OwnedAnswers()) {
        for (const auto& offer : Offers()) {
          if (!product.piggy && offer.first != "on_sale") continue;
          draw = draw * 6364136223846793005 + 1442695040888963407;
          // Every answer with the owned answer at once and the offer on sale; of the rest, one in three.
          const bool plain = owned.first == "owned_at_once" && offer.first == "on_sale";
          if (!all && AwaitsThePurchaseStrategy(product, answer, owned.first, offer.first)) continue;
          if (all || plain || (draw >> 33) % 3 == 0) cases.push_back({&product, &answer, &owned, &offer, clean});
        }
      }
    }
  }

  InParallel(cases.size(), [&](size_t index) {
    const Case& each = cases[index];
    const Product& product = *each.product;
    const std::string name =
        fmt::format("{}-{}-{}-{}", product.sku, each.answer->name, each.owned->first, each.offer->first);
    SCOPED_TRACE(name);
    fs::copy(Scratch() / product.sku, Scratch() / name, fs::copy_options::recursive);
    std::string lines = Replaced(each.answer->lines, "{buy}", product.buy);
    // A late answer: the offer's fate comes before it.
    lines = Replaced(lines, "{late}", each.offer->second);
    const bool late = each.answer->lines.find("{late}") != std::string::npos;
    const std::string script =
        fmt::format("{}home plugin/options.json {}\nmenu\n{}{}{}menu\nwait 2\n", kAllowed,
                    OptionsOf(*each.answer, each.owned->second), product.buy, lines, late ? "" : each.offer->second);
    const Result played = Drive(name, script, name + "-play");
    EXPECT_EQ(played.status, 0) << script << Tail(played);
    ExpectGrantedOnce(product, name, Settle(product, name, name), each.clean.first, each.clean.second,
                      each.offer->first != "on_sale");
  });
}

}  // namespace
