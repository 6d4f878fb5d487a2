#pragma once
// A text label drawn in its RectTransform.
//
// The text is stored exactly as given. With rich text on (the default) it may carry
// markup the renderer styles: <b>…</b>, <i>…</i>, <color=#rrggbb[aa]>…</color> (or a
// colour name) and <size=N>…</size>. PlainText() is the text without that markup, for
// measuring and for tests; anything else between angle brackets is ordinary text.

#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
inline constexpr EnumName kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
constexpr EnumNames EnumFieldNames(TextAnchor) {
    return kTextAnchorNames;
}

class Text : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // A font path as the resources name it; empty uses the renderer's default font.
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    // In reference pixels; at least 1.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    bool RichText() const { return _richText; }
    void SetRichText(bool richText) { _richText = richText; }

    // The text with its markup removed (the text as is when rich text is off).
    std::string PlainText() const;
    static std::string StripMarkup(std::string_view text);

    // Editor fields: the graphic's, "text", "font", "fontSize", "alignment", "bold",
    // "richText".
    void Reflect(FieldVisitor& visitor) override;

private:
    std::string _text;
    std::string _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _bold = false;
    bool _richText = true;
};

inline const Platform::ComponentType<Text> kTextComponentType{"Text"};

}  // namespace Platform
