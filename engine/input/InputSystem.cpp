/*
 * Turns raw device snapshots into the state that game code queries during a frame. SampleInput
 * polls the back end into snapshot_, then derives key edges, pad edges, touches, axis values and
 * typed text from it, in that order. The queries are const and read these results, so answers stay
 * the same until the next sample. Named axes live in two parallel vectors, axes_ and axisStates_,
 * with axisIndex_ mapping a name to positions in both. Cursor and text-input settings are
 * remembered here as well as forwarded, so a newly installed back end can be given them.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace bw {

namespace {

// Makes no range check: bitset::set throws on an index past the end, so pass codes known to be
// valid.
constexpr size_t Index(KeyCode key) { return static_cast<size_t>(ToIndex(key)); }

// Gravity and sensitivity are rates per second, so at 3 a held key takes about a third of a second
// to go from 0 to 1, and the same to fall back. With snap on, reversing direction starts again
// from 0.
InputAxis KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
    InputAxis a;
    a.name = std::move(name);
    a.negativeButton = negative;
    a.positiveButton = positive;
    a.altNegativeButton = altNegative;
    a.altPositiveButton = altPositive;
    a.gravity = 3.0f;
    a.sensitivity = 3.0f;
    a.dead = 0.001f;
    a.snap = true;
    return a;
}

InputAxis ButtonAxis(std::string name, KeyCode positive, KeyCode altPositive = KeyCode::None) {
    InputAxis a;
    a.name = std::move(name);
    a.positiveButton = positive;
    a.altPositiveButton = altPositive;
    return a;
}

// The 0.1 scale applies to the motion of one frame, so a delta of 20 reads as 2.0. Evaluate does
// not multiply mouse motion by the frame time, as the delta already covers the whole frame.
InputAxis MouseAxis(std::string name, int which) {
    InputAxis a;
    a.name = std::move(name);
    a.type = AxisType::MouseMovement;
    a.axis = which;
    a.sensitivity = 0.1f;
    a.gravity = 0.0f;
    a.dead = 0.0f;
    return a;
}

InputAxis StickAxis(std::string name, GamepadAxis which) {
    InputAxis a;
    a.name = std::move(name);
    a.type = AxisType::JoystickAxis;
    a.axis = static_cast<int>(which);
    a.dead = 0.19f;
    a.sensitivity = 1.0f;
    a.gravity = 0.0f;
    return a;
}

// Names a pad button by its JoystickButton key. UpdateKeys sets those key bits from the pads, so
// an axis entry can use a pad button exactly like a keyboard key.
KeyCode PadKey(GamepadButton b) { return JoystickButtonKey(static_cast<int>(b)); }

}  // namespace

// A null back end is replaced by a scripted one, so backend_ can be used without null checks from
// here on.
InputSystem::InputSystem(std::unique_ptr<InputBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<ScriptedInput>()) {
    SetAxes(DefaultAxes());
    PushDeviceSettings();
}

InputSystem::~InputSystem() = default;

// The service belongs to the current world, so fetch it again after a world change instead of
// keeping the reference.
InputSystem& InputSystem::Get() {
    World& world = World::Current();
    auto* s = world.GetSystem<InputSystem>();
    if (!s) s = world.AddSystem<InputSystem>();
    return *s;
}

// A null argument leaves the current back end in place and returns it. Otherwise the old back end
// is destroyed here, and references obtained from backend() or UseScripted() to it dangle.
InputBackend& InputSystem::Install(std::unique_ptr<InputBackend> backend) {
    InputSystem& s = Get();
    if (backend) {
        s.backend_ = std::move(backend);
        s.PushDeviceSettings();
    }
    return *s.backend_;
}

ScriptedInput& InputSystem::UseScripted() {
    InputSystem& s = Get();
    if (auto* scripted = dynamic_cast<ScriptedInput*>(s.backend_.get())) return *scripted;
    // The cast holds because Install returns the object just passed in, which is not null.
    return static_cast<ScriptedInput&>(Install(std::make_unique<ScriptedInput>()));
}

// Several entries may share a name: Axis and AxisRaw take the strongest of them, and the Button
// queries accept a match in any one. That is how keys, stick and d-pad all feed "Horizontal".
std::vector<InputAxis> InputSystem::DefaultAxes() {
    std::vector<InputAxis> axes;
    axes.push_back(KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
    axes.push_back(KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
    axes.push_back(StickAxis("Horizontal", GamepadAxis::LeftX));
    axes.push_back(StickAxis("Vertical", GamepadAxis::LeftY));
    // The d-pad steps menus like the arrow keys, without the keys' ramp.
    axes.push_back(KeyAxis("Horizontal", PadKey(GamepadButton::DPadLeft), PadKey(GamepadButton::DPadRight),
                           KeyCode::None, KeyCode::None));
    // At 1000 units per second, a 0.016 s frame allows a step of 16, far more than the full range
    // of 1, so the value reaches its target in one frame.
    axes.back().gravity = axes.back().sensitivity = 1000.0f;
    axes.push_back(KeyAxis("Vertical", PadKey(GamepadButton::DPadDown), PadKey(GamepadButton::DPadUp), KeyCode::None,
                           KeyCode::None));
    axes.back().gravity = axes.back().sensitivity = 1000.0f;
    axes.push_back(MouseAxis("Mouse X", 0));
    axes.push_back(MouseAxis("Mouse Y", 1));
    axes.push_back(MouseAxis("Mouse ScrollWheel", 2));
    axes.push_back(ButtonAxis("Fire1", KeyCode::LeftControl, KeyCode::Mouse0));
    axes.push_back(ButtonAxis("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1));
    axes.push_back(ButtonAxis("Fire3", KeyCode::LeftShift, KeyCode::Mouse2));
    axes.push_back(ButtonAxis("Jump", KeyCode::Space));
    axes.push_back(ButtonAxis("Submit", KeyCode::Return, PadKey(GamepadButton::South)));
    // An entry holds two positive keys at most, so the third key for "Submit" needs an entry of
    // its own.
    axes.push_back(ButtonAxis("Submit", KeyCode::KeypadEnter));
    axes.push_back(ButtonAxis("Cancel", KeyCode::Escape, PadKey(GamepadButton::East)));
    return axes;
}

// Replacing the table also drops all smoothing, since the old states belong to entries that may no
// longer exist at those positions.
void InputSystem::SetAxes(std::vector<InputAxis> axes) {
    axes_ = std::move(axes);
    axisStates_.assign(axes_.size(), AxisState{});
    RebuildIndex();
}

// The state is appended together with the axis to keep both vectors the same length. Existing axes
// keep their current smoothed values.
void InputSystem::AddAxis(InputAxis axis) {
    axes_.push_back(std::move(axis));
    axisStates_.emplace_back();
    RebuildIndex();
}

// Clears the raw values too. A key that is still held starts its ramp again from 0 at the next
// sample.
void InputSystem::ResetInputAxes() {
    for (auto& s : axisStates_) s = AxisState{};
}

// Must run after every change to axes_, because the index stores positions. Clearing the reported
// names lets a name that is still unknown log once more against the new table.
void InputSystem::RebuildIndex() {
    axisIndex_.clear();
    for (size_t i = 0; i < axes_.size(); ++i) axisIndex_[axes_[i].name].push_back(i);
    reportedUnknownAxes_.clear();
}

// Sends all three remembered settings without comparing, since a new back end has not been told
// about any of them.
void InputSystem::PushDeviceSettings() {
    backend_->SetCursorVisible(cursorVisible_);
    backend_->SetCursorLockState(cursorLock_);
    backend_->SetTextInputActive(textInputActive_);
}

// ---------------------------------------------------------------- sampling

void InputSystem::SampleInput() {
    // Saved before Poll overwrites snapshot_. Keying by pad id instead of index keeps each pad
    // matched to its own history when another pad disconnects and the list shifts.
    padHeldBefore_.clear();
    for (const auto& pad : snapshot_.gamepads) padHeldBefore_[pad.id] = pad.buttons.held;
    backend_->Poll(snapshot_);
    UpdateKeys();
    UpdateGamepadEdges();
    UpdateTouches();
    // Needs UpdateKeys to have run, because Evaluate reads this frame's key bits through Key and
    // KeyDown. Unscaled time keeps the ramps independent of the game's time scale.
    UpdateAxes(Time::unscaledDeltaTime());
    inputString_.clear();
    for (const auto& e : snapshot_.textEvents) inputString_ += e.text;
}

// Combines two sources of edges: the difference between two samples, and the presses and releases
// the back end recorded in between. A key tapped between samples shows no difference in held_, yet
// its recorded edges set both down_ and up_.
void InputSystem::UpdateKeys() {
    const Bits before = held_;
    // Starting afresh from the keyboard bits means a JoystickButton key stays held only while some
    // connected pad holds it. If that pad disconnects, the bit drops out and reads as released.
    held_ = snapshot_.keys.held;
    Bits pressed = snapshot_.keys.pressed;
    Bits released = snapshot_.keys.released;
    // A gamepad button counts as its JoystickButton key when any pad presses it.
    for (const auto& pad : snapshot_.gamepads) {
        for (int b = 0; b < kGamepadButtonCount; ++b) {
            const auto bi = static_cast<size_t>(b);
            const size_t key = Index(JoystickButtonKey(b));
            if (pad.buttons.held.test(bi)) held_.set(key);
            if (pad.buttons.pressed.test(bi)) pressed.set(key);
            if (pad.buttons.released.test(bi)) released.set(key);
        }
    }
    down_ = (held_ & ~before) | pressed;
    up_ = (~held_ & before) | released;
}

void InputSystem::UpdateGamepadEdges() {
    const size_t count = snapshot_.gamepads.size();
    padDown_.assign(count, {});
    padUp_.assign(count, {});
    for (size_t i = 0; i < count; ++i) {
        const auto& pad = snapshot_.gamepads[i];
        const auto it = padHeldBefore_.find(pad.id);
        // A pad not seen in the previous sample has no history, so buttons it already holds count
        // as pressed this frame.
        const auto before = it == padHeldBefore_.end() ? decltype(pad.buttons.held){} : it->second;
        padDown_[i] = (pad.buttons.held & ~before) | pad.buttons.pressed;
        padUp_[i] = (~pad.buttons.held & before) | pad.buttons.released;
    }
}

// Compares each finger with what fingers_ remembers from the last sample to choose its phase.
// Fingers now down come first in touches_, followed by those lifted since.
void InputSystem::UpdateTouches() {
    const float now = Time::unscaledTime();
    touches_.clear();
    // Built separately so that fingers no longer down are forgotten, and an id that returns later
    // starts with Began again.
    std::map<int, FingerMemory> next;
    for (const TouchPoint& p : snapshot_.touches) {
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        t.pressure = p.pressure;
        const auto it = fingers_.find(p.fingerId);
        FingerMemory memory{p.position, now};
        if (it == fingers_.end()) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = p.position - it->second.position;
            t.deltaTime = now - it->second.changedAt;
            const bool moved = t.deltaPosition != Vector2::zero;
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
            // A still finger keeps the time of its last change, so deltaTime grows while it rests.
            // Down at 1.0 s, still at 1.1 and moved at 1.2, it reports 0.1 and then 0.2.
            if (!moved) memory.changedAt = it->second.changedAt;
        }
        next[p.fingerId] = memory;
        touches_.push_back(t);
    }
    for (const TouchPoint& p : snapshot_.liftedTouches) {
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        t.pressure = 0.0f;
        t.phase = TouchPhase::Ended;
        // A finger that went down and up between two samples has no memory, so it yields a lone
        // Ended touch without a computed delta.
        if (const auto it = fingers_.find(p.fingerId); it != fingers_.end()) {
            t.deltaPosition = p.position - it->second.position;
            t.deltaTime = now - it->second.changedAt;
        }
        touches_.push_back(t);
    }
    // Done last because both loops above still read the previous positions.
    fingers_ = std::move(next);
}

// ---------------------------------------------------------------- named axes

void InputSystem::UpdateAxes(float dt) {
    for (size_t i = 0; i < axes_.size(); ++i) axisStates_[i] = Evaluate(axes_[i], axisStates_[i], dt);
}

// Works out an axis entry's next state without changing any member. Key axes ramp from the
// previous value, while mouse and stick axes are computed afresh from the snapshot, with inversion
// already applied.
InputSystem::AxisState InputSystem::Evaluate(const InputAxis& a, const AxisState& previous, float dt) const {
    AxisState s = previous;
    const float sign = a.invert ? -1.0f : 1.0f;
    switch (a.type) {
        case AxisType::KeyOrMouseButton: {
            const bool positive = Key(a.positiveButton) || Key(a.altPositiveButton);
            const bool negative = Key(a.negativeButton) || Key(a.altNegativeButton);
            // Opposite keys held together cancel to 0, so the value then falls back at the gravity
            // rate.
            const float target = static_cast<float>(positive) - static_cast<float>(negative);
            // Raw and smoothed are kept un-inverted; inversion applies when read.
            float value = previous.value;
            if (target != 0.0f) {
                // With a value of 0.6 and a target of -1 the product is negative, so the value
                // drops to 0 and, at sensitivity 3 and a 0.1 s frame, ends this frame at -0.3.
                // Without snap it would be 0.3.
                if (a.snap && value * target < 0.0f) value = 0.0f;
                value = Mathf::MoveTowards(value, target, a.sensitivity * dt);
            } else {
                value = Mathf::MoveTowards(value, 0.0f, a.gravity * dt);
            }
            s.value = value;
            s.raw = target;
            // A tap pressed and let go between two frames still counts for the frame that saw it, so
            // menus driven by the raw value do not lose it.
            if (target == 0.0f) {
                // Only the raw value gets the tap. The smoothed value has already moved towards 0
                // above.
                const bool tappedPositive = KeyDown(a.positiveButton) || KeyDown(a.altPositiveButton);
                const bool tappedNegative = KeyDown(a.negativeButton) || KeyDown(a.altNegativeButton);
                s.raw = static_cast<float>(tappedPositive) - static_cast<float>(tappedNegative);
            }
            return s;
        }
        case AxisType::MouseMovement: {
            float amount = 0.0f;
            if (a.axis == 0)
                amount = snapshot_.mouseDelta.x;
            else if (a.axis == 1)
                amount = snapshot_.mouseDelta.y;
            else
                amount = snapshot_.scrollDelta.y;
            s.value = s.raw = amount * a.sensitivity * sign;
            return s;
        }
        case AxisType::JoystickAxis: {
            float strongest = 0.0f;
            for (size_t i = 0; i < snapshot_.gamepads.size(); ++i) {
                // A joyNum of 0 accepts every pad, and other values count from 1, so 2 selects the
                // pad at index 1.
                if (a.joyNum != 0 && static_cast<int>(i) != a.joyNum - 1) continue;
                if (a.axis < 0 || a.axis >= kGamepadAxisCount) break;
                const float v = snapshot_.gamepads[i].axes[static_cast<size_t>(a.axis)];
                if (std::fabs(v) > std::fabs(strongest)) strongest = v;
            }
            // Stick dead zones are applied here, before scaling. Key axes get theirs in Axis when
            // read, so that small steps of a ramp are not lost from the stored state.
            if (std::fabs(strongest) < a.dead) strongest = 0.0f;
            s.value = s.raw = strongest * a.sensitivity * sign;
            return s;
        }
    }
    return s;
}

// The returned pointer refers into axisIndex_ and is valid until the next RebuildIndex.
// Remembering reported names stops a query made every frame from flooding the log.
const std::vector<size_t>* InputSystem::Entries(std::string_view name) const {
    const auto it = axisIndex_.find(name);
    if (it != axisIndex_.end()) return &it->second;
    if (reportedUnknownAxes_.insert(std::string(name)).second) {
        Debug::LogErrorf("Input Axis {} is not setup.", name);
    }
    return nullptr;
}

// Returns the value furthest from 0 among the entries with this name, not their sum: 0.4 from keys
// and -0.7 from a stick give -0.7. On a tie the earlier entry wins.
float InputSystem::Axis(std::string_view name) const {
    const auto* entries = Entries(name);
    if (!entries) return 0.0f;
    float best = 0.0f;
    for (size_t i : *entries) {
        const InputAxis& a = axes_[i];
        float v = axisStates_[i].value;
        if (a.type == AxisType::KeyOrMouseButton) {
            if (std::fabs(v) < a.dead) v = 0.0f;
            if (a.invert) v = -v;
        }
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Skips the ramp and the key dead zone, but stick values still have the dead zone and scaling that
// Evaluate applied.
float InputSystem::AxisRaw(std::string_view name) const {
    const auto* entries = Entries(name);
    if (!entries) return 0.0f;
    float best = 0.0f;
    for (size_t i : *entries) {
        const InputAxis& a = axes_[i];
        float v = axisStates_[i].raw;
        if (a.type == AxisType::KeyOrMouseButton && a.invert) v = -v;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Looks at the positive buttons alone, so the negative keys of an axis such as "Horizontal" do not
// make it read as held.
bool InputSystem::Button(std::string_view name) const {
    const auto* entries = Entries(name);
    if (!entries) return false;
    for (size_t i : *entries) {
        if (Key(axes_[i].positiveButton) || Key(axes_[i].altPositiveButton)) return true;
    }
    return false;
}

// Each key counts by itself: pressing KeypadEnter while Return is held reports "Submit" as pressed
// again.
bool InputSystem::ButtonDown(std::string_view name) const {
    const auto* entries = Entries(name);
    if (!entries) return false;
    for (size_t i : *entries) {
        if (KeyDown(axes_[i].positiveButton) || KeyDown(axes_[i].altPositiveButton)) return true;
    }
    return false;
}

// True as soon as one bound key is released, even if another key of the same name is still held.
bool InputSystem::ButtonUp(std::string_view name) const {
    const auto* entries = Entries(name);
    if (!entries) return false;
    for (size_t i : *entries) {
        if (KeyUp(axes_[i].positiveButton) || KeyUp(axes_[i].altPositiveButton)) return true;
    }
    return false;
}

// The validity check must come first, because bitset::test throws on an index out of range.
bool InputSystem::Test(const Bits& bits, KeyCode key) {
    const int code = ToIndex(key);
    return IsValidKeyCode(code) && bits.test(static_cast<size_t>(code));
}

// ---------------------------------------------------------------- gamepads and device settings

const GamepadSnapshot* InputSystem::Gamepad(int index) const {
    if (index < 0 || index >= gamepadCount()) return nullptr;
    return &snapshot_.gamepads[static_cast<size_t>(index)];
}

bool InputSystem::GamepadButtonHeld(int index, GamepadButton button) const {
    const auto* pad = Gamepad(index);
    // A negative enum value turns into a huge number in this cast, so the single upper-bound test
    // below rejects it too.
    const auto b = static_cast<size_t>(button);
    return pad && b < static_cast<size_t>(kGamepadButtonCount) && pad->buttons.held.test(b);
}

bool InputSystem::GamepadButtonDown(int index, GamepadButton button) const {
    const auto b = static_cast<size_t>(button);
    return Gamepad(index) && b < static_cast<size_t>(kGamepadButtonCount) &&
           static_cast<size_t>(index) < padDown_.size() && padDown_[static_cast<size_t>(index)].test(b);
}

bool InputSystem::GamepadButtonUp(int index, GamepadButton button) const {
    const auto b = static_cast<size_t>(button);
    return Gamepad(index) && b < static_cast<size_t>(kGamepadButtonCount) &&
           static_cast<size_t>(index) < padUp_.size() && padUp_[static_cast<size_t>(index)].test(b);
}

float InputSystem::GamepadAxisValue(int index, GamepadAxis axis) const {
    const auto* pad = Gamepad(index);
    const int a = static_cast<int>(axis);
    if (!pad || a < 0 || a >= kGamepadAxisCount) return 0.0f;
    return pad->axes[static_cast<size_t>(a)];
}

bool InputSystem::Rumble(int index, float lowFrequency, float highFrequency, float seconds) {
    if (!Gamepad(index)) return false;  // no pad there: nothing to shake, nothing to report
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // durations.
    if (!(seconds > 0.0f)) return false;
    backend_->Rumble(index, Mathf::Clamp01(lowFrequency), Mathf::Clamp01(highFrequency), seconds);
    return true;
}

void InputSystem::SetCursorVisible(bool value) {
    cursorVisible_ = value;
    backend_->SetCursorVisible(value);
}

void InputSystem::SetCursorLockState(CursorLockMode mode) {
    cursorLock_ = mode;
    backend_->SetCursorLockState(mode);
}

// Unlike the cursor setters, this forwards changes only, so repeated calls with the same value do
// not reach the back end.
void InputSystem::SetTextInputActive(bool active) {
    if (textInputActive_ == active) return;
    textInputActive_ = active;
    backend_->SetTextInputActive(active);
}

}  // namespace bw
