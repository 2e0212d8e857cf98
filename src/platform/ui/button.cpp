#include "platform/ui/button.h"

#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/panel_group.h"

namespace hs {

HS_REGISTER(Button, Component) {
    c.field("onClick", &Button::onClick);
    c.field("interactable", &Button::interactable);
    c.field("back", &Button::back);
    c.field("focusFirst", &Button::focusFirst);
    c.op("Click", &Button::Click);
}

void Button::Click() {
    // A copy: a binding may rewrite this button's list while it runs.
    const std::vector<Binding> bindings = onClick;
    for (const Binding& b : bindings) b.Invoke();
}

bool Button::CanBePressed() const {
    return isActiveAndEnabled() && interactable && PanelGroup::AcceptsInput(object());
}

}  // namespace hs
