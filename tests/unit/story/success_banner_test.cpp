// The success panel's banner rotation at its edges: a list shorter than the
// class-wide index (a scene with fewer banners than the last one showed)
// starts again at its first banner, and the button before any banner was
// shown opens nothing rather than reading outside the list.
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

// A press in the panel's first frame, before its start put a banner up,
// opens nothing whatever index the run left behind; once the banner shows,
// a press opens that banner's page.
TEST_F(SuccessBannerTest, LinkBeforeTheBannerShowsOpensNothing) {
    struct Case {
        int32_t indexLeft;
        const char* shown;
    };
    for (const Case& c : {Case{0, "com.hearthside.garden"}, Case{1, "com.hearthside.bakery"},
                          Case{3, "com.hearthside.garden"}, Case{-1, "com.hearthside.garden"}}) {
        SCOPED_TRACE(c.indexLeft);
        TearDown();
        SetUp();
        SuccessBanner::BannerNo = c.indexLeft;
        Button& button = *banner_->GetComponent<Button>();
        button.Click();
        At("/UI/Popups").SetActive(true);
        At("/UI/Popups/Win").SetActive(true);
        button.Click();
        EXPECT_TRUE(engine().openedLinks().empty());
        Frames(1);
        button.Click();
        EXPECT_EQ(engine().openedLinks(),
                  (std::vector<std::string>{std::string("market://details?id=") + c.shown}));
        EXPECT_FALSE(ErrorLogged());
    }
}

}  // namespace hs::testing
