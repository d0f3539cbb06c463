// BoundedJsonTest.cpp: the shared parse of outside JSON: the nesting bound at its edge, what
// does not count as nesting, and the refusals of a document far too deep and of broken text.
#include "persistence/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace nibblewick {
namespace {

std::string Nested(int levels, char open, char close) {
  return std::string(static_cast<std::size_t>(levels), open) + std::string(static_cast<std::size_t>(levels), close);
}

// {"a":{"a":...{}...}}
std::string NestedObjects(int levels) {
  // The loop opens all levels but the innermost, which is the {} added at the end, so 3 gives
  // {"a":{"a":{}}}. At least one level is needed, because levels - 1 becomes an unsigned length.
  std::string text;
  for (int i = 1; i < levels; ++i) text += "{\"a\":";
  return text + "{}" + std::string(static_cast<std::size_t>(levels - 1), '}');
}

TEST(BoundedJsonTest, NestingUpToTheBoundIsReadAndOneMoreIsRefused) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // Arrays and objects share one count: an array around 63 nested objects is 64 deep and accepted,
  // around 64 it is 65 deep and refused.
  const Case cases[] = {
      {Nested(kDeepestJsonNesting, '[', ']'), true},
      {Nested(kDeepestJsonNesting + 1, '[', ']'), false},
      {NestedObjects(kDeepestJsonNesting), true},
      {NestedObjects(kDeepestJsonNesting + 1), false},
      {"[" + NestedObjects(kDeepestJsonNesting - 1) + "]", true},
      {"[" + NestedObjects(kDeepestJsonNesting) + "]", false},
      // Brackets in strings and long flat arrays are not nesting.
      {"[\"" + std::string(1000, '[') + "\"]", true},
      {"[" +
           [] {
             // 10,001 empty arrays side by side are just two levels deep, so a bound on the number
             // of opening brackets would refuse this text.
             std::string items = "[]";
             for (int i = 0; i < 10'000; ++i) items += ",[]";
             return items;
           }() +
           "]",
       true},
      {"42", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    if (c.accepted) {
      EXPECT_NO_THROW(ParseBoundedJson(c.text));
      EXPECT_NO_THROW(ParseBoundedOrderedJson(c.text));
    } else {
      EXPECT_THROW(ParseBoundedJson(c.text), JsonNestingError);
      EXPECT_THROW(ParseBoundedOrderedJson(c.text), JsonNestingError);
    }
  }
}

TEST(BoundedJsonTest, ADocumentNestedAHundredThousandDeepIsRefusedWithAClearMessage) {
  try {
    ParseBoundedJson("{\"v\":" + Nested(100'000, '[', ']') + "}");
    ADD_FAILURE() << "accepted";
  } catch (const JsonNestingError& e) {
    // The 64 is spelled out here, so this text must be kept in step with kDeepestJsonNesting.
    EXPECT_STREQ(e.what(), "the text nests arrays and objects deeper than 64 levels");
  }
}

TEST(BoundedJsonTest, TextThatIsNotJsonIsAFormatErrorWithTheParsersReason) {
  for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"open", "[1e999]"}) {
    SCOPED_TRACE(text);
    try {
      ParseBoundedJson(text);
      ADD_FAILURE() << "accepted";
    } catch (const JsonNestingError&) {
      ADD_FAILURE() << "not a nesting error";
    } catch (const engine::FormatError& e) {
      // The JSON library puts this prefix before the text of its exceptions. Looking for the
      // prefix alone covers both the syntax errors and 1e999, which is well formed but too large
      // for a double and raises another kind of exception.
      EXPECT_NE(std::string(e.what()).find("[json.exception."), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace nibblewick
