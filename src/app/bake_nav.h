#pragma once
// `hearthside --bake-nav [--test-assets DIR]`: bakes the navigation surface
// of every scene that has one into the nav/ folder beside its scenes/
// (assets/nav/, and DIR/nav/ for the tests' own scenes), so that loading the
// scene reads the tiles instead of building them. Scenes whose bake is
// current are left alone.
#include <filesystem>
#include <ostream>

namespace hs {

// 0 when every surface is baked and current, 1 when one could not be baked.
int BakeNavigation(const std::filesystem::path& assetsDir,
                   const std::filesystem::path& testAssetsDir, std::ostream& out);

}  // namespace hs
