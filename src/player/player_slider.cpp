/*
 * Start gives the level's player to whichever slider controls sit on this object, and LetGo later
 * reaches that player through PlayerControl. A turning slider with only PlayerRotate is fine for
 * Start, but LetGo needs PlayerControl and a Slider here.
 */
#include "player/player_slider.h"

#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/require.h"
#include "platform/core/scene_access.h"
#include "platform/ui/slider.h"
#include "player/player_control.h"
#include "player/player_rotate.h"

HS_REGISTER(PlayerSlider, hs::Component) { c.op("LetGo", &PlayerSlider::LetGo); }

namespace {
constexpr float kCentre = 0.5f;  // where a walking slider rests
}

void PlayerSlider::Start() {
    GameManager* gm = GameManager::Find(engine().world());
    if (!gm)
        throw hs::MissingReference(object().Path() + ": no level controller to name the player");
    hs::Object* player = gm->CurrentPlayer();
    if (auto* control = GetComponent<PlayerControl>()) control->CurrentPlayer = player;
    if (auto* rotate = GetComponent<PlayerRotate>()) rotate->CurrentPlayer = player;
}

void PlayerSlider::LetGo() {
    // Centred before the flags are cleared: off centre, PlayerControl's next LateUpdate would set
    // them again.
    hs::Require<hs::Slider>(object()).SetValue(kCentre);
    hs::Object& player = *hs::Require<PlayerControl>(object()).CurrentPlayer;
    hs::Animator& legs = hs::AnimatorOf(player);
    // Set by name, since PlayerControl keeps its cached ids private.
    for (const char* flag : {"walk", "back", "run"}) legs.SetBool(flag, false);
}
