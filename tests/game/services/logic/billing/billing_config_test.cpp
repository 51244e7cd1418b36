/*
 * Runs the billing check on a small written config and looks for the balance's products among the
 * problems it reports.
 */
#include "game/services/logic/billing/billing_config.h"

#include "support/game_test.h"

namespace {

using namespace testing;
using BillingConfigTest = GameTest;

TEST_F(BillingConfigTest, TheCheckFindsProductsOfTheBalanceThatAreMissingOrOfTheWrongType) {
  WriteAsset("Configs/BillingConfig.json", R"({"@type": "BillingConfig", "packs": [
    {"sku": "gem_pack_1"}, {"sku": "growth_fund_1"}, {"sku": "gem_pack_1", "purchaseType": "Acknowledgable"}]})");
  std::vector<Problem> found;
  Problems problems(found, "", "");
  Zyl::BillingConfig::Instance().Check(problems);

  // growth_fund_1 is listed but without a purchase type, so its problem is the type; the other
  // four are absent from the config altogether.
  for (const char* text :
       {"gem_pack_2", "chapter_pack_5", "gold_piggy_6", "growth_fund_2", "growth_fund_1\" must be"}) {
    EXPECT_THAT(found, Contains(testing::Field(&Problem::text, HasSubstr(text))));
  }
  EXPECT_THAT(found, Each(testing::Field(&Problem::text, Not(HasSubstr("gem_pack_1")))));
}

}  // namespace
