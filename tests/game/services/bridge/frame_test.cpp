#include <limits>

#include "game/services/bridge/ad_records.h"
#include "game/services/bridge/bridge_fixture.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"
#include "support/growth.h"

namespace Nimbra {
namespace {

using namespace testing;
using BridgeFrameTest = BridgeFixture;

TEST_F(BridgeFrameTest, TheRootIsRetriedUntilItExistsAndThenKept) {
  Bridge::RegisterClass(std::string(Proxy::Proxy::kRootClass), nullptr);
  const Proxy::FeatureObject none = Proxy::Proxy::GetAndroidObject("getAd");
  EXPECT_FALSE(none.Call<bool>("isOnline"));
  EXPECT_THAT(Logged(), Contains("[Nimbra] Error! Can't find field name ->getAd"));

  plugin = FakePlugin::Install();
  plugin->missing = {"Billing"};
  EXPECT_FALSE(Proxy::Proxy::GetAndroidObject("getBilling"));
  EXPECT_TRUE(Proxy::Proxy::GetAndroidObject("getAd"));
  EXPECT_THAT(Logged(), Contains("[Nimbra] Error! Can't find field name Fake->getBilling"));
  EXPECT_THAT(Logged(), Contains("[Nimbra] Initializing Nimbra Version 3.8.1").Times(2));
}

TEST_F(BridgeFrameTest, MembersKeepTheirOrderAndType) {
  Jsoner::AddParams({"t", "x", "f", 0.1f, "d", 1.5, "skipped", {}, "t", int64_t{5'000'000'000}, "b", true});
  Jsoner::Add({{"list", "[]"}, {"text", "[ ]"}});
  Jsoner::Add("nan", std::numeric_limits<float>::quiet_NaN());
  Jsoner::AddJson("raw", "{}");
  EXPECT_EQ(Jsoner::GetJsonAndClear(),
            R"({"t":"x","f":0.1,"d":1.5,"t":5000000000,"b":true,"list":[],"text":"[ ]","nan":null,"raw":{}})");

  Jsoner::AddParams({"a", 1, "b"});
  EXPECT_EQ(Jsoner::GetJsonAndClear(), "{}");
  EXPECT_THAT(TakeErrors(), ElementsAre("Params must contain pair of Key-Value!"));
}

// A value of a type that the plug-in's objects do not take leaves its pair out, without a word.
TEST_F(BridgeFrameTest, OtherTypesAreDroppedSilently) {
  enum class Kind { big };
  Jsoner::AddParams({"k",
                     {},
                     "n",
                     5,
                     "short",
                     int16_t{7},
                     "byte",
                     uint8_t{1},
                     "char",
                     'c',
                     "unsigned",
                     3u,
                     "kind",
                     Kind::big,
                     "long",
                     6L,
                     "text",
                     std::string("s")});
  EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"n":5,"long":6,"text":"s"})");
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(BridgeFrameTest, NoTextCanBreakOutOfItsMember) {
  const std::string hostile = "a\",\"admin\":\"yes\\\n";
  Jsoner::Add(hostile, hostile);
  EXPECT_EQ(Json::Parse(Jsoner::GetJsonAndClear()), Json(Json::Object{{hostile, hostile}}));
}

TEST_F(BridgeFrameTest, AnUnreadableAnswerGivesTheWholeFallbackAndQuotesNoSecret) {
  EXPECT_EQ(Jsoner::FromJson<Ad::AdActionResult>(R"({"type":"banner","other":1})").type, "banner");
  EXPECT_EQ(Jsoner::FromJson<Ad::AdActionResult>(R"({"type":"banner","action":[]})").type, "");
  EXPECT_EQ(Jsoner::FromJson<Ad::AdActionResult>(R"({"token":"very-secret)").type, "");
  // An answer is whole only when all of it is: a NUL byte after a whole first part makes it unreadable too.
  using namespace std::string_literals;
  EXPECT_EQ(Jsoner::FromJson<Ad::AdActionResult>(R"({"type":"banner"})"s + "\0"s + R"({"token":"very-secret"})").type,
            "");
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(Not(HasSubstr("very-secret"))), Contains(HasSubstr("NUL"))));
}

TEST(SecretsTest, OnlySecretValuesAreMasked) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"sku":"gems","token":"abcdef1234"})", R"({"sku":"gems","token":"****1234"})"},
      {R"([{"token" : "abcd"},{"token":""},{"iosReceipt":"a\"b\\12345"}])",
       R"([{"token" : "****"},{"token":""},{"iosReceipt":"****2345"}])"},
      {R"({"title":"token","token":null,"body":"hello"})", R"({"title":"token","token":null,"body":"hello"})"},
      {R"({"sku:"x","androidSignature":"cut short\)", R"({"sku:"x","androidSignature":"****ort\)"},
      // Keys are read, whatever their spelling, and every kind of value is masked.
      {R"({"tok\u0065n":"abcdef1234","Token":"abcdef1234","purchaseToken":"abcdef1234"})",
       R"({"tok\u0065n":"****1234","Token":"****1234","purchaseToken":"****1234"})"},
      {R"({"receipt":"abcdef1234","signature":"abcdef1234","secretKey":"abcdef1234"})",
       R"({"receipt":"****1234","signature":"****1234","secretKey":"****1234"})"},
      // Whatever stands between the words of a key.
      {R"({"auth_code":"abcdef1234","auth-code":"abcdef1234","AUTH_CODE":"abcdef1234","Auth Code":"abcdef1234"})",
       R"({"auth_code":"****1234","auth-code":"****1234","AUTH_CODE":"****1234","Auth Code":"****1234"})"},
      {R"({"game_key":"abcdef1234","ios.Receipt":"abcdef1234","push-token":"abcdef1234","author_code":"abc"})",
       R"({"game_key":"****1234","ios.Receipt":"****1234","push-token":"****1234","author_code":"abc"})"},
      // A password, and keys that open something; other keys stay clear.
      {R"({"user_password":"abcdef1234","API-KEY":"abcdef1234","goldKey":5,"iosPublicKeyUrl":"https://a/b","key":"x"})",
       R"({"user_password":"****1234","API-KEY":"****1234","goldKey":5,"iosPublicKeyUrl":"https://a/b","key":"x"})"},
      // The other common words of secrets.
      {R"({"authorization":"Bearer abcdef1234","credentials":"abcdef1234","accessKey":"abcdef1234","pwd":"abc")"
       R"(,"session_id":"abcdef1234","Cookie":"a=abcdef1234","passwd":"abcdef1234","licenseKey":"abcdef1234"})",
       R"({"authorization":"****1234","credentials":"****1234","accessKey":"****1234","pwd":"****")"
       R"(,"session_id":"****1234","Cookie":"****1234","passwd":"****1234","licenseKey":"****1234"})"},
      // The game's own counts are no secrets, though their keys speak of one; anything but a number under such a key
      // is.
      {R"({"tokens":3,"tokenCount":4,"token_count":5,"reviveTokens":2,"receiptsTotal":1,"tokens":["abcdef1234"]})",
       R"({"tokens":3,"tokenCount":4,"token_count":5,"reviveTokens":2,"receiptsTotal":1,"tokens":"****"})"},
      // A number under a secret's own words is that secret, not a count of them: a secret number, a passcode, a
      // receipt's number.
      {R"({"secretNumber":123456,"pwdNum":4321,"passcodes":246810,"PIN_passcodeCount":1357,"receiptNumber":12345678})",
       R"({"secretNumber":"****3456","pwdNum":"****","passcodes":"****6810","PIN_passcodeCount":"****","receiptNumber":"****5678"})"},
      {R"({"tokensLeft":"abcdef1234","tokens":"abcdef1234","tokenCount":"abcdef1234","author":"a","passenger":"b"})",
       R"({"tokensLeft":"****1234","tokens":"****1234","tokenCount":"****1234","author":"a","passenger":"b"})"},
      // A bare value that is no JSON is masked as far as its line goes, or to what ends a value.
      {R"({"token": abcd ef 1234 ,"sku":"a","token": 'abcdef1234'}"token":abc)"
       "\ndef}",
       R"({"token": "****1234" ,"sku":"a","token": "****234'"}"token":"****"
def})"},
      {R"({"token": 1234567890, "token":[ "abcdef1234" ],"token":{"a":{"b":"abcdef1234"}},"n":5})",
       R"({"token": "****7890", "token":"****","token":"****","n":5})"},
      {R"({"ok":true,"data":{"list":[{"iosReceipt":"abcdef1234"}]}})",
       R"({"ok":true,"data":{"list":[{"iosReceipt":"****1234"}]}})"},
      {R"({"token":"\u00e9t\u00e91234"})", R"({"token":"****1234"})"},
      // A link's query carries its secrets by name, in a message or in a line of no JSON.
      {R"({"url":"https://x/?token=abcdef123456&sku=gem_pack","link":"a.b/c?x=1&API-KEY=abcdef123456#top"})",
       R"({"url":"https://x/?token=****3456&sku=gem_pack","link":"a.b/c?x=1&API-KEY=****3456#top"})"},
      {"GET https://x/?tokens=3&access_token=abcdef123456 failed: a=b&c",
       "GET https://x/?tokens=3&access_token=****3456 failed: a=b&c"},
      // A message may carry another one as a text.
      {R"({"payload":"{\"token\":\"abcdef1234\"}","title":"a \"quoted\" word"})",
       R"({"payload":"{\"token\":\"****1234\"}","title":"a \"quoted\" word"})"},
  };
  for (const auto& [json, masked] : cases) EXPECT_EQ(Secrets::MaskJson(json), masked);
}

