/*
 * Sorts SDL events by type and turns them into pointer calls on the engine's EventSystem, pause
 * and quit calls on the engine, or one of the hooks. Mouse and touch keep a little state between
 * events, so that a move or an up is passed on only after its own down. Positions depend on the
 * sizes last given to SetViewSize, which has to be called again when the window or drawable
 * changes size.
 */
#include "platform/sdl/InputTranslator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

namespace Platform::Sdl {

void InputTranslator::SetViewSize(const glm::ivec2& windowSize, const glm::ivec2& drawableSize) {
    // At least 1 in each direction, as MouseToScreen divides by the window size.
    _windowSize = glm::max(windowSize, glm::ivec2(1));
    _drawableSize = glm::max(drawableSize, glm::ivec2(1));
}

// A window row y covers screen pixel rows counted from the bottom; the top window row
// is the top screen row, drawableHeight - 1, so a click there still hits a rectangle
// that spans the whole screen.
Vector2 InputTranslator::MouseToScreen(int x, int y) const {
    // With a 360 × 640 window on a 720 × 1280 drawable the scale is 2, so a click at (10, 0)
    // becomes (20, 1279).
    Vector2 scale = Vector2(_drawableSize) / Vector2(_windowSize);
    return {x * scale.x, _drawableSize.y - 1 - y * scale.y};
}

Vector2 InputTranslator::TouchToScreen(float x, float y) const {
    Vector2 size(_drawableSize);
    Vector2 screen(x * size.x, (1.0f - y) * size.y);
    // A touch on the right or top edge would land one past the last pixel: x = 1 on a width of 720
    // gives 720 and is held to 719.
    return glm::clamp(screen, Vector2(0.0f), size - 1.0f);
}

void InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleTouch(event);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_QUIT:
            _engine.Quit();
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        default:
            break;
    }
}

void InputTranslator::HandleMouse(const SDL_Event& event) {
    EventSystem* events = _engine.GetSystem<EventSystem>();
    if (!events)
        return;
    if (event.type == SDL_MOUSEMOTION) {
        if (_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            events->PointerMove(kMousePointerId, MouseToScreen(event.motion.x, event.motion.y));
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT)
        return;
    Vector2 position = MouseToScreen(button.x, button.y);
    // A second down without an up between, or an up without a down, changes nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && !_mouseDown) {
        _mouseDown = true;
        events->PointerDown(kMousePointerId, position);
    } else if (event.type == SDL_MOUSEBUTTONUP && _mouseDown) {
        _mouseDown = false;
        events->PointerUp(kMousePointerId, position);
    }
}

// Gives the finger's pointer number, or -1 for an unknown finger when `allocate` is false. With 0
// and 1 held and 0 lifted, the next finger down gets 0 again.
int InputTranslator::FingerPointer(SDL_FingerID finger, bool allocate) {
    if (auto found = _fingers.find(finger); found != _fingers.end())
        return found->second;
    if (!allocate)
        return -1;
    int pointer = 0;
    // The map is small (one entry per finger down), so a linear search for the lowest
    // free number is fine.
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [pointer](const auto& entry) { return entry.second == pointer; }))
        ++pointer;
    _fingers[finger] = pointer;
    return pointer;
}

void InputTranslator::HandleTouch(const SDL_Event& event) {
    EventSystem* events = _engine.GetSystem<EventSystem>();
    const SDL_TouchFingerEvent& touch = event.tfinger;
    bool down = event.type == SDL_FINGERDOWN;
    if (!events)
        return;
    int pointer = FingerPointer(touch.fingerId, down);
    if (pointer < 0)
        return;
    Vector2 position = TouchToScreen(touch.x, touch.y);
    if (down) {
        events->PointerDown(pointer, position);
    } else if (event.type == SDL_FINGERMOTION) {
        events->PointerMove(pointer, position);
    } else {
        events->PointerUp(pointer, position);
        // Forgotten only after the up is sent; from here the number is free for another finger.
        _fingers.erase(touch.fingerId);
    }
}

void InputTranslator::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _engine.Quit();
            break;
        default:
            break;
    }
}

void InputTranslator::HandleKey(const SDL_KeyboardEvent& event) {
    // A held key repeats its event; only the first counts, or the console would keep toggling.
    if (event.repeat)
        return;
    SDL_Keycode key = event.keysym.sym;
    if ((key == SDLK_F1 || key == SDLK_BACKQUOTE) && _toggleConsole)
        _toggleConsole();
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && _back)
        _back();
    else if (key == SDLK_F5 && _reload)
        _reload();
}

void InputTranslator::SetPaused(bool paused) {
    // Losing focus and going to the background can come together; the second changes nothing and
    // is not passed on.
    if (paused == _paused)
        return;
    _paused = paused;
    _engine.SetApplicationPaused(paused);
}

}  // namespace Platform::Sdl
