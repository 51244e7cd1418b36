/*
 * Calls small conversion, text, flag and list helpers on literals and compares the results, mostly
 * at a boundary such as a number one past its type's range, an empty list or an absent optional.
 * Two tests also reach shared state. The first collects the logged errors through TakeErrors, and
 * the last replaces the random source with one that counts its draws.
 */
#include "game/framework/ext/common_ex.h"

#include <cmath>

#include "support/engine_test.h"
#include "support/random_source.h"

namespace Quorvel::CommonEx {
namespace {

using testing::ElementsAre;
using CommonExTest = EngineTest;

// The values are single bits, so members can be combined as flags; 3 is therefore Left with Right
// and names no member.
enum class Side { None = 0, Left = 1, Right = 2, Up = 4 };

TEST_F(CommonExTest, AFailingSubscriberDoesNotStopTheOthers) {
  Event<int, bool> event;
  std::vector<int> calls;
  event.Subscribe([&](int value, bool) { calls.push_back(value); });
  // The thrower stands between two recorders, so the 5 written by the last one proves that the
  // call went on past the exception, and the single error proves that it was reported.
  event.Subscribe([](int, bool) { throw std::runtime_error("broken"); });
  event.Subscribe([&](int value, bool) { calls.push_back(value + 1); });
  SafeInvoke(event, 4, true);
  EXPECT_THAT(calls, ElementsAre(4, 5));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CommonExTest, ParsingFallsBackOnAnythingAmiss) {
  // 2147483648 is one above the largest int and must give the fallback instead of wrapping. Blanks
  // around a number are accepted, letters after it are not.
  for (const auto& [text, value] : {std::pair("", 7), {"12a", 7}, {"2147483648", 7}, {"1.5", 7}, {" -12 ", -12}}) {
    EXPECT_EQ(ToInt(text, 7), value) << text;
  }
  EXPECT_EQ(ToInt(std::optional<std::string>(), 7), 7);
  EXPECT_EQ(ToByte("256", 7), 7);
  EXPECT_EQ(ToUshort("-1", 7), 7);
  EXPECT_EQ(ToUint("4294967295", 7), 4294967295u);
  EXPECT_EQ(ToFloat("x", 1.5f), 1.5f);
  EXPECT_EQ(ToFloat("0.25", 1.5f), 0.25f);
  EXPECT_TRUE(ToBoolean("TRUE") && !ToBoolean("1"));
  // Names match in any case and digits match by value. "3" is no single member, so it gives the
  // fallback Up.
  for (const auto& [text, side] :
       {std::pair("rIGHT", Side::Right), {"1", Side::Left}, {"3", Side::Up}, {"", Side::Up}}) {
    EXPECT_EQ(ToEnum(text, Side::Up), side) << text;
  }
  // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
  EXPECT_THAT((std::vector{ToInt(2.5f), ToInt(3.5f), ToInt(-1.5f), ToInt(INFINITY)}), ElementsAre(2, 4, -2, INT32_MIN));
}

TEST_F(CommonExTest, TextsAreMeasuredInCharactersOfAnyScript) {
  // Each of these letters takes two bytes in UTF-8, so failing a minimum of 3 shows that
  // characters are counted. An empty text has no content even for a minimum of 0.
  EXPECT_TRUE(HasContent("äö", 2) && !HasContent("äö", 3) && !HasContent("", 0));
  EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>()) && !IsNullOrEmpty(std::string("a")));
  EXPECT_TRUE(IsLetterOrDigit("سلام 12") && !IsLetterOrDigit("a-b") && !IsLetterOrDigit("a\n") && !IsLetterOrDigit(""));
  // A decimal digit of another script has its value; a fraction sign is no digit and gives 0, as a
  // letter does.
  EXPECT_THAT((std::vector{ToInt('7'), ToInt(U'۴'), ToInt('x'), ToInt(U'½')}), ElementsAre(7, 4, 0, 0));
  // The result is an index in characters, also when the search starts later: from 2 on, the first
  // digit is the one at 3.
  EXPECT_THAT((std::vector{FindDigit("ä1b۴"), FindDigit("ä1b۴", 2), FindDigit("ab")}), ElementsAre(1, 3, -1));
  EXPECT_EQ(CountOf("äbä", U'ä'), 2);
  // A length past the end is cut to what is left, and a start equal to the length gives an empty
  // text; a negative start throws.
  EXPECT_EQ(SubString("äöü", 1, 9), "öü");
  EXPECT_EQ(SubString("äöü", 3, 1), "");
  EXPECT_THROW(SubString("a", -1, 1), std::out_of_range);
  EXPECT_TRUE(ContainsAny("abc", {"x", "bc"}) && !ContainsAll("abc", {"x", "bc"}) && !ContainsAll("abc", {}));
}

