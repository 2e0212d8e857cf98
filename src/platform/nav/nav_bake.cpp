/*
 * Saves a built navigation mesh to disk and restores it when its inputs have not changed. The key
 * hashes the build's inputs; the writer stores it ahead of the raw Detour tiles and the reader
 * compares it before it touches them. Both sides must keep the same field order and types, since
 * nothing in the file describes its layout. The reader hands over a mesh only after the last tile
 * is in place, so a caller gets a whole surface or a status that says why there is none.
 */
#include "platform/nav/nav_bake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/asset_reader.h"

namespace hs {

namespace {

constexpr char kMagic[8] = {'H', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};
// Raise when the layout written below changes: a file with another number then reads as stale, not
// as damaged.
constexpr uint32_t kFormat = 1;
// No tile of a level comes near this; a larger size means a damaged file.
constexpr int kMaxTileBytes = 64 << 20;

// FNV-1a over raw bytes: the same input gives the same key on every run.
class Fnv {
public:
    void Add(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
    }
    // Hashes the value's memory, so its width counts and padding would too: pass plain numbers,
    // not structs with gaps.
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
    template <class T>
    void AddAll(const std::vector<T>& v) {
        // The length goes first so that neighbouring lists cannot run together: an element moved
        // from the end of one to the start of the next still changes the key.
        Add(v.size());
        Add(v.data(), v.size() * sizeof(T));
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

template <class T>
void Put(std::ofstream& out, const T& v) {
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
bool Get(std::istream& in, T& v) {
    return bool(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

}  // namespace

std::filesystem::path NavBakeFile(const std::string& sceneName) {
    return std::filesystem::path("nav") / (sceneName + ".navmesh");
}

// Whatever alters the built tiles must be added here, or an old bake would be taken for a current
// one. The order counts as well: swapping two lines changes the key.
uint64_t NavBakeKey(const NavGeometry& geo, const NavBuildSettings& s) {
    Fnv h;
    h.Add(kNavBuildVersion);
    h.Add(uint32_t(DT_NAVMESH_VERSION));
    for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight})
        h.Add(f);
    h.Add(s.tileCells);
    h.AddAll(geo.verts);
    h.AddAll(geo.tris);
    h.AddAll(geo.walkable);
    return h.value();
}

bool WriteNavBake(const std::filesystem::path& file, uint64_t key, const NavBuildResult& built,
                  std::string& error) {
    const dtNavMesh& mesh = *built.mesh;
    std::vector<const dtMeshTile*> tiles;
    // getMaxTiles is the number of slots, not of tiles in use: BuildNavMesh rounds it up to a
    // power of two, so 9 tiles sit in 16 slots and the other 7 have no header.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* t = mesh.getTile(i); t && t->header) tiles.push_back(t);

    std::error_code ec;
    // An error here needs no check: the stream below then fails to open, and the flush reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the file and renamed over it, so a failed write leaves the old bake whole.
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(kMagic, sizeof kMagic);
        Put(out, kFormat);
        Put(out, key);
        Put(out, int32_t(built.polygons));
        Put(out, int32_t(tiles.size()));
        Put(out, *mesh.getParams());
        // In index order: read back in the same order, each tile gets its old
        // index and so every polygon its old reference.
        for (const dtMeshTile* t : tiles) {
            Put(out, int32_t(t->dataSize));
            out.write(reinterpret_cast<const char*>(t->data), t->dataSize);
        }
        // A stream stays failed once a write fails, so this one test covers the opening and all
        // writes above. The block then closes the file before it is renamed, which Windows
        // requires.
        if (!out.flush()) {
            error = "cannot write " + partial.string();
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

NavBakeRead ReadNavBake(const std::filesystem::path& file, uint64_t key) {
    NavBakeRead result;
    std::string bytes;
    if (!ReadFileBytes(file, bytes)) return result;
    std::istringstream in(bytes);
    // The file exists from here on, so each early return means damaged unless it sets another
    // status.
    result.status = NavBakeStatus::kDamaged;
    char magic[sizeof kMagic];
    uint32_t format = 0;
    uint64_t fileKey = 0;
    int32_t polygons = 0, tileCount = 0;
    dtNavMeshParams params{};
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        !Get(in, format))
        return result;
    if (format != kFormat || !Get(in, fileKey) || fileKey != key) {
        result.status = NavBakeStatus::kStale;
        return result;
    }
    // The slot count comes from the file too, and more tiles than slots could not all be added.
    if (!Get(in, polygons) || !Get(in, tileCount) || !Get(in, params) || tileCount <= 0 ||
        tileCount > params.maxTiles)
        return result;

    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params))) return result;
    for (int i = 0; i < tileCount; ++i) {
        int32_t size = 0;
        // Checked before allocating, so a garbled size cannot ask for more than 64 MiB.
        if (!Get(in, size) || size < int32_t(sizeof(dtMeshHeader)) || size > kMaxTileBytes)
            return result;
        // Must come from dtAlloc: with DT_TILE_FREE_DATA the mesh releases the block through
        // dtFree.
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return result;
        // Detour checks the tile's own header (magic, version) as it adds it.
        if (!in.read(reinterpret_cast<char*>(data), size) ||
            dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            // The mesh owns the block only once addTile succeeds; tiles added earlier go with the
            // mesh.
            dtFree(data);
            return result;
        }
    }
    result.status = NavBakeStatus::kLoaded;
    result.built.mesh = std::move(mesh);
    result.built.polygons = polygons;
    result.built.tiles = tileCount;
    return result;
}

}  // namespace hs
