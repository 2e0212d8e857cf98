#pragma once
// Reads scene files (assets/scenes/<Name>.json) and templates into detached
// object trees. Nothing becomes part of the running scene until the whole file,
// with its includes and templates, has been read and every field and reference
// checked; a refused file leaves nothing behind. The format is described in
// docs/scene-format.md.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/asset_folders.h"

namespace hs {

class Object;
class World;

// Objects nested deeper than this are refused as a scene or a template is
// read: a tree is walked by recursion (paths, activation, moves), and a
// deeper one would overflow the stack. Our deepest scene nests 7 objects.
inline constexpr int kMaxObjectDepth = 64;

struct SceneError {
    std::string file;      // relative to the assets folder
    std::string position;  // "line 3, column 7" or a JSON pointer such as /objects/2/components/0
    std::string reason;
    std::string ToString() const;
};

// A template: one object tree, copied into the scene on request.
struct Template : Asset {
    static constexpr const char* kKind = "template";
    static std::unique_ptr<Template> Load(const std::filesystem::path& file, std::string& error);
    std::string text;  // the file's contents, parsed again by each copy
};

// One load in progress. Step() does a slice of the work (one file per step) and
// returns true once the load has finished, successfully or not.
class SceneJob {
public:
    virtual ~SceneJob() = default;
    virtual bool Step() = 0;
    virtual float Progress() const = 0;  // 0 to 1
    virtual const SceneError* Error() const = 0;
    // The detached roots, once finished without error; the caller owns them.
    virtual std::vector<Object*> TakeRoots() = 0;
};

class SceneLoader {
public:
    SceneLoader(World& world, AssetFolders folders);
    ~SceneLoader();
    bool Exists(const std::string& sceneName) const;
    // The assets folder that holds the scene's file (the game's when none
    // does); the scene's other files, such as its nav bake, live there too.
    const std::filesystem::path& SceneFolder(const std::string& sceneName) const;
    std::unique_ptr<SceneJob> Begin(const std::string& sceneName);
    // Reads a file (relative to the assets folder) at once.
    std::unique_ptr<SceneJob> BeginFile(const std::string& relativePath);
    // A copy of a template, attached under `parent` (or as a root) and
    // running at once. nullptr with a log line when the template is bad.
    Object* Instantiate(const Template& tmpl, Object* parent);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hs
