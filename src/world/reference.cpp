#include "world/reference.h"

HS_REGISTER(Reference, hs::Component) { c.field("GM", &Reference::GM); }
