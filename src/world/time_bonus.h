#pragma once
// The seconds that a checkpoint with BoostTime and a TriggerOff add to the level clock.
inline constexpr float kTimeBonusSeconds = 10;
