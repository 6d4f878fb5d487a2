#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

#include "platform/debug/DebugOptions.h"
#include "platform/sdl/DebugConsole.h"

using Platform::DebugOptionContainer;
using Platform::DebugOptions;
using Platform::Sdl::DrawDebugOptions;

namespace {

// An ImGui context with no platform or renderer behind it: frames are built and thrown
// away, which is enough to run the window's code and ImGui's own checks on it.
class HeadlessImGui {
public:
    HeadlessImGui() : _context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {720, 1280};
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(_context); }

    // Vertices drawn by the frame.
    int Frame(DebugOptions* options, bool* open) {
        ImGui::NewFrame();
        DrawDebugOptions(options, open);
        ImGui::Render();
        return ImGui::GetDrawData()->TotalVtxCount;
    }

private:
    ImGuiContext* _context;
};

}  // namespace

TEST(SdlDebugConsole, ListsEveryKindOfOptionFrameAfterFrame) {
    DebugOptions options;
    DebugOptionContainer container;
    bool flag = false;
    int count = 3;
    int wide = 0;
    float speed = 1.5f;
    float free = 0;
    container.Category("Cheats")
        .Action("Add coins", [] {})
        .Toggle(
            "God mode", [&] { return flag; }, [&](bool on) { flag = on; })
        .Int(
            "Lives", [&] { return count; }, [&](int v) { count = v; }, 0, 9)
        .Int(
            "Score", [&] { return wide; }, [&](int v) { wide = v; })
        .Category("Tuning")
        .Float(
            "Speed", [&] { return speed; }, [&](float v) { speed = v; }, 0, 10)
        .Float(
            "Free", [&] { return free; }, [&](float v) { free = v; })
        .Text("Build", [] { return std::string("test"); });
    options.Register(container);

    HeadlessImGui imgui;
    bool open = true;
    int first = imgui.Frame(&options, &open);
    EXPECT_GT(first, 0);
    // Later frames draw the same window (ImGui would assert on unbalanced IDs or windows).
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(imgui.Frame(&options, &open), first);
    EXPECT_TRUE(open);
    EXPECT_FALSE(flag);
    EXPECT_EQ(count, 3);
}

TEST(SdlDebugConsole, SaysSoWhenThereAreNoOptions) {
    HeadlessImGui imgui;
    bool open = true;
    EXPECT_GT(imgui.Frame(nullptr, &open), 0);
}
