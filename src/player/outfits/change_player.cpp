/*
 * Changes the father's outfit in two stages: the trigger starts the eye blink and a delayed call,
 * and that call makes the change while the object still exists to receive it.
 */
#include "player/outfits/change_player.h"

#include "level/game_manager.h"
#include "platform/core/require.h"
#include "platform/core/world.h"
#include "player/outfits/texturing.h"

HS_REGISTER(ChangePlayer, hs::Component) {
    c.field("ChangeMe", &ChangePlayer::ChangeMe);
    c.field("GM", &ChangePlayer::GM);
    c.field("Next", &ChangePlayer::Next);
    c.op("fun", &ChangePlayer::fun);
}

static constexpr int32_t kWorkOutfit = 1;

void ChangePlayer::Start() { GM = GameManager::Find(object().world()); }

void ChangePlayer::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != "Player") return;
    GM->EyeBlinkCutScene("Getting Ready for Work...", 2);
    Invoke(&ChangePlayer::fun, 2);
}

void ChangePlayer::fun() {
    // Texturing is looked up on the level controller's object, not on this one.
    hs::Require<Texturing>(GM->object()).FatherTextureChange(kWorkOutfit);
    Next->SetActive(true);
    object().world().Destroy(&object());
}
