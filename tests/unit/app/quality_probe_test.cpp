// The first start's choice of picture quality from the measured frames.
#include "app/quality_probe.h"

#include <gtest/gtest.h>

namespace hs::testing {

TEST(QualityProbeTest, ChoosesOnceFromTheWorldFramesAfterSettling) {
    struct Case {
        double settleMs, timedMs;
        Quality expected;
    } cases[] = {
        {200, 4, Quality::High},  // a slow first spell does not count
        {4, 7, Quality::Medium},
        {4, 12, Quality::Low},
    };
    for (const Case& c : cases) {
        QualityProbe probe;
        int frames = 0;
        std::optional<Quality> choice;
        for (int i = 0; i < QualityProbe::kSettleFrames; ++i) {
            EXPECT_FALSE(probe.Frame(60, false));  // menus without the world are not timed
            EXPECT_FALSE(probe.Frame(c.settleMs / 1000, true));
        }
        while (!choice && frames < 1000) {
            choice = probe.Frame(c.timedMs / 1000, true);
            ++frames;
        }
        EXPECT_EQ(frames, QualityProbe::kTimedFrames);
        EXPECT_EQ(choice, c.expected) << c.timedMs << " ms";
        EXPECT_FALSE(probe.Frame(c.timedMs / 1000, true)) << "chooses once";
    }
}

}  // namespace hs::testing
