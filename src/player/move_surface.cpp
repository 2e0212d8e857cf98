/*
 * Scales the turn by frame time: 0.4 degrees in 0.02 s.
 */
#include "player/move_surface.h"

#include "platform/core/object_moves.h"

HS_REGISTER(MoveSurface, hs::Component) {}

void MoveSurface::Update() { hs::TurnAboutOwnUp(object(), kTurnSpeed * time().deltaTime()); }
