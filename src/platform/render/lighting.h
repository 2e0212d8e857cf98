#pragma once
// The scene's light and surroundings. One DirectionalLight shines along its
// object's forward; one RenderEnvironment sets the sky gradient, the ambient
// light and the distance fog. Of several active ones the one switched on
// last counts (at a scene's load, the last in scene order), so a level
// zone's own sun and sky (an evening), switched on with its level, replace
// the world's.
// A scene without them gets the defaults below: a morning sun and a pale
// blue sky.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace hs {

class World;

// Remembers when it was last switched on, so the latest of several wins.
class SwitchedOnOrder {
public:
    uint64_t switchedOn() const { return switchedOn_; }

protected:
    void Stamp();

private:
    uint64_t switchedOn_ = 0;
};

class DirectionalLight : public Component, public SwitchedOnOrder {
    HS_COMPONENT(DirectionalLight)
public:
    Vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1;
    void OnEnable() override { Stamp(); }
};

struct Environment {
    Vec3 skyTop{0.33f, 0.55f, 0.86f};
    Vec3 skyHorizon{0.78f, 0.87f, 0.95f};
    Vec3 ground{0.42f, 0.45f, 0.40f};  // the sky below the horizon
    Vec3 ambient{0.42f, 0.44f, 0.50f};
    Vec3 fogColor{0.78f, 0.87f, 0.95f};
    float fogStart = 60;  // metres from the camera where fog begins
    float fogEnd = 260;   // and where it hides everything
};

class RenderEnvironment : public Component, public Environment, public SwitchedOnOrder {
    HS_COMPONENT(RenderEnvironment)
public:
    void OnEnable() override { Stamp(); }
};

// What the renderer uses for one frame.
struct Lighting {
    Vec3 direction = glm::normalize(Vec3(-0.4f, -0.8f, 0.45f));  // towards which the light travels
    Vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1;
    Environment environment;

    static Lighting Of(const World& world);
};

}  // namespace hs
