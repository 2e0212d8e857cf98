#include "story/success.h"

#include "platform/core/time.h"
#include "story/camera_moves.h"

HS_REGISTER(Success, hs::Component) {
    c.field("GM", &Success::GM);
    c.field("Target", &Success::Target);
}

static constexpr float kOrbitDegreesPerSecond = 20;

void Success::Start() {
    // The first and the last level frame a wider shot.
    bool wide = GM->Level == 0 || GM->Level == 19;
    hs::Vec3 offset = wide ? hs::Vec3(0, 2, 8) : hs::Vec3(0, 1, 4);
    object().SetPosition(LevelTarget().position() + offset);
}

void Success::Update() {
    hs::Vec3 pivot = LevelTarget().position();
    FacePoint(object(), pivot);
    OrbitAboutWorldUp(object(), pivot, kOrbitDegreesPerSecond * time().deltaTime());
}
