#pragma once
// Input state read by the game: named axes, named buttons and keys, each with
// down / held / up for the current frame. Devices (keyboard, gamepad, touch
// controls, scripts) write the wanted state at any time; BeginFrame turns the
// changes since the last frame into this frame's edges, so a press and a
// release between two frames still show as one down and one up.
//
// Names are resolved once to ids (Input::AxisId and friends); per-frame code
// keeps the id instead of looking names up every frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

class Input {
public:
    using Id = uint32_t;

    Id Axis(std::string_view name);    // "Horizontal", "Vertical", "Mouse X", ...
    Id Button(std::string_view name);  // "Jump", "Sprint", "Fire1", ...
    Id Key(std::string_view name);     // "Escape", "W", "LeftShift", ...
    static constexpr std::string_view kBackKey = "Escape";

    float GetAxis(Id axis) const { return axis < axes_.size() ? axes_[axis].value : 0.0f; }
    bool GetButton(Id b) const { return State(buttons_, b).held; }
    bool GetButtonDown(Id b) const { return State(buttons_, b).down; }
    bool GetButtonUp(Id b) const { return State(buttons_, b).up; }
    bool GetKey(Id k) const { return State(keys_, k).held; }
    bool GetKeyDown(Id k) const { return State(keys_, k).down; }
    bool GetKeyUp(Id k) const { return State(keys_, k).up; }
    // Convenience for code that runs rarely (tools, tests).
    float GetAxis(std::string_view name) { return GetAxis(Axis(name)); }
    bool GetKeyDown(std::string_view name) { return GetKeyDown(Key(name)); }

    // Writers: the wanted state, taking effect at the next BeginFrame.
    void SetAxis(Id axis, float value);
    void SetButton(Id b, bool held);
    void SetKey(Id k, bool held);
    void ReleaseAll();
    // A new scene opens: what is held now acts in it only once it has been
    // released and pressed again (a held back key must not walk through
    // screens). Called by the engine after each scene change.
    void IgnoreHeld();

    // Step 3 of the frame.
    void BeginFrame();

    const std::vector<std::string>& AxisNames() const { return axisNames_; }

private:
    struct AxisState {
        float value = 0, wanted = 0;
    };
    struct Digital {
        bool held = false, down = false, up = false;
        bool wanted = false, pressedSince = false, releasedSince = false;
        bool stale = false;  // held since before the scene opened
    };
    static const Digital& State(const std::vector<Digital>& v, Id i) {
        static const Digital none;
        return i < v.size() ? v[i] : none;
    }
    static Id Intern(std::vector<std::string>& names, std::string_view name);
    static void Want(std::vector<Digital>& v, Id i, bool held);

    std::vector<std::string> axisNames_, buttonNames_, keyNames_;
    std::vector<AxisState> axes_;
    std::vector<Digital> buttons_, keys_;
};

}  // namespace hs
