/*
 * Collects the scene names from both assets folders, then opens each scene in its own engine and
 * bakes its navigation surface unless the stored bake is current. One failing scene is reported
 * and counted, and the rest still run.
 */
#include "app/bake_nav.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/asset_folders.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/nav/nav_surface.h"

namespace hs {

int BakeNavigation(const std::filesystem::path& assetsDir,
                   const std::filesystem::path& testAssetsDir, std::ostream& out) {
    // Scenes are the files directly in scenes/; the folders below hold their includes.
    std::vector<std::string> scenes;
    const AssetFolders folders(assetsDir, testAssetsDir);
    for (const auto& folder : folders.folders()) {
        // directory_iterator throws on a missing folder, so an assets folder without scenes/ is
        // passed over.
        if (!std::filesystem::is_directory(folder / "scenes")) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "scenes"))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                scenes.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the report's order the same from run to run.
    std::sort(scenes.begin(), scenes.end());

    Log::Get().SetEcho(false);
    int failures = 0;
    for (const std::string& scene : scenes) {
        // A fresh engine per scene, as the game has it when the scene opens.
        Engine engine(EngineConfig{assetsDir, {}, testAssetsDir});
        if (!engine.LoadSceneNow(scene)) {
            out << scene << ": the scene does not load\n";
            ++failures;
            continue;
        }
        const NavSurface* surface = NavSurface::Find(engine.world());
        // A scene without a surface is no failure and gets no line in the report.
        if (!surface) continue;
        if (surface->BakeIsCurrent()) {
            out << scene << ": current\n";
            continue;
        }
        std::string error;
        if (surface->Bake(error)) {
            out << scene << ": baked\n";
        } else {
            out << scene << ": " << error << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

}  // namespace hs
