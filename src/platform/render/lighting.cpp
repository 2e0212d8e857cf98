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

Lighting Lighting::Of(const World& world) {
    Lighting l;
    if (auto* sun = world.FindObjectOfType<DirectionalLight>(); sun && sun->enabled()) {
        l.direction = sun->object().forward();
        l.color = sun->color * sun->intensity;
    }
    if (auto* env = world.FindObjectOfType<RenderEnvironment>(); env && env->enabled())
        l.environment = *env;
    return l;
}

}  // namespace hs
