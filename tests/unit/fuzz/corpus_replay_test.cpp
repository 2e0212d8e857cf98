// Every input the fuzzers kept (the starting inputs and each one that once crashed) is
// run through its target again, so a mended fault that comes back fails here
// on every build, not only under the fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "../../fuzz/fuzz_targets.h"

namespace hs::fuzz {
namespace {

struct Target {
    const char* name;  // its folder under tests/fuzz/corpus
    void (*run)(const uint8_t*, size_t);
    friend void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }
};

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryKeptInputRunsThrough) {
    const std::filesystem::path folder =
        std::filesystem::path(HEARTHSIDE_TESTS_DIR) / "fuzz" / "corpus" / GetParam().name;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        GetParam().run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(Target{"scene_loader", SceneLoaderInput},
                                           Target{"script_parser", ScriptParserInput}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hs::fuzz
