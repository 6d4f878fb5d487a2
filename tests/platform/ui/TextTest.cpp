/*
 * Checks which markup tags are taken out of a text for its plain form, and that this depends on
 * the rich text switch while the stored string stays as given.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Text.h"

using namespace Platform;

TEST(UiText, PlainTextDropsOnlyTheMarkupTags) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // Only well-formed tags of a known kind go. A color tag without a value, a closing tag with
    // one, an unknown tag and an unclosed one stay as text.
    const Case cases[] = {
        {"Level 3", "Level 3"},
        {"<b>Bold</b> move", "Bold move"},
        {"<color=#ff0000>12</color>/<color=red>20</color>", "12/20"},
        {"<size=40><i>Big</i></size>!", "Big!"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<3 <color>x</color=red> <u>y</u>", "<3 <color>x</color=red> <u>y</u>"},
        {"unclosed <b", "unclosed <b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::StripMarkup(c.text), c.plain) << c.text;
}

TEST(UiText, RichTextOffKeepsTheTagsAsText) {
    Text text;
    text.SetText("<b>Go</b>");
    EXPECT_EQ(text.PlainText(), "Go");
    EXPECT_EQ(text.text(), "<b>Go</b>") << "stored as given";
    text.SetRichText(false);
    EXPECT_EQ(text.PlainText(), "<b>Go</b>");
}
