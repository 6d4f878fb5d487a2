/*
 * Edits debug options through ImGui: each option shown has its value copied into a local, a widget
 * may change that copy, and only a reported change goes back through the option's setter.
 * DebugConsole runs this window in its own ImGui context, which it makes current before each use.
 * Handle feeds events in and decides whether the console takes them from flags stored by the
 * latest Draw, so its answer reflects the last drawn frame.
 */
#include "platform/sdl/DebugConsole.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/debug/DebugOptions.h"

namespace Platform::Sdl {
namespace {

// Limits this wide are "no limits": a slider across them could not be used.
constexpr double kWidestSlider = 1e6;
// Counted in bytes, so accented or other multi-byte UTF-8 characters use it up faster.
constexpr std::size_t kShortText = 40;

void DrawInt(DebugOption& option) {
    int value = option.GetInt();
    // Subtracted as doubles because the full int range, 4294967295 wide, would overflow an int.
    // That range gets the input field; 0 to 100 gets a slider.
    double span = static_cast<double>(option.MaxInt()) - option.MinInt();
    bool changed = span <= kWidestSlider ? ImGui::SliderInt(option.name().c_str(), &value,
                                                            option.MinInt(), option.MaxInt())
                                         : ImGui::InputInt(option.name().c_str(), &value);
    if (changed)
        option.SetInt(value);
}

void DrawFloat(DebugOption& option) {
    float value = option.GetFloat();
    double span = static_cast<double>(option.MaxFloat()) - option.MinFloat();
    // Infinite limits give an infinite or NaN span and full float limits about 6.8e38; both end up
    // at the input field, which is given no limits.
    bool changed = std::isfinite(span) && span <= kWidestSlider
                       ? ImGui::SliderFloat(option.name().c_str(), &value, option.MinFloat(),
                                            option.MaxFloat())
                       : ImGui::InputFloat(option.name().c_str(), &value);
    if (changed)
        option.SetFloat(value);
}

// Short texts sit beside their name; longer ones (a load error) wrap below it.
void DrawText(DebugOption& option) {
    const std::string text = option.GetText();
    if (text.size() <= kShortText && text.find('\n') == std::string::npos) {
        // The text goes through "%s" because a percent sign in it would otherwise be read as a
        // format.
        ImGui::LabelText(option.name().c_str(), "%s", text.c_str());
        return;
    }
    ImGui::TextUnformatted(option.name().c_str());
    ImGui::TextWrapped("%s", text.c_str());
}

void DrawOption(DebugOption& option) {
    // ImGui derives widget ids from labels; the address keeps options of the same name in
    // different categories apart. Each case must reach the PopID below.
    ImGui::PushID(&option);
    switch (option.GetKind()) {
        case DebugOptionKind::Action:
            if (ImGui::Button(option.name().c_str()))
                option.Invoke();
            break;
        case DebugOptionKind::Toggle: {
            bool value = option.GetBool();
            if (ImGui::Checkbox(option.name().c_str(), &value))
                option.SetBool(value);
            break;
        }
        case DebugOptionKind::Int:
            DrawInt(option);
            break;
        case DebugOptionKind::Float:
            DrawFloat(option);
            break;
        case DebugOptionKind::Text:
            DrawText(option);
            break;
    }
    ImGui::PopID();
}

}  // namespace

void DrawDebugOptions(DebugOptions* options, bool* open) {
    const ImGuiIO& io = ImGui::GetIO();
    // Position and size apply only when the context first sees the window, so later moves by the
    // player stay. On a 720 × 1280 display it starts near (29, 51), about 662 × 768.
    ImGui::SetNextWindowPos({io.DisplaySize.x * 0.04f, io.DisplaySize.y * 0.04f},
                            ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({io.DisplaySize.x * 0.92f, io.DisplaySize.y * 0.6f},
                             ImGuiCond_FirstUseEver);
    // Begin's result only says whether the window is collapsed; End is due either way.
    if (ImGui::Begin("Debug options", open)) {
        if (!options) {
            ImGui::TextUnformatted("This build has no debug options.");
        } else {
            for (const std::string& category : options->Categories()) {
                if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
                    continue;
                for (DebugOption* option : options->InCategory(category))
                    DrawOption(*option);
            }
        }
    }
    ImGui::End();
}

DebugConsole::DebugConsole(SDL_Window* window, SDL_GLContext context, const char* glslVersion,
                           const std::filesystem::path& font, float pixelScale) {
    IMGUI_CHECKVERSION();
    // The caller's context is put back at the end; the style, font and backend calls in between
    // all act on the current one.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // With an error code the check returns false for a missing path instead of throwing, and ImGui
    // falls back to its built-in font. A scale of 1.5 asks for a 27-pixel face.
    std::error_code error;
    // ImGui asserts on a font file it cannot read, so look before handing it over.
    if (std::filesystem::is_regular_file(font, error))
        io.Fonts->AddFontFromFileTTF(font.string().c_str(), std::round(18.0f * pixelScale));
    ImGui::GetStyle().ScaleAllSizes(pixelScale);
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init(glslVersion);
    if (previous)
        ImGui::SetCurrentContext(previous);
}

DebugConsole::~DebugConsole() {
    // The backends shut down on the current context, so this one must be selected first and
    // destroyed last.
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

bool DebugConsole::Handle(const SDL_Event& event) {
    ImGui::SetCurrentContext(_context);
    // Fed even while closed, so ImGui's view of the mouse and keys is current when the console
    // opens.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (!_open)
        return false;
    // Types not listed, finger releases and window events among them, are never claimed.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
            return _wantsMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return _wantsKeyboard;
        default:
            return false;
    }
}

void DebugConsole::Draw(DebugOptions* options) {
    if (!_open) {
        // Cleared so that a reopened console does not claim events on old flags before its first
        // Draw.
        _wantsMouse = _wantsKeyboard = false;
        return;
    }
    ImGui::SetCurrentContext(_context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The close button may clear _open here, but the frame still runs to Render, which NewFrame
    // requires.
    DrawDebugOptions(options, &_open);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    const ImGuiIO& io = ImGui::GetIO();
    _wantsMouse = io.WantCaptureMouse;
    // WantTextInput is set only while a field is being edited, so game keys keep working with the
    // console merely open.
    _wantsKeyboard = io.WantTextInput;
}

}  // namespace Platform::Sdl
