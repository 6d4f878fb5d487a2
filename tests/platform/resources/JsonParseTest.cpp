/*
 * Checks how JSON text is accepted or refused, from the parser itself up to a template load.
 * ParseJson reports failure through a JsonProblem whose description has to stay short and
 * printable whatever the input holds. The later tests cover the excerpt helper and the numbers
 * that parse well but do not fit the field they are meant for, which are reported by the loader
 * with file and field.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceTestTypes.h"
#include "platform/resources/JsonParse.h"

using namespace Platform;
using namespace ResourcesTest;

namespace {

// Builds nested empty arrays, so Nested(3) is [[[]]] with three levels.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace

// Every way the parser can refuse a text is a message with its position, never an
// exception, and never a quote of more than a short excerpt.
TEST(JsonParse, EveryFailureIsAShortMessageWithItsPosition) {
    struct Case {
        const char* name;
        std::string text;
        std::string described;  // the start of Describe()
    };
    // Positions count from 1. In the first case the comma after tru is the tenth character. The
    // long token is a quote and 100000 letters with no closing quote, so the error sits one past
    // its 100001 characters. A nesting of kMaxJsonDepth + 1 is the smallest depth that is refused.
    const Case cases[] = {
        {"Syntax", "{\"a\": tru,}", "parse error at line 1, column 10: syntax error"},
        {"NumberBeyondDouble", "{\n  \"a\": [1,\n  1e999]}",
         "parse error at line 3, column 7: number overflow parsing '1e999'"},
        {"EndOfInput", "", "parse error at line 1, column 1: syntax error"},
        {"TooDeep", Nested(kMaxJsonDepth + 1), "more than 256 levels"},
        {"LongToken", "\"" + std::string(100000, 'x'),
         "parse error at line 1, column 100002: syntax error"},
        {"ControlBytes", std::string("\"\x01\x02", 3), "parse error at line 1, column 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json out;
        JsonProblem problem = ParseJson(c.text, out);
        ASSERT_TRUE(problem.Failed());
        const std::string described = problem.Describe();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; the rest of the message is free to change.
        EXPECT_EQ(described.rfind(c.described, 0), 0u) << described;
        // The long token would make a message of over 100000 characters if it were quoted whole.
        EXPECT_LT(described.size(), 200u) << described.substr(0, 300);
        // Only printable ASCII may appear, so control bytes from the input must not reach the log
        // raw. Bytes from 0x80 up fail as well, whether char is signed or not.
        for (char byte : described)
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << described;
    }
}

TEST(JsonParse, AcceptsWhatTheLoadersNeed) {
    nlohmann::json out;
    // The limit itself is still accepted; together with the case above this pins the border
    // between 256 and 257 levels.
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth), out).Failed());
    EXPECT_FALSE(ParseJson("{\"a\": [1, 2.5, \"x\"]}", out).Failed());
    EXPECT_EQ(out["a"][1], 2.5);
    // Comments are refused unless the third argument allows them.
    EXPECT_TRUE(ParseJson("// note\n{\"a\": 1}", out).Failed());
    EXPECT_FALSE(ParseJson("// note\n{\"a\": 1 /* one */}", out, true).Failed());
    EXPECT_EQ(out["a"], 1);
    EXPECT_TRUE(ParseJson("{} {}", out).Failed()) << "trailing text is an error";
}

TEST(JsonParse, ExcerptsAreShortAndPrintable) {
    EXPECT_EQ(TextExcerpt("short"), "short");
    // The limit counts the characters kept; the dots come on top of it.
    EXPECT_EQ(TextExcerpt(std::string(50, 'a'), 4), "aaaa...");
    // Bytes that cannot be printed appear as a backslash, x and two hex digits, so a line break
    // cannot split a log line.
    EXPECT_EQ(TextExcerpt(std::string("a\nb\xff", 4)), "a\\x0Ab\\xFF");
}

using JsonContentErrors = ResourceTest;

// Numbers no float can hold are content errors naming the file and field, as they are
// for a plain float field; a number too large for a double is one too.
TEST_F(JsonContentErrors, OutOfRangeNumbersFailTheLoadWithFileAndField) {
    const std::string place =
        R"(Levels/Inline.json: root object "Track": component "TestSpring": )";
    struct Case {
        const char* fields;
        std::string error;
    };
    // The outcome depends on which type overflows. 1e999 is too large even for a double, so the
    // parser refuses the text before any field is known. 1e39 and 4e38 fit a double but lie above
    // the largest float, about 3.4e38, so the loader refuses them and can name the field.
    const Case cases[] = {
        {R"("stiffness": 1e999)",
         "Levels/Inline.json: not valid JSON: parse error at line 1, "
         "column 85: number overflow parsing '1e999'"},
        {R"("stiffness": 1e39)", place + R"(field "stiffness": the number is out of range)"},
        {R"("offset": [1e39, 0, 0])",
         place + R"(field "offset": expected an array of 3 numbers: a number is out of range)"},
        {R"("size": [0, -1e39])",
         place + R"(field "size": expected an array of 2 numbers: a number is out of range)"},
        {R"("tint": [1, 1, 1, 1e300])",
         place + R"(field "tint": expected an array of 3 or 4 numbers: a number is out of range)"},
        {R"("tilt": [0, 4e38, 0])", place + R"(field "tilt": expected an array of 3 angles in )"
                                            R"(degrees: a number is out of range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        log.Clear();
        // The column expected in the first case counts from the start of this wrapper: the number
        // ends at character 85. Changing the text in front of the fields moves it.
        const std::string text = R"({"name": "Track", "components": [{"type": "TestSpring", )"
                                 R"("fields": {)" +
                                 std::string(c.fields) + "}}]}";
        EXPECT_EQ(Resources::LoadTemplateFromText("Levels/Inline.json", text), nullptr);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(FirstError(), c.error);
    }
}
