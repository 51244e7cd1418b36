#include <fmt/format.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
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
      // The purchase's answer is 3 s late, and the game quits before it; the next start answers what the store owns
      // as the case says, late by its own 35 s.
      {"after_a_quit", R"("purchase": "purchased", "answers": {"OnPurchaseResult": "delay"})",
       "home plugin/options.json {owned_start}\nwait {owned_wait}\n"},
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

// What becomes of a piggy's offer while its answer is on the way: its sale runs out, the next piggy takes its place,
// or every piggy goes by: the player is at the last one, whose sale ends, and none is on sale any more. That one is
// laid over the record, which quits the game and starts it again, so a late purchase answer never comes to it. Other
// offers do not run out.
const std::vector<std::pair<std::string, std::string>>& Offers() {
  static const std::vector<std::pair<std::string, std::string>> offers = {
      {"on_sale", ""},
      {"ended", "clock +259300\n"},
      {"replaced", "clock +259300\nmenu\nwait 2\n"},
      {"bought_out", "profile {last_piggy}\nclock +259300\nmenu\nwait 2\n"},
  };
  return offers;
}

// The stand-in's options for an answer and an owned answer. It has one delay for every answer it delays, so in one run
// a late owned answer beside a late purchase answer comes as late as that one: 40 s beside a 40 s late purchase
// answer, and 35 s otherwise. After a quit the next start has its own options, and there the owned answer is 35 s late.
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

// The options of a start after a quit, with no purchase under way: the owned answer as the case says.
std::string OwnedStart(const std::string& owned) {
  if (owned.empty()) return R"({"purchase": "purchased"})";
  return fmt::format(R"({{"purchase": "purchased", "answers": {{{}}}, "delaySeconds": 35}})", owned);
}

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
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
  // With `restoreGrants`, the start's own question of what the store owns goes unanswered for 35 s, past the 30 s a
  // restore waits on the questions before it: the restore is tapped after 31 s, the first answer serves it, and so what
  // it finds unfinished is granted by it.
  Granted Settle(const Product& product, const std::string& home, const std::string& run, bool restoreGrants = false) {
    // Its words are read once its answer has come: 4 s after the tap when the start's answer serves it.
    const std::string restore = fmt::format(
        "tap settingButton\ntap restorePurchasesButton\nawait Popup_Purchase\nwait {}\nstate\n", restoreGrants ? 7 : 2);
    const std::string options =
        restoreGrants ? R"({"purchase": "purchased", "answers": {"OnPurchasesResult": "delay"}, "delaySeconds": 35})"
                      : R"({"purchase": "purchased"})";
    const Result settled = Drive(home,
                                 fmt::format("{}home plugin/options.json {}\nmenu\nwait {}\nstate\n{}menu\nwait 1\n"
                                             "state\n",
                                             kAllowed, options, restoreGrants ? 31 : 2, restore),
                                 run + "-settle");
    EXPECT_EQ(settled.status, 0) << Tail(settled);
    std::vector<Json> states = States(settled.output);
    if (states.size() != 3) {
      ADD_FAILURE() << "the settling run printed " << states.size() << " states";
      return {};
    }
    // The restore's words say what it granted: the one product of the play, or nothing. A fund the store keeps
    // acknowledged is given back, granted before or not.
    const Granted before = GrantedIn(states[0], product.sku);
    const Granted after = GrantedIn(states[2], product.sku);
    const std::string words = PopupWords(states[1]);
    int64_t restored = 0;
    for (size_t at = words.find("ackage restored."); at != std::string::npos;
         at = words.find("ackage restored.", at + 1)) {
      ++restored;
    }
    if (after != before) {
      restoresThatGranted += restoreGrants;
      EXPECT_NE(words.find("Restore Successful"), std::string::npos) << "the restore granted, and said: " << words;
      EXPECT_EQ(restored, 1) << "the restore granted " << product.sku << ", and said: " << words;
    } else if (product.consumable) {
      EXPECT_EQ(restored, 0) << "the restore granted nothing, and said: " << words;
    } else {
      EXPECT_LE(restored, 1) << words;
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

  std::atomic<int> restoresThatGranted = 0;  // of the settling runs whose start's owned answer is late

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
// running out, replaced, or gone with every piggy on the way: each order that the store was paid for is granted once,
// for its own product, in that run or the next start, and a restore says what it granted. The plain run takes the
// first product of each kind, every answer with the owned answer at once on an offer on sale, and a seeded third of
// the rest; VARROW_PURCHASE_SWEEP=all takes every product and every case. A seeded half settles with a restore that
// grants.
TEST_F(PurchaseSweep, EveryAnswerGrantsEachPaidOrderOnce) {
  struct Case {
    const Product* product;
    const Answer* answer;
    const std::pair<std::string, std::string>* owned;
    const std::pair<std::string, std::string>* offer;
    std::pair<Granted, Granted> clean;
    bool restoreGrants;  // the settling start's owned answer is late, and the restore grants what is unfinished
  };
  const bool all = Everything();
  const std::vector<Product> products = Products(all);
  const std::string lastPiggy = (Scratch() / "last_piggy.json").string();
  WriteFile(lastPiggy, PiggyProfile(5));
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
          // Half of them settle with a restore that grants.
          const bool restoreGrants = (draw >> 40) % 2 == 0;
          if (all || plain || (draw >> 33) % 3 == 0) {
            cases.push_back({&product, &answer, &owned, &offer, clean, restoreGrants});
          }
        }
      }
    }
  }

  InParallel(cases.size(), [&](size_t index) {
    const Case& each = cases[index];
    const Product& product = *each.product;
    const std::string name = fmt::format("{}-{}-{}-{}{}", product.sku, each.answer->name, each.owned->first,
                                         each.offer->first, each.restoreGrants ? "-restored" : "");
    SCOPED_TRACE(name);
    fs::copy(Scratch() / product.sku, Scratch() / name, fs::copy_options::recursive);
    std::string lines = Replaced(each.answer->lines, "{buy}", product.buy);
    // A late answer: the offer's fate comes before it.
    lines = Replaced(lines, "{late}", each.offer->second);
    lines = Replaced(lines, "{last_piggy}", lastPiggy);
    lines = Replaced(lines, "{owned_start}", OwnedStart(each.owned->second));
    // Long enough for a late owned answer to come in that run.
    lines = Replaced(lines, "{owned_wait}", each.owned->second.find("delay") != std::string::npos ? "38" : "3");
    const bool late = each.answer->lines.find("{late}") != std::string::npos;
    const std::string script = fmt::format("{}home plugin/options.json {}\nmenu\n{}{}{}menu\nwait 2\n", kAllowed,
                                           OptionsOf(*each.answer, each.owned->second), product.buy, lines,
                                           late ? "" : Replaced(each.offer->second, "{last_piggy}", lastPiggy));
    const Result played = Drive(name, script, name + "-play");
    EXPECT_EQ(played.status, 0) << script << Tail(played);
    ExpectGrantedOnce(product, name, Settle(product, name, name, each.restoreGrants), each.clean.first,
                      each.clean.second, each.offer->first != "on_sale");
  });
  EXPECT_GT(restoresThatGranted.load(), 0) << "some restore is what grants";
  std::cout << fmt::format("{} cases; {} restores granted what the start had not\n", cases.size(),
                           restoresThatGranted.load());
}

}  // namespace
