/*
 * Writes the number of the level after the given one and compares it with the highest open level.
 */
#include "frontend/cl_progress.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs_store.h"

HS_REGISTER(CLProgress, hs::Component) {}

void CLProgress::UpdateLevel(const std::string& key, int32_t currentLevel) {
    hs::PrefsStore& prefs = engine().prefs();
    prefs.SetInt(key, currentLevel + 1);
    int32_t stored = prefs.GetInt(key);
    // Replaying level 2 with 7 saved gives 3, which leaves the 7 alone.
    if (stored > prefs.GetInt("SavedLevel")) {
        prefs.SetInt("SavedLevel", stored);
        hs::LogLine("Proceed to Level {}", stored);
    }
}
