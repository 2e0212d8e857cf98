#include <cstdlib>
#include <regex>
#include <string_view>

#include "app/scenario/script.h"
#include "fuzz_targets.h"
#include "scratch_folder.h"

namespace hs::fuzz {

void ScriptParserInput(const uint8_t* data, size_t size) {
    // The script sits in a folder with one step file beside it, so an include
    // of "step.steps" reads a real file and any other name a missing one.
    static const ScratchFolder folder("hs-fuzz-script",
                                      {{"step.steps", "wait ${SECONDS}\nframes 1\n"}});
    const std::string file = (folder.path() / "fuzz.scn").string();
    scenario::Script script =
        scenario::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), file);
    // Every error is "FILE:LINE: reason", or "FILE: reason" for the script as a whole.
    static const std::regex placed("[^\n]+(:[0-9]+)?: [^]+");
    for (const std::string& e : script.errors)
        if (!std::regex_match(e, placed)) std::abort();
}

}  // namespace hs::fuzz

#ifdef HEARTHSIDE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hs::fuzz::ScriptParserInput(data, size);
    return 0;
}
#endif
