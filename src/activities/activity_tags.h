#pragma once
// The tags by which the activities tell bodies apart (beside the shared ones,
// platform/core/tags.h).
namespace tags {
inline constexpr const char* kFootBall = "FootBall";  // the match ball
inline constexpr const char* kGoal = "Goal";          // the goal mouth
inline constexpr const char* kDefended = "Defended";  // the keeper's body
inline constexpr const char* kDogWalk = "DogWalk";    // the waypoints of the dog's walk
}  // namespace tags
