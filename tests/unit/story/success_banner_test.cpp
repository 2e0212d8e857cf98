// The success panel's banner rotation at its edges: a list shorter than the
// class-wide index (a scene with fewer banners than the last one showed)
// starts again at its first banner, and the button before any banner was
// shown opens nothing rather than reading before the list.
#include "story/success_banner.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "story_fixture.h"

namespace hs::testing {

class SuccessBannerTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        SuccessBanner::BannerNo = 0;
        banner_ = &At("/UI/Popups/Win/PromoBanner");
    }
    void TearDown() override {
        SuccessBanner::BannerNo = 0;
        StoryTest::TearDown();
    }
    void Show() {
        At("/UI/Popups").SetActive(true);
        At("/UI/Popups/Win").SetActive(true);
        Frames(1);
    }
    Object* banner_ = nullptr;
};

TEST_F(SuccessBannerTest, IndexPastTheListStartsAgainAtTheFirst) {
    SuccessBanner::BannerNo = 3;
    Show();
    EXPECT_EQ(banner_->GetComponent<Image>()->picture->path,
              "pictures/story/banner_garden.picture.json");
    EXPECT_EQ(SuccessBanner::BannerNo, 1);
}

TEST_F(SuccessBannerTest, LinkBeforeAnyBannerOpensNothing) {
    Button& button = *banner_->GetComponent<Button>();
    button.Click();
    EXPECT_TRUE(engine().openedLinks().empty());
    Show();
    button.Click();
    EXPECT_EQ(engine().openedLinks(),
              (std::vector<std::string>{"market://details?id=com.hearthside.garden"}));
}

}  // namespace hs::testing
