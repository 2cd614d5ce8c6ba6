#include "platform/input.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/key_codes.hpp"
#include "platform/termination.hpp"
#include "platform/utf8_decode.hpp"

namespace platform {

namespace {

constexpr int kKeys = 256;
constexpr int kMouseButtons = 4;  // index 1..3
constexpr int kJoyButtons = 32;
constexpr int kJoyAxes = 5;  // X, Y, Z, R, U
constexpr int kCharQueue = 256;

struct Joystick {
    SDL_Joystick* device = nullptr;
    SDL_JoystickID id = -1;
    std::array<int, kJoyButtons> hits{};
    std::array<bool, kJoyAxes> trigger{};  // rests at -1, read from 0 to 1
};

struct InputState {
    std::array<bool, kKeys> down{};
    std::array<int, kKeys> hits{};
    std::array<bool, kKeys> side_down{};  // the sided modifiers, for the neutral codes
    // Pressed during the current PollSystem, and pressed and released in it:
    // a tap too quick for one frame, which the frame still sees held.
    std::array<bool, kKeys> pressed_in_poll{}, tapped{};
    std::array<int, kCharQueue> chars{};
    int char_start = 0, char_count = 0;
    int mouse_x = 0, mouse_y = 0, mouse_z = 0;  // as the frame sees the pointer
    // The pointer as the events leave it, and where the last button event of
    // a poll happened: the frames that see a press or a release see it where
    // it happened, not where the pointer went on to in the same poll.
    int pointer_x = 0, pointer_y = 0;
    int button_x = 0, button_y = 0;
    int button_frames = 0;
    std::array<bool, kMouseButtons> mouse_down{};
    std::array<int, kMouseButtons> mouse_hits{};
    std::array<bool, kMouseButtons> mouse_pressed_in_poll{}, mouse_tapped{};
    bool close_requested = false;
    Joystick joystick;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidKey(int code) {
    return code >= 0 && code < kKeys;
}

void PushChar(int code) {
    InputState& s = State();
    if (s.char_count == kCharQueue) return;
    s.chars[(s.char_start + s.char_count) % kCharQueue] = code;
    ++s.char_count;
}

void KeyChanged(int code, bool pressed) {
    InputState& s = State();
    if (!ValidKey(code) || code == 0) return;
    // A held key's repeats are not presses: counting them would make a held
    // Escape or pause key act again and again.
    const bool press = pressed && !s.down[code];
    const bool release = !pressed && s.down[code];
    s.down[code] = pressed;
    if (press) ++s.hits[code];
    if (press) s.pressed_in_poll[code] = true;
    if (release && s.pressed_in_poll[code]) s.tapped[code] = true;
    const int neutral = NeutralModifier(code);
    if (neutral == 0) return;
    s.side_down[code] = pressed;
    // The sided codes come in pairs from 160: Shift, Control, Alt.
    const int left = KEY_LSHIFT + 2 * (neutral - KEY_SHIFT);
    s.down[neutral] = s.side_down[left] || s.side_down[left + 1];
    if (press) ++s.hits[neutral];
    if (press) s.pressed_in_poll[neutral] = true;
    if (release && s.pressed_in_poll[neutral]) s.tapped[neutral] = true;
}

void MouseChanged(int index, bool pressed) {
    InputState& s = State();
    const bool release = !pressed && s.mouse_down[index];
    s.mouse_down[index] = pressed;
    if (pressed) {
        ++s.mouse_hits[index];
        s.mouse_pressed_in_poll[index] = true;
    }
    // A tap's press and its release are seen in two frames, both where it
    // happened.
    const bool tap = release && s.mouse_pressed_in_poll[index];
    if (tap) s.mouse_tapped[index] = true;
    s.button_frames = std::max(s.button_frames, tap ? 2 : 1);
}

// A window losing the focus never sees the keys go up.
void ReleaseEverything() {
    InputState& s = State();
    s.down.fill(false);
    s.side_down.fill(false);
    s.mouse_down.fill(false);
    s.tapped.fill(false);
    s.mouse_tapped.fill(false);
}

int MouseIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

void TypedText(const char* text) {
    const std::string_view utf8(text, std::strlen(text));
    for (std::size_t position = 0; position < utf8.size();)
        PushChar(int(detail::NextCodePoint(utf8, position)));
}

void CloseJoystick() {
    Joystick& joystick = State().joystick;
    if (joystick.device != nullptr) SDL_JoystickClose(joystick.device);
    joystick = Joystick{};
}

// Port 0 is the first joystick the system lists; an axis that reads its far
// negative end when opened is a trigger.
Joystick* Port(int port) {
    if (port != 0 || !SDL_WasInit(SDL_INIT_JOYSTICK)) return nullptr;
    Joystick& joystick = State().joystick;
    if (joystick.device != nullptr && SDL_JoystickGetAttached(joystick.device)) return &joystick;
    CloseJoystick();
    if (SDL_NumJoysticks() <= 0) return nullptr;
    joystick.device = SDL_JoystickOpen(0);
    if (joystick.device == nullptr) return nullptr;
    joystick.id = SDL_JoystickInstanceID(joystick.device);
    SDL_JoystickUpdate();
    for (int axis = 0; axis < kJoyAxes && axis < SDL_JoystickNumAxes(joystick.device); ++axis)
        joystick.trigger[axis] = SDL_JoystickGetAxis(joystick.device, axis) < -32000;
    return &joystick;
}

float Axis(int port, int axis) {
    Joystick* joystick = Port(port);
    if (joystick == nullptr || axis >= SDL_JoystickNumAxes(joystick->device)) return 0.0f;
    const float value = std::clamp(SDL_JoystickGetAxis(joystick->device, axis) / 32767.0f, -1.0f, 1.0f);
    return joystick->trigger[axis] ? (value + 1.0f) / 2.0f : value;
}

void HandleEvent(const SDL_Event& event) {
    InputState& s = State();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            KeyChanged(KeyCodeFor(event.key.keysym.scancode, event.key.keysym.sym),
                       event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            TypedText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            s.pointer_x = event.motion.x;
            s.pointer_y = event.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            s.pointer_x = s.button_x = event.button.x;
            s.pointer_y = s.button_y = event.button.y;
            if (const int index = MouseIndex(event.button.button))
                MouseChanged(index, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            s.mouse_z += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            break;
        case SDL_JOYBUTTONDOWN:
            Port(0);  // a press may come before anything asked for the joystick
            if (event.jbutton.which == s.joystick.id && event.jbutton.button < kJoyButtons)
                ++s.joystick.hits[event.jbutton.button];
            break;
        case SDL_JOYDEVICEREMOVED:
            if (event.jdevice.which == s.joystick.id) CloseJoystick();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) s.close_requested = true;
            break;
        case SDL_QUIT:
            s.close_requested = true;
            break;
        default:
            break;
    }
}

}  // namespace

void PollSystem() {
    EndIfTerminationRequested();
    // Last frame's taps have been seen held for that frame: now they are
    // released.
    InputState& s = State();
    s.pressed_in_poll.fill(false);
    s.tapped.fill(false);
    s.mouse_pressed_in_poll.fill(false);
    s.mouse_tapped.fill(false);
    if (!SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const bool at_button = s.button_frames > 0;
    if (at_button) --s.button_frames;
    s.mouse_x = at_button ? s.button_x : s.pointer_x;
    s.mouse_y = at_button ? s.button_y : s.pointer_y;
}

bool KeyDown(int code) {
    return ValidKey(code) && State().down[code];
}

bool KeyHeld(int code) {
    return ValidKey(code) && (State().down[code] || State().tapped[code]);
}

int KeyHit(int code) {
    if (!ValidKey(code)) return 0;
    return std::exchange(State().hits[code], 0);
}

int GetChar() {
    InputState& s = State();
    if (s.char_count == 0) return 0;
    const int code = s.chars[s.char_start];
    s.char_start = (s.char_start + 1) % kCharQueue;
    --s.char_count;
    return code;
}

void FlushKeys() {
    State().hits.fill(0);
    State().char_count = 0;
}

int MouseX() {
    return State().mouse_x;
}
int MouseY() {
    return State().mouse_y;
}
int MouseZ() {
    return State().mouse_z;
}

bool MouseDown(int button) {
    return button > 0 && button < kMouseButtons && State().mouse_down[button];
}

bool MouseHeld(int button) {
    return button > 0 && button < kMouseButtons &&
           (State().mouse_down[button] || State().mouse_tapped[button]);
}

int MouseHit(int button) {
    if (button <= 0 || button >= kMouseButtons) return 0;
    return std::exchange(State().mouse_hits[button], 0);
}

void FlushMouse() {
    State().mouse_hits.fill(0);
}

bool WindowCloseRequested() {
    return std::exchange(State().close_requested, false);
}

int JoyCount() {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 0;
    return std::max(SDL_NumJoysticks(), 0);
}

bool JoyDown(int button, int port) {
    Joystick* joystick = Port(port);
    return joystick != nullptr && button >= 0 && button < kJoyButtons &&
           SDL_JoystickGetButton(joystick->device, button) != 0;
}

int JoyHit(int button, int port) {
    if (Port(port) == nullptr || button < 0 || button >= kJoyButtons) return 0;
    return std::exchange(State().joystick.hits[button], 0);
}

float JoyX(int port) {
    return Axis(port, 0);
}
float JoyY(int port) {
    return Axis(port, 1);
}
float JoyZ(int port) {
    return Axis(port, 2);
}
float JoyR(int port) {
    return Axis(port, 3);
}
float JoyU(int port) {
    return Axis(port, 4);
}

float JoyHat(int port) {
    Joystick* joystick = Port(port);
    if (joystick == nullptr || SDL_JoystickNumHats(joystick->device) == 0) return -1.0f;
    switch (SDL_JoystickGetHat(joystick->device, 0)) {
        case SDL_HAT_UP:
            return 0.0f;
        case SDL_HAT_RIGHTUP:
            return 0.125f;
        case SDL_HAT_RIGHT:
            return 0.25f;
        case SDL_HAT_RIGHTDOWN:
            return 0.375f;
        case SDL_HAT_DOWN:
            return 0.5f;
        case SDL_HAT_LEFTDOWN:
            return 0.625f;
        case SDL_HAT_LEFT:
            return 0.75f;
        case SDL_HAT_LEFTUP:
            return 0.875f;
        default:
            return -1.0f;
    }
}

void FlushJoy(int port) {
    if (port == 0) State().joystick.hits.fill(0);
}

}  // namespace platform
