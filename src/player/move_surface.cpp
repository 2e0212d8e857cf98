#include "player/move_surface.h"

#include "player/rig_moves.h"

HS_REGISTER(MoveSurface, hs::Component) {}

void MoveSurface::Update() { rig::TurnAboutOwnUp(object(), kTurnSpeed * time().deltaTime()); }
