#pragma once
// Braking the car at the stops of the school run and the car chores: the
// physics drag is raised to hold the car and set back to let it roll.
namespace hs {
class Object;
}

inline constexpr float kStopDrag = 5;         // a school-run stop holds the car
inline constexpr float kCarTaskDrag = 6;      // a kitchen task done from the car
inline constexpr float kRollingDrag = 0.05f;  // released

// Sets the drag of the physics body on `body`.
void SetDrag(const hs::Object& body, float drag);
