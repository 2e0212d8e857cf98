/*
 * Connects a loss of focus to the level's own pause menu, and does nothing where pausing makes no
 * sense.
 */
#include "level/focus_pause.h"

#include "frontend/settings.h"
#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs {

Component* PauseOnFocusLoss(const Settings& s, Engine& engine) {
    // A scale of 0 means the game is already held, for instance by the information pop-up.
    if (!s.pauseOnFocusLoss || engine.time().timeScale() == 0) return nullptr;
    GameManager* level = GameManager::Find(engine.world());
    if (!level) return nullptr;
    try {
        // An unset panel reference is logged here instead of reaching the caller as an exception.
        level->PauseMenu();
    } catch (const MissingReference& e) {
        LogLine("The pause panel cannot open: {}", e.what());
        return nullptr;
    }
    return level;
}

}  // namespace hs