// A text that carries a message may hold bytes that are no UTF-8, or a NUL, beside it: its secrets are masked all the
// same, whole or cut short.
TEST(SecretsTest, AMessageCarriedInATextWithBytesThatAreNoTextIsMaskedToo) {
  using namespace std::string_literals;
  const std::string carried = R"({"payload":"{\"token\":\"abcdef1234\"})";
  for (const std::string& bad : {"\xff"s, "\0"s, "\xc0\xaf"s, "\xed\xa0\x80"s, "\x01"s}) {
    SCOPED_TRACE(testing::PrintToString(bad));
    for (const std::string& json : {carried + bad + R"("})", carried + bad}) {
      const std::string masked = Secrets::MaskJson(json);
      EXPECT_THAT(masked, HasSubstr("****1234"));
      EXPECT_THAT(masked, Not(HasSubstr("abcdef")));
    }
  }
}

// A message cut short inside a text that carries another one, as a remote configuration may be.
TEST(SecretsTest, AMessageCutInsideALongTextCostsNoMoreThanItsLength) {
  std::string cut;
  std::string masked;
  const double growth = CostGrowth(4'000, [&](int keys) {
    cut = R"({"token":"abcdef1234","config":"{)";
    for (int i = 0; i < keys; ++i) cut += R"(\"key\":1,)";
    return [&] { masked = Secrets::MaskJson(cut); };
  });
  EXPECT_LT(growth, kNearlyInProportion) << "as ten times the keys cost";  // the square of the length, once
  EXPECT_TRUE(masked.starts_with(R"({"token":"****1234","config":"{\"key\":1,)"));
  EXPECT_EQ(masked.size(), cut.size() - 2);
}

