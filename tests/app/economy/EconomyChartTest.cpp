// The economy chart is a well-formed SVG document with one line per seed, a dot per purchase and
// labelled axes, in one panel per mini-game.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "app/economy/EconomyChart.h"
#include "app/economy/SvgWriter.h"

namespace nibblewick::app::economy {
namespace {

// Parses SVG text with a small XML reader and checks the elements found against the runs that went
// in. ParseXml cuts the text into tags and hands attributes to AreAttributes and character data to
// IsCharacterData, so malformed markup fails the test before a count is looked at. Count and
// HasText then query the resulting flat list, which keeps document order but no nesting. SampleRun
// supplies runs with known extremes for the chart tests, while the last test drives SvgWriter
// directly to check its escaping.
struct Element {
  std::string name;
  std::string attributes;
  std::string text;  // the character data right after the start tag
};

// No raw '<', and every '&' starts one of the five entities.
bool IsCharacterData(std::string_view text) {
  // The search resumes one character after the '&' just checked, so "&amp;&" passes its first
  // entity and is refused at the second '&'.
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    const std::string_view rest = text.substr(at);
    if (!rest.starts_with("&amp;") && !rest.starts_with("&lt;") && !rest.starts_with("&gt;") &&
        !rest.starts_with("&quot;") && !rest.starts_with("&apos;")) {
      return false;
    }
  }
  return text.find('<') == std::string_view::npos;
}

// ( name="value")* with an optional closing '/'.
bool AreAttributes(std::string_view text) {
  // In a self-closing tag the slash comes last, after the closing quote of the last value, so
  // dropping one character leaves plain attributes.
  if (text.ends_with('/')) text.remove_suffix(1);
  while (!text.empty()) {
    const std::size_t nameStart = text.find_first_not_of(" \n");
    if (nameStart == std::string_view::npos) return true;
    // Attributes need white space between them. In a="1"b="2" the first round leaves b="2", whose
    // name starts at 0, and that is refused.
    if (nameStart == 0) return false;
    const std::size_t equals = text.find('=', nameStart);
    // The value must open with a double quote straight after the '='. Single quotes and spaces
    // around the '=' are refused.
    if (equals == std::string_view::npos || equals == nameStart || text.substr(equals, 2) != "=\"") return false;
    for (char c : text.substr(nameStart, equals - nameStart)) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != ':' && c != '_') return false;
    }
    const std::size_t close = text.find('"', equals + 2);
    if (close == std::string_view::npos || !IsCharacterData(text.substr(equals + 2, close - equals - 2))) return false;
    // Cuts off everything up to and including the closing quote, so the next round starts at the
    // white space before the next name, or ends the loop.
    text.remove_prefix(close + 1);
  }
  return true;
}

// Reads the elements of an XML document in order; fails the test where the document is not
// well-formed (unbalanced or unquoted markup, a raw '&' or '<' in text).
std::vector<Element> ParseXml(const std::string& xml) {
  std::vector<Element> elements;
  // The names of the elements still open, innermost last. An end tag has to match the back of this
  // stack.
  std::vector<std::string> open;
  std::size_t at = xml.find('<');
  EXPECT_EQ(xml.compare(0, 5, "<?xml"), 0);
  at = xml.find("?>") + 2;
  while ((at = xml.find('<', at)) != std::string::npos) {
    // The first '>' ends the tag even inside a quoted value, so a '>' left unescaped in an
    // attribute cuts the tag short and the attribute check fails.
    const std::size_t end = xml.find('>', at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a tag that never ends";
      break;
    }
    const std::string tag = xml.substr(at + 1, end - at - 1);
    const std::size_t next = xml.find('<', end);
    const std::string text = xml.substr(end + 1, next == std::string::npos ? std::string::npos : next - end - 1);
    EXPECT_TRUE(IsCharacterData(text)) << text;
    at = end + 1;
    if (tag.starts_with('/')) {
      EXPECT_FALSE(open.empty()) << tag;
      // EXPECT_FALSE records the failure but does not stop, and calling back() on an empty vector
      // is undefined, so the loop ends here.
      if (open.empty()) break;
      EXPECT_EQ(open.back(), tag.substr(1));
      open.pop_back();
      continue;
    }
    // The slash counts as an end of the name so that a bare "g/" gives "g". For circle r="1"/ the
    // name is "circle" and the attributes keep the trailing slash, which AreAttributes removes.
    const std::size_t nameEnd = tag.find_first_of(" \n/");
    Element element{tag.substr(0, nameEnd), nameEnd == std::string::npos ? "" : tag.substr(nameEnd), text};
    EXPECT_TRUE(AreAttributes(element.attributes)) << tag;
    // A self-closing element has no end tag and so never goes on the stack. The name is copied
    // here, before the element is moved into the result.
    if (!tag.ends_with('/')) open.push_back(element.name);
    elements.push_back(std::move(element));
  }
  EXPECT_TRUE(open.empty()) << "unclosed elements, the last " << (open.empty() ? "" : open.back());
  return elements;
}

