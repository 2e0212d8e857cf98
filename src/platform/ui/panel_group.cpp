/*
 * Decides whether input reaches an object by walking from it up to the root: one enabled group
 * with either switch off refuses, whatever the groups nearer the object say.
 */
#include "platform/ui/panel_group.h"

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(PanelGroup, Component) {
    c.field("alpha", &PanelGroup::alpha);
    c.field("interactable", &PanelGroup::interactable);
    c.field("blocksRaycasts", &PanelGroup::blocksRaycasts);
}

bool PanelGroup::AcceptsInput(const Object& o) {
    for (const Object* at = &o; at; at = at->parent())
        for (auto& c : at->components())
            if (auto* group = dynamic_cast<const PanelGroup*>(c.get());
                group && group->enabled() && !(group->interactable && group->blocksRaycasts))
                return false;
    // Reached also when there is no group at all; alpha plays no part.
    return true;
}

}  // namespace hs