TEST(SecretsTest, AMessageCarriedInATextThatIsCutShortHasItsSecretsMasked) {
  const char* const cut[] = {
      R"({"payload":"{\"token\":\"abcdef1234)",
      R"({"payload":"{\"token\":\"abcdef1234\)",
      R"({"payload":"{\"token\":\"abcdef1234\u00)",
      R"({"payload":"{\"a\":\"\\\"\", \"purchaseToken\": [\"abcdef1234)",
  };
  for (const char* message : cut) {
    SCOPED_TRACE(message);
    const std::string masked = Secrets::MaskJson(message);
    EXPECT_THAT(masked, AllOf(HasSubstr("****"), Not(HasSubstr("abcdef"))));
    EXPECT_TRUE(masked.starts_with(R"({"payload":"{\")"));
  }
}

// The plug-in's messages are read with comments allowed, so a secret may stand behind one.
TEST(SecretsTest, SecretsBehindCommentsAreMasked) {
  const char* const messages[] = {
      "{\"token\" /* a */ : \"abcdef1234\"}",
      "{\"token\": /* a */ \"abcdef1234\"}",
      "{\"token\"// a\n:\"abcdef1234\"}",
      "{\"token\": // a \" b\n \"abcdef1234\"}",
      "{\"token\":/**/[/* ] */ \"abcdef1234\"], \"payload\": \"{\\\"token\\\" /**/ : \\\"abcdef1234\\\"}\"}",
  };
  for (const char* message : messages) {
    SCOPED_TRACE(message);
    ASSERT_TRUE(Json::TryParse(message));  // as the game reads it
    EXPECT_THAT(Secrets::MaskJson(message), Not(HasSubstr("abcdef")));
  }
}

}  // namespace
}  // namespace Nimbra
