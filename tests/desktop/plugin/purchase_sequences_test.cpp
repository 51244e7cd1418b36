#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "desktop/plugin/plugin_fixture.h"
#include "desktop/plugin/store_sheet.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/runtime/loader.h"
#include "game/meta/billing/billing_config.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/billing/paid_products.h"
#include "game/meta/growth_fund/growth_fund_logic.h"
#include "game/profile/profile.h"
#include "game/profile/profile_storage.h"
#include "game/ui/purchase/popup_purchase.h"

namespace {

using namespace Varrow;
using namespace Zyl;
using Quorvel::GameManager;

// Random runs of the game against the sandbox store, each a process of its own that may be killed at any file
// operation: purchases of every product sold for money, every kind of answer at every time, the store's owned
// purchases at once, late, failed or never, restores, offers that end, and restarts. A last start, with a store that
// answers, then asks for a restore: by then every order that the store took payment for must have been granted once,
// for its own product, or still be with the store, unfinished, to be granted at the next start.
//
// VARROW_SEQUENCES sets how many sequences run (200 by default), VARROW_SEQUENCE_FROM the first one's number.
class PurchaseSequences : public PluginFixture {
 protected:
  struct Order {
    int number = 0;
    std::string sku;
  };

  static int Env(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
  }

  static std::vector<std::string> Products() {
    std::vector<std::string> skus;
    for (const BillingConfig::PackModel& pack : BillingConfig::Packs()) skus.push_back(pack.sku);
    return skus;
  }

  // What the product's own grant gives in gems.
  static int GemsOf(const std::string& sku) {
    for (const auto& row : BalanceKit::BalanceUtils::Shop::GemPacks()) {
      if (row.sku == sku) return row.gemReward;
    }
    for (const auto& row : BalanceKit::BalanceUtils::Shop::ChapterPack::Packs()) {
      if (row && row->sku == sku) return row->gemReward;
    }
    for (const auto& row : BalanceKit::BalanceUtils::GoldPiggy::GetGoldPiggyModels()) {
      if (row.sku == sku) return row.gemAmount;
    }
    return 0;
  }

