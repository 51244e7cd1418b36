/*
 * Loads a word list through a component and checks which texts count as containing a bad word.
 */
#include "game/framework/localization/bad_words_finder.h"

#include "game/framework/localization/types.h"
#include "support/engine_test.h"

namespace Quorvel {
namespace {

using BadWordsFinderTest = EngineTest;

TEST_F(BadWordsFinderTest, SeesThroughDisguisesButNotIntoOtherWords) {
  RegisterLocalizationTypes();
  // Blanks and empty lines are dropped, and signs such as "(" and "." stand for themselves, so
  // "r.t" does not catch "rat".
  WriteAsset("words.txt", " cat \r\n\r\nd(g\r\nr.t\nröt\n");
  // The list loaded by the component replaces words added before it, so "old" passes below.
  BadWordsFinder::AddBadWord("old");
  Spawn(R"({"BadWordsFinder": {"badWords": "words"}})");

  for (const char* text : {"CAT", "c a t", "caaat", "c.a.t", "c4a_t", "one\ncat", "d(g", "r.t", "RÖT"}) {
    EXPECT_TRUE(BadWordsFinder::HasBadWord(text)) << text;
  }
  for (const char* text : {"cats", "scat", "écat", "rat", "old", ""}) {
    EXPECT_FALSE(BadWordsFinder::HasBadWord(text)) << text;
  }
  EXPECT_EQ(BadWordsFinder::Censore("a cat here, a d(g, a c-a-t", "***"), "a *** here, a ***, a ***");
}

}  // namespace
}  // namespace Quorvel
