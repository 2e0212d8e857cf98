#pragma once
// Baked navigation surfaces: the Detour tiles of a scene's surface saved to
// a file (assets/nav/<Scene>.navmesh), so that a load reads them instead of
// running Recast. A bake is keyed by a hash of exactly what the build takes:
// the triangles gathered from the sources, the build settings and the
// version of the build itself. A surface whose key differs from the file's
// builds as before.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/nav/nav_build.h"

namespace hs {

// The file that holds a scene's baked surface, relative to the assets folder.
std::filesystem::path NavBakeFile(const std::string& sceneName);

// The key of the surface built from `geometry` with `settings`.
uint64_t NavBakeKey(const NavGeometry& geometry, const NavBuildSettings& settings);

// Writes the mesh's tiles under `key`; false with `error` set when the file
// cannot be written.
bool WriteNavBake(const std::filesystem::path& file, uint64_t key, const NavBuildResult& built,
                  std::string& error);

// What a file holds for `key`.
enum class NavBakeStatus { kLoaded, kMissing, kStale, kDamaged };
struct NavBakeRead {
    NavBakeStatus status = NavBakeStatus::kMissing;
    NavBuildResult built;  // the mesh, when loaded
};
NavBakeRead ReadNavBake(const std::filesystem::path& file, uint64_t key);

}  // namespace hs
