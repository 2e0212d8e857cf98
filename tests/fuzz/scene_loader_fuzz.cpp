#include <cstdlib>
#include <fstream>

#include "fuzz_targets.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "scratch_folder.h"

namespace hs::fuzz {

void SceneLoaderInput(const uint8_t* data, size_t size) {
    // The scene lives in a test-assets folder of its own; everything it names
    // is looked for in the game's assets first, as a test scene's are.
    static const ScratchFolder folder("hs-fuzz-scene", {{"scenes/Fuzz.json", ""}});
    std::ofstream(folder.path() / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    Log::Get().SetEcho(false);
    const size_t mark = Log::Get().Mark();
    {
        Engine engine(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}, folder.path()});
        if (!engine.LoadSceneNow("Fuzz")) {
            // A refusal says why and leaves the (empty) world as it was.
            bool said = false;
            auto& lines = Log::Get().Lines();
            for (size_t i = mark; i < lines.size(); ++i)
                said |= lines[i].rfind("Scene \"Fuzz\" refused: ", 0) == 0;
            if (!said || !engine.world().roots().empty()) std::abort();
        }
    }
    // The log keeps every line in memory; a long run would fill it.
    Log::Get().Clear();
}

}  // namespace hs::fuzz

#ifdef HEARTHSIDE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hs::fuzz::SceneLoaderInput(data, size);
    return 0;
}
#endif
