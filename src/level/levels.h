#pragma once
// The game's twenty levels, 0 to 19. The scene keeps several lists with one
// entry for each level; the loader refuses a scene whose list is not as long.
inline constexpr int kLevelCount = 20;