std::size_t Count(const std::vector<Element>& elements, const std::string& name) {
  return static_cast<std::size_t>(
      std::count_if(elements.begin(), elements.end(), [&](const Element& e) { return e.name == name; }));
}

// Compares the whole character data, not a part of it, and in its escaped form, since ParseXml
// does not decode entities.
bool HasText(const std::vector<Element>& elements, const std::string& text) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](const Element& e) { return e.name == "text" && e.text == text; });
}

// Eleven samples at 0, 3, ... 30 seconds, with totals cycling through 0, 40, 80 and 120. Purchases
// fall at 1, 5, 9, ... seconds. The axis labels expected below, 30 and 120, come from these
// numbers.
RunRecord SampleRun(GameType game, std::uint64_t seed, int purchases) {
  RunRecord run;
  run.game = game;
  run.seed = seed;
  for (int i = 0; i <= 10; ++i) run.coins.push_back({i * 3.0, 40.0 * (i % 4)});
  for (int i = 0; i < purchases; ++i) run.purchases.push_back({i * 4.0 + 1, 5, UpgradeTrack::Number});
  return run;
}

TEST(EconomyChartTest, APanelPerGameALinePerSeedADotPerPurchase) {
  // The last run has no purchases, which shows that a run without dots still gets its line.
  const std::vector<GameRuns> games = {
      {GameType::Termite_game, {SampleRun(GameType::Termite_game, 1, 3), SampleRun(GameType::Termite_game, 2, 4)}},
      {GameType::FliesGame, {SampleRun(GameType::FliesGame, 1, 2), SampleRun(GameType::FliesGame, 2, 0)}},
  };
  const std::vector<Element> svg = ParseXml(EconomyChartSvg(games));
  ASSERT_FALSE(svg.empty());
  EXPECT_EQ(svg.front().name, "svg");
  EXPECT_NE(svg.front().attributes.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_EQ(Count(svg, "polyline"), 4u);
  EXPECT_EQ(Count(svg, "circle"), 3u + 4u + 2u + 0u + 2u);  // the purchases, and one legend dot per panel
  EXPECT_TRUE(HasText(svg, "Termite_game: coin total over game time"));
  EXPECT_TRUE(HasText(svg, "FliesGame: coin total over game time"));
  EXPECT_TRUE(HasText(svg, "seed 2"));
  EXPECT_TRUE(HasText(svg, "purchase"));
  EXPECT_TRUE(HasText(svg, "game time (s)"));
  EXPECT_TRUE(HasText(svg, "coin total"));
  EXPECT_TRUE(HasText(svg, "30"));   // the time axis ends at the last sample
  EXPECT_TRUE(HasText(svg, "120"));  // and the coin axis at the highest total
}

TEST(EconomyChartTest, ManySeedsAreCountedInTheLegend) {
  GameRuns game{GameType::Bug_game, {}};
  for (std::uint64_t seed = 1; seed <= 15; ++seed) game.runs.push_back(SampleRun(GameType::Bug_game, seed, 1));
  // The braces pass a pointer and a count of one, so a single game needs no vector around it.
  const std::vector<Element> svg = ParseXml(EconomyChartSvg({&game, 1}));
  EXPECT_EQ(Count(svg, "polyline"), 15u);
  EXPECT_TRUE(HasText(svg, "seed 12"));
  // Twelve seeds are named and the rest are summed up: 15 - 12 gives the "+3 more" below. The
  // lines themselves are not capped.
  EXPECT_FALSE(HasText(svg, "seed 13"));
  EXPECT_TRUE(HasText(svg, "+3 more"));
}

TEST(EconomyChartTest, SaturatedCoinTotalsStayOnTheChart) {
  GameRuns game{GameType::Bug_game, {SampleRun(GameType::Bug_game, 1, 2)}};
  // With the largest double, one addition or scaling up can reach infinity, and dividing infinity
  // by infinity gives NaN. Either would be printed into the coordinates as a word.
  for (CoinSample& s : game.runs[0].coins) s.coins = std::numeric_limits<double>::max();
  const std::string text = EconomyChartSvg({&game, 1});
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_EQ(Count(ParseXml(text), "polyline"), 1u);
}

TEST(SvgWriterTest, TextAndAttributesAreEscaped) {
  SvgWriter svg(10, 10);
  svg.Text({1, 2}, "<b> & \"quoted\" 'too'", 12, SvgWriter::Anchor::Middle, "a\"b");
  svg.BeginGroup("x < y");
  svg.Circle({5, 5}, 1, "#fff");
  svg.EndGroup();
  const std::vector<Element> elements = ParseXml(svg.Finish());
  // The group's label becomes a title element inside g, which makes five. The assertion has to
  // stop the test on a mismatch because the lines below index into the list.
  ASSERT_EQ(elements.size(), 5u);  // svg, text, g, title, circle
  EXPECT_EQ(elements[1].text, "&lt;b&gt; &amp; &quot;quoted&quot; &apos;too&apos;");
  EXPECT_NE(elements[1].attributes.find("fill=\"a&quot;b\""), std::string::npos);
  EXPECT_EQ(elements[3].text, "x &lt; y");
}

}  // namespace
}  // namespace nibblewick::app::economy
