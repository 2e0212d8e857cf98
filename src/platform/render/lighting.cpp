#include "platform/render/lighting.h"

#include "platform/core/object.h"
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

Lighting Lighting::Of(const World& world) {
    Lighting l;
    world.ForEachObject([&](Object& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* sun = o.GetComponent<DirectionalLight>(); sun && sun->enabled()) {
            l.direction = o.forward();
            l.color = sun->color;
            l.intensity = sun->intensity;
        }
        if (auto* env = o.GetComponent<RenderEnvironment>(); env && env->enabled()) l.environment = *env;
    });
    return l;
}

}  // namespace hs
