/*
 * Passes its theme to the music player on the first Update after each activation.
 */
#include "frontend/music_cue.h"

#include "frontend/music_on.h"

HS_REGISTER(MusicCue, hs::Component) {
    c.field("music", &MusicCue::music);
    c.field("loop", &MusicCue::loop);
}

void MusicCue::Update() {
    if (!due_) return;
    // Cleared before the player is looked for, so a cue without one is dropped, not retried.
    due_ = false;
    if (MusicOn* player = MusicOn::Instance(); player && music) player->Play(music, loop);
}
