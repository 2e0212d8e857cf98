#include "story/success.h"

#include "level/game_manager.h"
#include "level/levels.h"
#include "platform/core/object_moves.h"
#include "platform/core/time.h"

HS_REGISTER(Success, hs::Component) {
    c.field("GM", &Success::GM);
    c.field("Target", &Success::Target).entries(kLevelCount);
}

static constexpr float kOrbitDegreesPerSecond = 20;

const hs::Object& Success::LevelTarget() const { return *Target.at(size_t(GM->Level)); }

void Success::Start() {
    // The first and the last level frame a wider shot.
    bool wide = GM->Level == 0 || GM->Level == 19;
    hs::Vec3 offset = wide ? hs::Vec3(0, 2, 8) : hs::Vec3(0, 1, 4);
    object().SetPosition(LevelTarget().position() + offset);
}

void Success::Update() {
    hs::Vec3 pivot = LevelTarget().position();
    hs::FacePoint(object(), pivot);
    hs::OrbitAboutWorldUp(object(), pivot, kOrbitDegreesPerSecond * time().deltaTime());
}
