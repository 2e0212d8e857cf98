/*
 * Tells whether at least one cover is active in the hierarchy; unset covers are skipped, and an
 * empty list covers nothing.
 */
#include "platform/ui/hidden_under.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(HiddenUnder, Component) { c.field("covers", &HiddenUnder::covers); }

bool HiddenUnder::Covered() const {
    return std::ranges::any_of(
        covers, [](const Ref<Object>& cover) { return cover && cover->activeInHierarchy(); });
}

}  // namespace hs
