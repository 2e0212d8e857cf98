// The cached world transform: whatever moves, in whatever order, a reading
// equals the transform worked out afresh from the local values, and the move
// count changes whenever a reading could differ from the last one.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "engine_fixture.h"
#include "platform/core/world.h"

namespace hs::testing {

namespace {

// The transform walked up the hierarchy on every call, as it was before the cache.
Vec3 FreshPosition(const Object& o);
Quat FreshRotation(const Object& o) {
    return o.parent() ? FreshRotation(*o.parent()) * o.localRotation() : o.localRotation();
}
Vec3 FreshPosition(const Object& o) {
    if (!o.parent()) return o.localPosition();
    const Object& p = *o.parent();
    return FreshPosition(p) + FreshRotation(p) * (p.localScale() * o.localPosition());
}
glm::mat4 FreshMatrix(const Object& o) {
    glm::mat4 local = glm::translate(glm::mat4(1), o.localPosition()) *
                      glm::mat4_cast(o.localRotation()) * glm::scale(glm::mat4(1), o.localScale());
    return o.parent() ? FreshMatrix(*o.parent()) * local : local;
}

}  // namespace

// With the cache in use, and bypassed as the benchmarks bypass it: the
// readings and the move counts hold either way.
class TransformCacheTest : public EngineFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        world().BypassTransformCache(false);
        EngineFixture::TearDown();
    }
};

// Random moves, turns, scalings and changes of parent over a small tree,
// with readings in between that leave parts of the tree worked out and
// parts not.
TEST_P(TransformCacheTest, ReadingsMatchAFreshWalkAfterAnyMoves) {
    std::vector<Object*> objects{world().CreateObject("Root")};
    for (int i = 1; i < 7; ++i)
        objects.push_back(world().CreateObject("O" + std::to_string(i), objects[(i - 1) / 2]));
    std::mt19937 rng(19);
    std::uniform_real_distribution<float> value(-3, 3), angle(-180, 180), scale(0.5f, 2);
    auto pick = [&] { return objects[rng() % objects.size()]; };
    struct Seen {
        uint32_t moves = UINT32_MAX;
        Vec3 position;
        Quat rotation;
    };
    std::vector<Seen> seen(objects.size());
    world().BypassTransformCache(GetParam());

    for (int step = 0; step < 2000; ++step) {
        Object* o = pick();
        switch (rng() % 8) {
            case 0:
                o->SetLocalPosition({value(rng), value(rng), value(rng)});
                break;
            case 1:
                o->SetLocalRotation(QuatFromEuler({angle(rng), angle(rng), angle(rng)}));
                break;
            case 2:
                o->SetLocalScale({scale(rng), scale(rng), scale(rng)});
                break;
            case 3:
                o->SetPosition({value(rng), value(rng), value(rng)});
                break;
            case 4:
                o->SetEulerAngles({angle(rng), angle(rng), angle(rng)});
                break;
            case 5:
                o->SetParent(rng() % 4 == 0 ? nullptr : pick(), rng() % 2 == 0);
                break;  // cycles are refused
            default: {
                const size_t i =
                    size_t(std::find(objects.begin(), objects.end(), o) - objects.begin());
                ASSERT_EQ(o->position(), FreshPosition(*o)) << "step " << step;
                ASSERT_EQ(o->rotation(), FreshRotation(*o)) << "step " << step;
                ASSERT_EQ(o->worldMatrix(), FreshMatrix(*o)) << "step " << step;
                if (seen[i].moves == o->moveCount()) {
                    ASSERT_EQ(o->position(), seen[i].position)
                        << "moved without a new count, step " << step;
                    ASSERT_EQ(o->rotation(), seen[i].rotation)
                        << "turned without a new count, step " << step;
                }
                seen[i] = {o->moveCount(), o->position(), o->rotation()};
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TransformCacheTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Bypassed" : "Cached"; });

}  // namespace hs::testing
