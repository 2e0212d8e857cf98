/*
 * Picks the one light and the one set of surroundings that count for a frame, and registers both
 * component types with their named fields. Switching either component on draws a number from one
 * shared counter, and within its type the enabled component with the highest number wins. Whatever
 * is missing keeps its defaults, separately for light and surroundings.
 */
#include "platform/render/lighting.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace hs {

HS_REGISTER(DirectionalLight, Component) {
    c.field("color", &DirectionalLight::color);
    c.field("intensity", &DirectionalLight::intensity);
}

HS_REGISTER(RenderEnvironment, Component) {
    c.field("skyTop", &RenderEnvironment::skyTop);
    c.field("skyHorizon", &RenderEnvironment::skyHorizon);
    c.field("ground", &RenderEnvironment::ground);
    c.field("ambient", &RenderEnvironment::ambient);
    c.field("fogColor", &RenderEnvironment::fogColor);
    c.field("fogStart", &RenderEnvironment::fogStart);
    c.field("fogEnd", &RenderEnvironment::fogEnd);
}

void SwitchedOnOrder::Stamp() {
    static uint64_t last = 0;
    // Counting before storing makes the first stamp 1, so 0 means never switched on.
    switchedOn_ = ++last;
}

Lighting Lighting::Of(const World& world) {
    Lighting l;
    const DirectionalLight* sun = nullptr;
    world.ForEachComponent<DirectionalLight>(
        /*includeInactive=*/false, [&](const DirectionalLight& d) {
            if (d.enabled() && (!sun || d.switchedOn() > sun->switchedOn())) sun = &d;
        });
    if (sun) {
        l.direction = sun->object().forward();
        l.color = sun->color;
        l.intensity = sun->intensity;
    }
    const RenderEnvironment* env = nullptr;
    world.ForEachComponent<RenderEnvironment>(
        /*includeInactive=*/false, [&](const RenderEnvironment& e) {
            if (e.enabled() && (!env || e.switchedOn() > env->switchedOn())) env = &e;
        });
    // Copies only the Environment part, not the component around it.
    if (env) l.environment = *env;
    return l;
}

}  // namespace hs
