// A skinned vertex's weights packed into bytes: they must still sum to one,
// or the vertex shrinks towards the model's origin.
#include "platform/render/model_gpu.h"

#include <gtest/gtest.h>

namespace hs::testing {

TEST(PackWeightsTest, BytesSumToOneAndKeepTheirShares) {
    struct Case {
        const char* what;
        glm::vec4 weights;
    } cases[] = {
        {"one joint", {1, 0, 0, 0}},
        {"thirds, each rounding down", {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 0}},
        {"four shares rounding up", {0.2502f, 0.2502f, 0.2502f, 0.2494f}},
        {"a sum a little over one", {0.7f, 0.31f, 0, 0}},
        {"the largest last", {0.1f, 0.15f, 0.15f, 0.6f}},
    };
    for (const Case& c : cases) {
        uint8_t out[4];
        gl::PackWeights(c.weights, out);
        EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 255) << c.what;
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(out[k] / 255.0f, c.weights[k], 0.02f) << c.what << " weight " << k;
    }
}

TEST(PackWeightsTest, NoWeightsStayZero) {
    uint8_t out[4];
    gl::PackWeights(glm::vec4(0), out);
    EXPECT_EQ(out[0] + out[1] + out[2] + out[3], 0);
}

}  // namespace hs::testing
