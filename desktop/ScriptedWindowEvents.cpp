/*
 * Builds the SDL events that stand for one scripted event. A tap or a key gives a press and its
 * release, a change of the window gives one event or none. The window loop passes what is returned
 * straight to WindowEvents::handle, without SDL's queue, so the fields that handler checks must be
 * filled in here.
 */
#include "desktop/ScriptedWindowEvents.h"

#include "app/EmbeddingOptions.h"
#include "desktop/PlayerControls.h"
#include "desktop/WindowPixels.h"
#include "engine/core/Log.h"

namespace desktop {

namespace {

std::vector<SDL_Event> click(eng::Vec2 design, SDL_Window* window) {
    // The surface is in the window's pixels, a click in its points.
    const eng::Vec2 at = pixelsToPoint(window, designToSurfacePixels(design));
    std::vector<SDL_Event> events(2);
    // The field `which` stays 0, not SDL_TOUCH_MOUSEID, so WindowEvents takes the click for a real
    // mouse's and not for a finger's echo.
    for (SDL_Event& event : events) {
        event.button = SDL_MouseButtonEvent{};
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
    }
    // Set after the loop: `type` shares its bytes with the start of `button`, so clearing the
    // member wipes it.
    events[0].type = events[0].button.type = SDL_MOUSEBUTTONDOWN;
    events[0].button.state = SDL_PRESSED;
    events[1].type = events[1].button.type = SDL_MOUSEBUTTONUP;
    events[1].button.state = SDL_RELEASED;
    return events;
}

// Both halves are needed, since WindowEvents acts on the back key at its release and on the others
// at the press. `repeat` stays 0, as a repeated press would be ignored.
std::vector<SDL_Event> keyStroke(SDL_Keycode key, SDL_Window* window) {
    std::vector<SDL_Event> events(2);
    for (SDL_Event& event : events) {
        event.key = SDL_KeyboardEvent{};
        event.key.windowID = SDL_GetWindowID(window);
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    }
    events[0].type = events[0].key.type = SDL_KEYDOWN;
    events[0].key.state = SDL_PRESSED;
    events[1].type = events[1].key.type = SDL_KEYUP;
    events[1].key.state = SDL_RELEASED;
    return events;
}

// Only the event is made; the window itself is not minimised, restored or robbed of its focus.
std::vector<SDL_Event> windowEvent(Uint8 change, SDL_Window* window) {
    SDL_Event event{};
    event.type = event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = change;
    return {event};
}

std::vector<SDL_Event> windowChange(const ScriptedEvent& event, SDL_Window* window) {
    switch (event.change) {
    case WindowChange::FOCUS_LOST:
        return windowEvent(SDL_WINDOWEVENT_FOCUS_LOST, window);
    case WindowChange::MINIMISE:
        return windowEvent(SDL_WINDOWEVENT_MINIMIZED, window);
    case WindowChange::RESTORE:
        return windowEvent(SDL_WINDOWEVENT_RESTORED, window);
    case WindowChange::RESIZE:
        // A real resize: the window system's own events report it, as they would a player's.
        SDL_SetWindowSize(window, event.width, event.height);
        break;
    }
    return {};
}

} // namespace

std::vector<SDL_Event> windowEventsFor(const ScriptedEvent& event, SDL_Window* window) {
    if (event.kind == ScriptedEvent::Kind::TAP) {
        return click(event.position, window);
    }
    if (event.kind == ScriptedEvent::Kind::WINDOW) {
        return windowChange(event, window);
    }
    if (const std::optional<PlayerAction> action = scriptedKeyAction(event.key)) {
        // The order of the table decides: the first key listed for the action is the one struck.
        for (const WindowKey& key : WINDOW_KEYS) {
            if (key.action == *action) {
                return keyStroke(key.code, window);
            }
        }
    }
    // Reached when the key has no player action, or when no window key is listed for that action.
    eng::logWarning("input: %s is for headless runs only; skipped in a window",
                    describeScriptedEvent(event).c_str());
    return {};
}

} // namespace desktop