  static Json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      return text.empty() ? Json() : Json::Parse(text);
    } catch (...) {
      return Json();
    }
  }

  // Notes each order of the store's file that the log does not have yet, past the test's own file gate.
  void NoteOrders() {
    const Json store = ReadJson(folder / "store.json");
    if (!store.IsObject() || !store["owned"].IsArray()) return;
    std::ofstream log(Scratch() / "orders.txt", std::ios::app);
    for (const Json& order : store["owned"].Items()) {
      const int number = static_cast<int>(order["number"].AsInteger());
      if (noted.insert(number).second) log << number << ' ' << order["sku"].AsText() << '\n';
    }
  }

  void SetOptions(const std::string& purchase, const std::string& purchaseFault, const std::string& ownedFault,
                  float delay) {
    std::string answers;
    if (!purchaseFault.empty()) answers += fmt::format(R"("OnPurchaseResult": "{}")", purchaseFault);
    if (!ownedFault.empty()) {
      answers += fmt::format(R"({}"OnPurchasesResult": "{}")", answers.empty() ? "" : ", ", ownedFault);
    }
    const std::string text =
        fmt::format(R"({{"purchase": "{}", "answers": {{{}}}, "delaySeconds": {}}})", purchase, answers, delay);
    host->options = {};
    FromJson(Json::Parse(text), host->options);
  }

  // One start of the game, to its end or its kill; in a process of its own.
  [[noreturn]] void Run(std::mt19937& random, bool last) {
    const auto draw = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    int operations = 0;
    const int killAt = !last && draw(3) == 0 ? 1 + draw(40) : -1;
    const auto gate = [&operations, killAt] {
      if (++operations == killAt) _exit(0);
      return 0;
    };
    Files::SetWriteGate([gate](Files::WriteStep, const std::string&) { return gate(); });
    Files::SetOperationGate([gate](Files::Operation, const std::string&) { return gate(); });

    Install(last ? R"({"purchase": "purchased"})" : "{}");
    NoteOrders();  // as the run before left them, also one saved just before its kill
    Profile::OnInitialize();
    GrowthFundLogic::OnInitialized();  // the funds' entries, as the game's start makes them
    Quorvel::Loader::Create();
    BillingLogic::OnInitialize();
    RunSeconds(0.5);
    if (last) {
      RunSeconds(2);  // the start's own check first
      BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
      RunSeconds(2);
      Profile::SaveAndWait();  // as the quit does
      Files::Flush();
      _exit(0);
    }

    const std::vector<std::string> skus = Products();
    static const char* const kPurchase[] = {"purchased", "acked", "pending", "failed", "sheet"};
    static const char* const kPurchaseFault[] = {"", "", "", "drop", "delay", "repeat"};
    static const char* const kOwnedFault[] = {"", "", "", "delay", "fail", "drop"};
    const int steps = 1 + draw(6);
    for (int step = 0; step < steps; ++step) {
      switch (draw(6)) {
        case 0:
        case 1:
        case 2: {
          const std::string sku = skus[draw(static_cast<int>(skus.size()))];
          const std::string purchase = kPurchase[draw(5)];
          SetOptions(purchase, kPurchaseFault[draw(6)], kOwnedFault[draw(6)],
                     static_cast<float>(draw(2) == 0 ? 5 + draw(10) : 31 + draw(10)));
          BillingLogic::Purchase(sku, [sku] { PaidProducts::Grant(sku); });
          NoteOrders();  // the store saves an order before it answers
          RunFrames(2);
          if (const Ref<Plugin::StoreSheet> sheet = Scene::FindFirst<Plugin::StoreSheet>()) {
            sheet->Close(draw(2) == 0);
            NoteOrders();
          }
          RunFrames(2);
          break;
        }
        case 3:
          SetOptions("purchased", "", kOwnedFault[draw(6)], static_cast<float>(5 + draw(35)));
          BillingLogic::CheckPurchaseRestore(Popup_Purchase::Open("Restore Purchase", "Loading..."), true);
          break;
        case 4: {
          // The piggy's sale ends, and the next one takes its place.
          auto& piggy = Profile::GoldPiggyState();
          piggy.activeGoldPiggyId = 1 + draw(6);
          break;
        }
        default:
          break;
      }
      RunSeconds(draw(45));
      GameManager::ClosePopup(true);
      NoteOrders();
    }
    if (draw(2) == 0) Files::Flush();  // a quit; otherwise the process ends where it stands
    _exit(0);
  }

  // Runs the sequence's starts, each in a child process; answers what is wrong at its end.
  std::vector<std::string> Sequence(int number) {
    std::mt19937 random(static_cast<unsigned>(number) * 7919u + 17u);
    for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) {
      std::filesystem::remove_all(entry.path());
    }
    std::filesystem::remove(Home() / "settings.json");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::remove(Scratch() / "orders.txt");
    const int starts = 1 + static_cast<int>(random() % 4);
    for (int start = 0; start <= starts; ++start) {
      const unsigned seed = random();
      const pid_t child = fork();
      if (child == 0) {
        std::mt19937 own(seed);
        try {
          Run(own, start == starts);
        } catch (const std::exception& error) {
          std::fprintf(stderr, "start %d threw: %s\n", start, error.what());
          _exit(3);
        }
      }
      int status = 0;
      waitpid(child, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {fmt::format("start {} ended with status {}", start, status)};
    }
    return Check();
  }

  std::vector<std::string> Check() {
    std::vector<std::string> faults;
    std::map<int, std::string> orders;
    std::ifstream log(Scratch() / "orders.txt");
    for (Order order; log >> order.number >> order.sku;) orders[order.number] = order.sku;

    const Json store = ReadJson(folder / "store.json");
    std::map<std::string, int> paid;
    for (const auto& [number, sku] : orders) ++paid[sku];
    for (const Json& order : store["owned"].IsArray() ? store["owned"].Items() : Json::Array{}) {
      const std::string sku = order["sku"].AsText();
      static const char* const kStatus[] = {"pending", "purchased", "acked"};  // as the store's file numbers them
      const std::string status =
          order["status"].IsText() ? order["status"].AsText() : kStatus[order["status"].AsInteger() % 3];
      if (status == "pending") --paid[sku];
      if (status == "purchased")
        faults.push_back(fmt::format("order {} of {} is still unfinished", order["number"].Dump(), sku));
      if (status == "acked" && BillingConfig::GetPackType(sku) == BillingConfig::PackPurchaseType::Consumable) {
        faults.push_back(fmt::format("order {} of {} is acknowledged and not consumed", order["number"].Dump(), sku));
      }
    }

    Varrow::Database saved;
    saved.Decode(Files::Read(Files::DataFolder() + "/Profile.Data").bytes);
    std::map<std::string, int> granted;
    std::set<std::string> tokens;
    int gems = 0;
    for (const auto& pack : saved.purchasedHistory.packs) {
      ++granted[pack.sku];
      gems += GemsOf(pack.sku);
      if (!tokens.insert(pack.token).second) faults.push_back("a token is in the history twice: " + pack.sku);
    }
    // A fund that the store keeps acknowledged comes back by the restore, without a history entry of its own.
    for (const auto& fund : BalanceKit::BalanceUtils::GrowthFund::GetPackModels()) {
      const bool owned = std::ranges::any_of(saved.growthFund.packs, [&](const auto& pack) {
        return pack && pack->packId == fund.packId && pack->purchased;
      });
      if (owned && granted[fund.packSku] == 0) granted[fund.packSku] = 1;
    }
    for (const std::string& sku : Products()) {
      if (granted[sku] != std::max(paid[sku], 0)) {
        faults.push_back(fmt::format("{}: {} orders paid, {} granted", sku, paid[sku], granted[sku]));
      }
    }
    const int initial = ReadInitialGems();
    if (initial >= 0 && static_cast<int>(saved.gems) - initial != gems) {
      faults.push_back(fmt::format("gems {} over the start's, the history's grants give {}",
                                   static_cast<int>(saved.gems) - initial, gems));
    }
    return faults;
  }

  int ReadInitialGems() const { return initialGems; }

  std::set<int> noted;
  int initialGems = -1;
};

TEST_F(PurchaseSequences, GrantEveryPaidOrderOnceForItsOwnProduct) {
  // A new player's gems, before any grant.
  {
    const pid_t child = fork();
    if (child == 0) {
      Install("{}");
      Profile::OnInitialize();
      Quorvel::Loader::Create();
      RunSeconds(0.5);
      std::ofstream(Scratch() / "gems.txt") << Profile::Gems().value;
      _exit(0);
    }
    waitpid(child, nullptr, 0);
    std::ifstream(Scratch() / "gems.txt") >> initialGems;
  }
  ASSERT_GE(initialGems, 0);

  const int from = Env("VARROW_SEQUENCE_FROM", 0);
  const int count = Env("VARROW_SEQUENCES", 200);
  int failed = 0;
  for (int number = from; number < from + count; ++number) {
    const std::vector<std::string> faults = Sequence(number);
    if (faults.empty()) continue;
    ++failed;
    ADD_FAILURE() << "sequence " << number << " (VARROW_SEQUENCE_FROM=" << number
                  << " VARROW_SEQUENCES=1): " << Strings::Join(faults, "; ");
  }
  EXPECT_EQ(failed, 0) << "of " << count;
}

}  // namespace
