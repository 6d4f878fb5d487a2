#include "platform/resources/JsonParse.h"

#include <algorithm>
#include <cstdio>

namespace Platform {
namespace {

using nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<json>;

// The library's own tree builder, with the parser's complaint kept instead of thrown (the
// thrown form loses the position of a number overflow) and a depth limit.
class BoundedDomParser : public DomParser {
public:
    explicit BoundedDomParser(json& root) : DomParser(root, false) {}

    bool start_object(std::size_t elements) { return Enter() && DomParser::start_object(elements); }
    bool start_array(std::size_t elements) { return Enter() && DomParser::start_array(elements); }
    bool end_object() {
        --_depth;
        return DomParser::end_object();
    }
    bool end_array() {
        --_depth;
        return DomParser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        _failed = true;
        _position = position;
        _problem = Reason(error.what(), token);
        return false;
    }

    bool Failed() const { return _failed; }
    bool TooDeep() const { return _tooDeep; }
    std::size_t Position() const { return _position; }
    const std::string& Problem() const { return _problem; }

private:
    bool Enter() {
        if (++_depth <= kMaxJsonDepth)
            return true;
        _tooDeep = true;
        return false;
    }

    // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ...;
    // last read: 'tru,'" -> "syntax error ...; last read: 'tru,'", with the token cut short.
    static std::string Reason(std::string what, const std::string& token) {
        if (std::size_t prefixEnd = what.find("] "); prefixEnd != std::string::npos)
            what.erase(0, prefixEnd + 2);
        if (what.rfind("parse error", 0) == 0) {
            if (std::size_t colon = what.find(": "); colon != std::string::npos)
                what.erase(0, colon + 2);
        }
        if (!token.empty()) {
            if (std::size_t at = what.find(token); at != std::string::npos)
                what.replace(at, token.size(), TextExcerpt(token));
        }
        return what;
    }

    int _depth = 0;
    bool _failed = false;
    bool _tooDeep = false;
    std::size_t _position = 0;
    std::string _problem;
};

// Line and column as the parser counts them: the column is the number of bytes read on
// the line so far.
void SetPosition(std::string_view text, std::size_t offset, JsonProblem& problem) {
    // At the end of the text the parser has counted one byte more than there is.
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    problem.byte = offset;
    problem.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    problem.column =
        static_cast<int>(lineStart == std::string_view::npos ? offset : offset - lineStart - 1);
}

}  // namespace

std::string TextExcerpt(std::string_view text, std::size_t limit) {
    std::string excerpt;
    for (char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            excerpt += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            excerpt += escaped;
        }
    }
    if (text.size() > limit)
        excerpt += "...";
    return excerpt;
}

std::string JsonProblem::Describe() const {
    if (line == 0)
        return reason;
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + reason;
}

JsonProblem ParseJson(std::string_view text, json& out, bool allowComments) {
    out = json();
    BoundedDomParser parser(out);
    JsonProblem problem;
    try {
        json::sax_parse(text, &parser, json::input_format_t::json, true, allowComments);
    } catch (const json::exception& error) {
        problem.reason = "unreadable JSON: " + TextExcerpt(error.what(), 200);
        return problem;
    }
    if (parser.TooDeep()) {
        problem.reason =
            "more than " + std::to_string(kMaxJsonDepth) + " levels of nested arrays and objects";
    } else if (parser.Failed()) {
        SetPosition(text, parser.Position(), problem);
        problem.reason = parser.Problem();
    }
    return problem;
}

}  // namespace Platform
