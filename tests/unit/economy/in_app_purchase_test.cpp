// The car shop keeps one model copy on display, whatever the browsing.
#include "economy/in_app_purchase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs::testing {

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        InAppPurchase::ID = 0;
        Log::Get().SetEcho(false);
        engine_ = std::make_unique<Engine>(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
        ASSERT_TRUE(engine_->LoadSceneNow("Inappurchase"));
        engine_->Frame(1.0 / 60);
    }
    void TearDown() override {
        engine_.reset();
        InAppPurchase::ID = 0;
        Log::Get().SetEcho(true);
    }
    // Root objects named like one of the shop's models.
    int DisplayedCopies() const {
        int n = 0;
        for (Object* root : engine_->world().roots())
            for (const char* model : {"Hatchback", "Pickup", "Roadster"})
                if (root->name == model) ++n;
        return n;
    }
    InAppPurchase& Shop() { return *engine_->world().FindObjectOfType<InAppPurchase>(); }

    std::unique_ptr<Engine> engine_;
};

TEST_F(ShopTest, BrowsingReplacesTheCopyOnDisplay) {
    EXPECT_EQ(DisplayedCopies(), 1);
    // Past both ends too: the copy is replaced even when ID stays.
    for (auto step : {&InAppPurchase::NextCar, &InAppPurchase::NextCar, &InAppPurchase::NextCar,
                      &InAppPurchase::PrevCar, &InAppPurchase::PrevCar, &InAppPurchase::PrevCar}) {
        (Shop().*step)();
        engine_->Frame(1.0 / 60);
        EXPECT_EQ(DisplayedCopies(), 1) << "ID " << InAppPurchase::ID;
    }
    EXPECT_EQ(InAppPurchase::ID, 0);
    EXPECT_EQ(Shop().CarInstanced->name, "Hatchback");
}

}  // namespace hs::testing
