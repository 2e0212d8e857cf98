#include "story/success.h"

#include "level/game_manager.h"
#include "level/levels.h"
#include "platform/core/engine.h"
#include "platform/core/object_moves.h"
#include "platform/core/time.h"

HS_REGISTER(Success, hs::Component) {
    c.field("GM", &Success::GM);
    c.field("Target", &Success::Target).entries(kLevelCount);
}

static constexpr float kOrbitDegreesPerSecond = 20;
// Metres above the point: a person's middle, clear of the floor. The level's
// points stand that high already; a circled person stands on the floor.
static constexpr float kSightHeight = 1;

hs::Vec3 Success::Pivot() const {
    if (circled_) return circled_->position() + hs::Vec3(0, kSightHeight, 0);
    return Target.at(size_t(GM->Level))->position();
}

void Success::Start() {
    // The first and the last level frame a wider shot.
    bool wide = GM->Level == 0 || GM->Level == 19;
    hs::Vec3 offset = wide ? hs::Vec3(0, 2, 8) : hs::Vec3(0, 1, 4);
    orbit_ = Pivot() + offset;
    sight_.Reset();
    KeepInSight(0);
}

void Success::Update() {
    const hs::Vec3 pivot = Pivot();
    object().SetPosition(orbit_);
    hs::FacePoint(object(), pivot);
    hs::OrbitAboutWorldUp(object(), pivot, kOrbitDegreesPerSecond * time().deltaTime());
    orbit_ = object().position();
    KeepInSight(time().deltaTime());
}

// The orbit runs on where the camera would be in the open; walls and roofs
// between the point and the camera pull it in front of them.
void Success::KeepInSight(float dt) {
    const hs::Vec3 pivot = Pivot();
    object().SetPosition(sight_.Place(engine(), pivot + hs::Vec3(0, kSightHeight, 0), orbit_, dt));
    hs::FacePoint(object(), pivot);
}
