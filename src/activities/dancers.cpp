/*
 * Registers a marker component that exposes nothing to the scene.
 */
#include "activities/dancers.h"

HS_REGISTER(Dancers, hs::Component) {}
