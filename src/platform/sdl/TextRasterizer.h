#pragma once
// Turns strings into pictures with SDL_ttf: white glyphs whose coverage is the alpha, so
// the renderer tints them with any colour without rasterising again.
//
// Fonts are TrueType files opened once per file and set to each text's pixel size as it is
// rendered (one open face per file, not one per size: every face keeps glyph caches of its
// own). The default regular and bold faces are given at construction; a text may name
// another file, and one that does not open is reported once and replaced by the default
// face.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/ImageIo.h"

struct _TTF_Font;

namespace Platform::Sdl {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 14;  // the font's size in pixels
    bool bold = false;
    std::filesystem::path font;  // empty: the default face
    // Lines longer than this many pixels wrap at word boundaries; 0 wraps only at '\n'.
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;  // of the lines within the block
};

class TextRasterizer {
public:
    TextRasterizer(std::filesystem::path regularFont, std::filesystem::path boldFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // False when SDL_ttf or the default face could not be opened (logged once); every
    // Render then gives an empty image.
    bool ok() const { return _ok; }

    // The text as one block of lines; empty for an empty text.
    RgbaImage Render(std::string_view text, const TextStyle& style);
    // The distance between two lines' baselines, in pixels.
    int LineHeight(const TextStyle& style);

private:
    _TTF_Font* Font(const TextStyle& style);
    // The face of the file at `pixelSize`; null when the file does not open.
    _TTF_Font* Open(const std::filesystem::path& file, int pixelSize);

    struct OpenFont {
        _TTF_Font* font = nullptr;
        int pixelSize = 0;
    };

    std::filesystem::path _regular;
    std::filesystem::path _bold;
    std::map<std::string, OpenFont> _fonts;
    std::set<std::string> _reportedMissing;
    bool _started = false;
    bool _ok = false;
};

}  // namespace Platform::Sdl
