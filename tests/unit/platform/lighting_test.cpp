// The frame's light: the sun and sky switched on last win, so a level's own
// replace the world's while its zone is active, and the world's come back.
#include "platform/render/lighting.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace hs::testing {

class LightingTest : public EngineFixture {};

TEST_F(LightingTest, TheLightSwitchedOnLastCounts) {
    Object* sun = world().CreateObject("Sun");
    sun->AddComponent<DirectionalLight>()->color = {1, 1, 1};
    sun->AddComponent<RenderEnvironment>()->fogEnd = 300;
    Object* zone = world().CreateObject("Zone");
    zone->SetActive(false);
    Object* evening = world().CreateObject("Evening", zone);
    evening->AddComponent<DirectionalLight>()->color = {1, 0.6f, 0.4f};
    evening->AddComponent<RenderEnvironment>()->fogEnd = 200;
    engine().Frame(1.0 / 60);
    EXPECT_EQ(Lighting::Of(world()).color, Vec3(1, 1, 1));

    zone->SetActive(true);
    EXPECT_EQ(Lighting::Of(world()).color, Vec3(1, 0.6f, 0.4f));
    EXPECT_FLOAT_EQ(Lighting::Of(world()).environment.fogEnd, 200);

    zone->SetActive(false);
    EXPECT_EQ(Lighting::Of(world()).color, Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(Lighting::Of(world()).environment.fogEnd, 300);

    sun->GetComponent<DirectionalLight>()->SetEnabled(false);
    EXPECT_EQ(Lighting::Of(world()).color, Lighting().color) << "no light: the default sun";
}

}  // namespace hs::testing
