#include "platform/ui/Text.h"

#include "platform/core/FieldVisitor.h"

namespace Platform {
namespace {

// The length of the markup tag that starts `text`, or 0 when it does not start with
// one. Opening tags that take a value need one (<color=…>, <size=…>); <b> and <i> take
// none; closing tags never do.
std::size_t MarkupTagLength(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos)
        return 0;
    std::string_view inside = text.substr(1, close - 1);
    bool closing = !inside.empty() && inside.front() == '/';
    if (closing)
        inside.remove_prefix(1);
    std::size_t equals = inside.find('=');
    std::string_view name = inside.substr(0, equals);
    bool hasValue = equals != std::string_view::npos && equals + 1 < inside.size();
    if (name == "b" || name == "i")
        return equals == std::string_view::npos ? close + 1 : 0;
    if (name == "color" || name == "size")
        return (closing ? equals == std::string_view::npos : hasValue) ? close + 1 : 0;
    return 0;
}

}  // namespace

std::string Text::StripMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t tag = text[at] == '<' ? MarkupTagLength(text.substr(at)) : 0;
        if (tag > 0) {
            at += tag;
        } else {
            plain += text[at];
            ++at;
        }
    }
    return plain;
}

std::string Text::PlainText() const {
    return _richText ? StripMarkup(_text) : _text;
}

void Text::Reflect(FieldVisitor& visitor) {
    Graphic::Reflect(visitor);
    Field(visitor, "text", _text);
    Field(visitor, "font", _font);
    Field(visitor, "fontSize", _fontSize);
    Field(visitor, "alignment", _alignment);
    Field(visitor, "bold", _bold);
    Field(visitor, "richText", _richText);
    SetFontSize(_fontSize);
}

}  // namespace Platform
