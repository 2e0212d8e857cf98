#pragma once
// Ties a walking slider of the slider control scheme to the level's player
// character. The level scene holds a father for each of the shop's choices,
// so the slider controls on this object (PlayerControl, PlayerRotate) are
// aimed at the level controller's current player when the slider first
// shows; the other fathers are never touched.
//
// LetGo, bound to the forward/back slider's release, brings the slider back
// to its centre and stands the player still ("walk", "back" and "run" off).
// PlayerControl leaves the flags alone at the centre, so without it a player
// who had once moved the slider would walk on for good.
#include "platform/core/registry.h"

class PlayerSlider : public hs::Component {
    HS_COMPONENT(PlayerSlider)
public:
    void Start() override;
    void LetGo();
};
