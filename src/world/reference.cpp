/*
 * Registers the component with its one field and no operations.
 */
#include "world/reference.h"

#include "level/game_manager.h"

HS_REGISTER(Reference, hs::Component) { c.field("GM", &Reference::GM); }
