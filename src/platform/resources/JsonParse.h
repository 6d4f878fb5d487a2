#pragma once
// Parsing JSON text from files the player or a designer can break: every failure the
// parser can report (bad syntax, a number too large for a double such as 1e999, nesting
// deeper than kMaxJsonDepth) comes back as one short message with its position, never as
// an exception. The message quotes at most kJsonExcerptLength bytes of the text, with
// control and non-ASCII bytes escaped, so a broken file cannot flood the log:
//
//     parse error at line 3, column 14: number overflow parsing '1e999'
//     parse error at line 1, column 4: syntax error while parsing value - invalid literal;
//     last read: 'tru,'

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

// Deeper documents are refused: copying or printing a JSON value recurses once per level.
constexpr int kMaxJsonDepth = 256;
constexpr std::size_t kJsonExcerptLength = 40;

// Why a text is not usable JSON; `reason` is empty when it is.
struct JsonProblem {
    std::size_t byte = 0;  // bytes read when the parser gave up (0 for the depth limit)
    int line = 0;          // 1-based, with `column`; both 0 for the depth limit
    int column = 0;
    std::string reason;

    bool Failed() const { return !reason.empty(); }
    // "parse error at line L, column C: <reason>", or the reason alone without a position.
    std::string Describe() const;
};

// Parses `text` into `out` (unspecified after a failure). `allowComments` accepts // and
// /* */ comments.
JsonProblem ParseJson(std::string_view text, nlohmann::json& out, bool allowComments = false);

// At most `limit` bytes of `text` as printable ASCII ("\x00" for others), with "..." after
// a cut.
std::string TextExcerpt(std::string_view text, std::size_t limit = kJsonExcerptLength);

}  // namespace Platform
