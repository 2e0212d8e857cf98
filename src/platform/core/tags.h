#pragma once
// The tags that trigger volumes tell bodies apart by. The game's folders add
// their own to the same namespace (activities/activity_tags.h).
namespace tags {
inline constexpr const char* kPlayer = "Player";  // the player on foot, and the player's car
inline constexpr const char* kOtherPlayers = "OtherPlayers";  // the other characters walking about
inline constexpr const char* kTeachers = "Teachers";          // the school's teachers
inline constexpr const char* kTCam = "TCam";  // bodies that open outside doors for 2 s
}  // namespace tags
