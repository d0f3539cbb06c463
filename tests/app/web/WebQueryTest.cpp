// WebQueryTest.cpp: the page address's query as the web game reads it: each key's values, the
// escapes, bad values refused with a sentence that names the key, unknown keys kept aside.
#include "app/web/WebQuery.h"

#include <gtest/gtest.h>

namespace nibblewick::app {
namespace {

// Query strings go straight into ParseWebQuery, whose result holds either the settings or, with
// the query left unset, an error sentence. One bad value refuses the whole query, while an unknown
// key is only listed in ignoredKeys. Settings that the address does not name stay empty or false.
TEST(WebQueryTest, GoodQueriesSetWhatTheyName) {
  const WebQueryResult plain = ParseWebQuery("");
  ASSERT_TRUE(plain.query) << plain.error;
  EXPECT_FALSE(plain.query->benchFrames);
  EXPECT_FALSE(plain.query->seed);
  EXPECT_FALSE(plain.query->autoplay);

  // The leading question mark is optional, as the other queries show. The seed is 2^64 - 1, the
  // largest accepted.
  const WebQueryResult bench = ParseWebQuery("?game=flies&creatures=1000&bench=300&seed=18446744073709551615");
  ASSERT_TRUE(bench.query) << bench.error;
  EXPECT_EQ(bench.query->benchGame, GameType::FliesGame);
  EXPECT_EQ(bench.query->benchCreatures, 1000);
  EXPECT_EQ(bench.query->benchFrames, 300);
  EXPECT_EQ(bench.query->seed, UINT64_MAX);

  // %61 is the letter a, so the first key reads as game. The empty piece between the two
  // ampersands is skipped, and fbclid counts as a key though it has no equals sign.
  const WebQueryResult escaped = ParseWebQuery("g%61me=mosquito&&bench=1&autoplay=1&utm_source=a+b&fbclid");
  ASSERT_TRUE(escaped.query) << escaped.error;
  EXPECT_EQ(escaped.query->benchGame, GameType::Mosquito_game);
  EXPECT_TRUE(escaped.query->autoplay);
  EXPECT_EQ(escaped.query->ignoredKeys, (std::vector<std::string>{"utm_source", "fbclid"}));
}

TEST(WebQueryTest, BadValuesAreRefusedWithASentenceNamingTheKey) {
  struct Case {
    const char* query;
    // Usually the key at fault; for creatures or game without a bench it is the missing
    // bench=FRAMES, and for a broken escape the escape itself.
    const char* named;  // in the error
  };
  for (const Case& c : {
           // Limits are probed one step outside: 2^64 for the seed, 0 and 100001 for bench, 0 and
           // 5001 for creatures. Games go by short names such as bug, so Termite_game is refused.
           // 1%00 decodes to a 1 followed by a NUL byte and must not pass as 1.
           Case{"seed=-1", "seed"},
           Case{"seed=18446744073709551616", "seed"},
           Case{"seed=", "seed"},
           Case{"autoplay=yes", "autoplay"},
           Case{"bench=0", "bench"},
           Case{"bench=100001", "bench"},
           Case{"bench=3.5", "bench"},
           Case{"bench=10&game=chair", "game"},
           Case{"bench=10&game=Termite_game", "game"},
           Case{"bench=10&creatures=0", "creatures"},
           Case{"bench=10&creatures=5001", "creatures"},
           Case{"bench=10&creatures=1e3", "creatures"},
           Case{"creatures=10", "bench=FRAMES"},
           Case{"game=bug", "bench=FRAMES"},
           Case{"seed=%4", "%-escape"},
           Case{"bench=%zz", "%-escape"},
           Case{"bench=1%00", "bench"},
       }) {
    SCOPED_TRACE(c.query);
    const WebQueryResult result = ParseWebQuery(c.query);
    EXPECT_FALSE(result.query);
    EXPECT_NE(result.error.find(c.named), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace nibblewick::app