TEST_F(CommonExTest, Conversions) {
  // The hash covers the parts joined together, here "abc". Characters outside ASCII enter it as
  // one question mark each, so different texts can share a hash. In MakeRelative the base counts
  // as a directory with or without its closing slash.
  const std::pair<std::string, std::string> cases[] = {
      {ComputeMD5("a", "bc"), "900150983CD24FB0D6963F7D28E17F72"},
      {ComputeMD5("é€", "x"), ComputeMD5("??x", "")},
      {GetWithoutBOM("\uFEFF\uFEFFa"), "\uFEFFa"},
      {EscapeURL("a b+c&"), "a%20b%2Bc%26"},
      {CleanFromCode(R"(say "hi")"), "say 'hi'"},
      {ToStringPrice(5), "05"},
      {ToStringPrice(1234567), "1,234,567"},
      {PreparePath("a\\b", true), "a/b/"},
      {MakeRelative("/game/my art/a.svg", "\\game\\data"), "../my art/a.svg"},
      {MakeRelative("/game/data/a", "/game/data/"), "a"},
      {ExcludeFileExtention("a.tar.gz"), "a.tar"},
      {ExcludeFileExtention(".hidden"), ".hidden"},
      {ExcludeFileExtention("plain"), "plain"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  EXPECT_EQ(CleanFromCode(std::optional<std::string>()), std::nullopt);
  EXPECT_THAT(GetBytes("é"), ElementsAre(0xC3, 0xA9));
}

TEST_F(CommonExTest, FlagsRangesAndTypes) {
  EXPECT_TRUE(IsFlagOn(6, Side::Right) && !IsFlagOn(5, 2));
  // Removing a flag that is not set changes nothing: 6 is 4 + 2, so taking 1 away leaves 6.
  EXPECT_THAT((std::vector{RemoveFlag(6, 1), RemoveFlag(6, 2), AddFlag(Side::Left, Side::Up)}), ElementsAre(6, 4, 5));
  EXPECT_EQ(GetFlagsCount(Flags(Side::Left, Side::Up)), 2);
  EXPECT_TRUE(Between(3, 1, 3) && !Between(4, 1, 3) && !Between(NAN, 0, 1));

  // Asset is the second base, so a check of the first base alone would miss it. The relation also
  // has a direction, derived type first.
  struct Both : std::runtime_error, Asset {};
  EXPECT_TRUE(IsSameTypes(typeid(Both), typeid(Asset)) && !IsSameTypes(typeid(Asset), typeid(Both)));
  EXPECT_TRUE((IsSameTypes<Both, Asset>() && !IsSameTypes<Asset, Both>()));
  const Shared<Asset> asset = MakeShared<TextAsset>();
  EXPECT_EQ(As<TextAsset>(asset), asset);
  EXPECT_FALSE(IsTypeOf<Both>(asset.get()) || IsTypeOf<Node>(Ref<Node>()));
}

TEST_F(CommonExTest, PicksFromLists) {
  const std::vector<int> none;
  const std::array one{8};
  EXPECT_TRUE(IsNullOrEmpty(none) && !HasItem(none) && HasOneItem(one) && Contains(one, 8));
  // The list does hold a null pointer, yet a search for null must say no.
  EXPECT_FALSE(Contains(std::vector<Shared<int>>(1), nullptr));
  EXPECT_THAT((std::vector{LastOne(none), LastOne(one), LastIndex(none), RandomOne(none, 3), RandomOne(one, 3)}),
              ElementsAre(0, 8, -1, 3, 8));

  // "first" and "later" tie at five letters, as "abc" and "xyz" do at three; the earlier element
  // wins.
  const std::vector<std::string> words{"abc", "first", "later", "xyz"};
  const auto length = [](const std::string& word) { return word.size(); };
  EXPECT_EQ(FindMax(words, length), "first");
  EXPECT_EQ(FindMin(words, length), "abc");
  EXPECT_EQ(FindMax(std::vector{1.0f, NAN, 2.0f}, std::identity()), 2);
}

TEST_F(CommonExTest, ShuffleSwapsFromTheEndAndKeepsToItsGenerator) {
  int draws = 0;
  // With zeros drawn, each step swaps the last open place with the first: 1234 becomes 4231, then
  // 3241, then 2341. Four elements need three draws.
  const ReplacedRandomSource counting([&] { return ++draws, 0u; });
  std::vector<int> list{1, 2, 3, 4};
  EXPECT_THAT(Shuffle(list), ElementsAre(2, 3, 4, 1));

  RandomGenerator generator(5);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 300; ++i) orders.insert(Shuffle(list, generator));
  EXPECT_EQ(orders.size(), 24u);
  // The count is still 3 after 300 more shuffles, so a shuffle given its own generator leaves the
  // shared source alone.
  EXPECT_EQ(draws, 3);
}

}  // namespace
}  // namespace Quorvel::CommonEx
