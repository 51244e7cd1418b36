/*
 * Checks a billing configuration against the products that the balance sells, and the tag and key
 * that each store strategy carries. Check adds its findings to a list of problems, each with a
 * place and a text, and the test searches that list.
 */
#include "game/meta/billing/billing_config.h"

#include "engine/platform/encoding.h"
#include "game/meta/billing/billing_strategy.h"
#include "support/game_test.h"

namespace {

using namespace testing;
using BillingConfigTest = GameTest;

TEST_F(BillingConfigTest, TheCheckFindsProductsOfTheBalanceThatAreMissingOfTheWrongTypeOrListedTwice) {
  WriteAsset("Configs/BillingConfig.json", R"({"@type": "BillingConfig", "packs": [
    {"sku": "gem_pack_1"}, {"sku": "growth_fund_1"}, {"sku": "gem_pack_1", "purchaseType": "Acknowledgable"}]})");
  std::vector<Problem> found;
  Problems problems(found, "", "");
  Zyl::BillingConfig::Instance().Check(problems);

  // The first four products are sold by the balance but not listed; growth_fund_1 is listed with
  // the default purchase type, which is wrong for it.
  for (const char* text :
       {"gem_pack_2", "chapter_pack_5", "gold_piggy_6", "growth_fund_2", "growth_fund_1\" must be"}) {
    EXPECT_THAT(found, Contains(testing::Field(&Problem::text, HasSubstr(text))));
  }
  // The second gem_pack_1 is out of reach; the first, which a purchase finds, is of the right type.
  EXPECT_THAT(found, Contains(AllOf(testing::Field(&Problem::place, "packs/2"),
                                    testing::Field(&Problem::text, "\"gem_pack_1\" is listed before"))));
  EXPECT_THAT(found, Each(testing::Field(&Problem::text, Not(HasSubstr("gem_pack_1\" must be")))));
  // The wrong type of growth_fund_1 is therefore reported at some place other than its own entry,
  // packs/1.
  EXPECT_THAT(found, Each(testing::Field(&Problem::place, Not(AnyOf("packs/0", "packs/1")))));
}

TEST_F(BillingConfigTest, EveryStoreHasItsTagAndTheOtherTwoCarryTheShippedPublicKeys) {
  EXPECT_EQ(Zyl::BillingGoogleplayStrategy().Name(), "[Googleplay]");
  EXPECT_EQ(Zyl::BillingBazaarStrategy().Name(), "[Bazaar]");
  EXPECT_EQ(Zyl::BillingMyketStrategy().Name(), "[Myket]");

  for (const auto& [key, length] : {std::pair{Zyl::BillingBazaarStrategy::RSA_KEY(), 280u},
                                    std::pair{Zyl::BillingMyketStrategy::RSA_KEY(), 216u}}) {
    EXPECT_EQ(key.size(), length);
    // Decoding shows that the text is whole Base64, which the length alone would not.
    const ByteArray der = Base64::Decode(key);
    ASSERT_FALSE(der.empty());
    EXPECT_EQ(static_cast<unsigned>(der[0]), 0x30u);  // a DER sequence
  }
}

}  // namespace
