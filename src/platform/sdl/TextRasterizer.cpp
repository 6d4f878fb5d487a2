/*
 * Renders text through a cache of open SDL_ttf faces keyed by file path. Font picks the face for a
 * style, falling back step by step, and Open sets that shared face to the size asked for. Render
 * and LineHeight both go through Font, so each sets size and weight afresh before using the face;
 * a face it returns keeps those settings only until the next call.
 */
#include "platform/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

constexpr int kMaxPixelSize = 512;  // a larger glyph would only waste texture memory

int Alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// Leaves `surface` for the caller to free; a failed conversion gives an empty image.
RgbaImage ToImage(SDL_Surface* surface) {
    RgbaImage image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba)
        return image;
    image = RgbaImage(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because SDL may pad them, so the pitch can exceed width *
        // 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(image.Pixel(0, y), row, static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

TextRasterizer::TextRasterizer(std::filesystem::path regularFont, std::filesystem::path boldFont)
    : _regular(std::move(regularFont)), _bold(std::move(boldFont)) {
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf does not start, text will not be drawn: ") +
                        TTF_GetError());
        return;
    }
    // Kept apart from _ok, since TTF_Quit must answer a successful TTF_Init even when the default
    // face does not open.
    _started = true;
    _ok = Open(_regular, 16) != nullptr;
}

TextRasterizer::~TextRasterizer() {
    // Faces have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [file, open] : _fonts) {
        if (open.font)
            TTF_CloseFont(open.font);
    }
    if (_started)
        TTF_Quit();
}

TTF_Font* TextRasterizer::Open(const std::filesystem::path& file, int pixelSize) {
    const std::string key = file.string();
    auto found = _fonts.find(key);
    if (found == _fonts.end()) {
        TTF_Font* font = TTF_OpenFont(key.c_str(), pixelSize);
        if (!font && _reportedMissing.insert(key).second)
            Debug::LogError("Cannot open the font " + key + ": " + TTF_GetError());
        // A failed open is stored as null too, so that file is not tried again.
        found = _fonts.emplace(key, OpenFont{font, pixelSize}).first;
    }
    OpenFont& open = found->second;
    // The recorded size changes only when SDL_ttf accepts the new one, so a refused size is tried
    // again on the next call.
    if (open.font && open.pixelSize != pixelSize && TTF_SetFontSize(open.font, pixelSize) == 0)
        open.pixelSize = pixelSize;
    return open.font;
}

TTF_Font* TextRasterizer::Font(const TextStyle& style) {
    if (!_ok)
        return nullptr;
    int size = std::clamp(style.pixelSize, 1, kMaxPixelSize);
    TTF_Font* font = style.font.empty() ? nullptr : Open(style.font, size);
    // A face file of its own is bold only when SDL_ttf emboldens it.
    bool embolden = font && style.bold;
    if (!font)
        font = Open(style.bold ? _bold : _regular, size);
    // Without a bold file, bold text at 18 pixels becomes the regular face at 18, emboldened.
    if (!font && style.bold) {
        font = Open(_regular, size);
        embolden = true;
    }
    // Set on every call, since the shared face may still carry the previous text's style.
    if (font)
        TTF_SetFontStyle(font, embolden ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return font;
}

RgbaImage TextRasterizer::Render(std::string_view text, const TextStyle& style) {
    TTF_Font* font = text.empty() ? nullptr : Font(style);
    if (!font)
        return {};
    // A string_view need not end in a zero byte, which SDL_ttf relies on.
    std::string copy(text);
    TTF_SetFontWrappedAlign(font, Alignment(style.align));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, copy.c_str(), white, static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (!surface)
        return {};
    RgbaImage image = ToImage(surface);
    SDL_FreeSurface(surface);
    return image;
}

int TextRasterizer::LineHeight(const TextStyle& style) {
    TTF_Font* font = Font(style);
    return font ? TTF_FontLineSkip(font) : std::max(style.pixelSize, 1);
}

}  // namespace Platform::Sdl
