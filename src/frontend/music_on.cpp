#include "frontend/music_on.h"

#include "platform/core/world.h"
#include "platform/core/class_wide.h"

HS_CLASS_WIDE(MusicOn, instance);
HS_REGISTER(MusicOn, hs::Component) {}

void MusicOn::Awake() {
    if (instance && instance.get() != this) {
        object().world().Destroy(&object());
        return;
    }
    instance = this;
    object().persistent = true;
}
