#pragma once
// A floor, a level controller and characters built in code for the player's
// components, with the person's animation data and scripted input.
#include <memory>
#include <string>

#include "../physics/physics_fixture.h"
#include "level/game_manager.h"
#include "platform/anim/animation_set.h"
#include "platform/anim/animator.h"
#include "platform/physics/character_controller.h"
#include "player/player_control.h"

namespace hs::testing {

class PlayerFixture : public PhysicsFixture {
public:
    static constexpr double kDt = 1.0 / 60;

    void SetUp() override {
        PhysicsFixture::SetUp();
        GameManager::Run = false;
        PlayerControl::stopControls = false;
        std::string error;
        person_ = AnimationSet::Load(
            std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "anim/person.anim.json", error);
        ASSERT_TRUE(person_) << error;
    }
    void TearDown() override {
        GameManager::Run = false;
        PlayerControl::stopControls = false;
        PhysicsFixture::TearDown();
    }

    // The scene's level controller, switched off so that it opens no level.
    GameManager* Controller(int level) {
        Object* o = Build("Controller", {0, 0, 0},
                          [](Object& o) { o.AddComponent<GameManager>()->SetEnabled(false); });
        auto* gm = o->GetComponent<GameManager>();
        gm->Level = level;
        return gm;
    }
    // A character 1.8 m tall standing with its feet at `feet`; `fill` adds
    // the components under test.
    Object* Character(const Vec3& feet, const std::function<void(Object&)>& fill) {
        return Build("Character", feet, [&](Object& o) {
            auto* mover = o.AddComponent<CharacterController>();
            mover->radius = 0.35f;
            mover->height = 1.8f;
            mover->center = {0, 0.9f, 0};
            fill(o);
        });
    }
    Animator* AddAnimator(Object& o) {
        auto* a = o.AddComponent<Animator>();
        a->controller = person_.get();
        return a;
    }

    void Axis(const char* name, float v) {
        engine().input().SetAxis(engine().input().Axis(name), v);
    }
    void Button(const char* name, bool held) {
        engine().input().SetButton(engine().input().Button(name), held);
    }
    void Key(const char* name, bool held) {
        engine().input().SetKey(engine().input().Key(name), held);
    }
    void Seconds(double s) { Frames(int(s / kDt + 0.5), kDt); }

    std::unique_ptr<AnimationSet> person_;
};

}  // namespace hs::testing
