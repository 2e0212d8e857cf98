#pragma once
// The tags that the world's trigger volumes tell bodies apart by.
namespace tags {
inline constexpr const char* kPlayer = "Player";  // the player on foot, and the player's car
inline constexpr const char* kOtherPlayers = "OtherPlayers";  // the other characters walking about
inline constexpr const char* kTeachers = "Teachers";          // the school's teachers
inline constexpr const char* kTCam = "TCam";  // bodies that open outside doors for 2 s
}  // namespace tags
