/*
 * Turns JSON scene and template files into detached object trees that join the world only when the
 * whole load has succeeded. A job reads one file per step, then in its last step creates the
 * objects, moves those that name a parent and sets the fields, in that order, because paths must
 * name the final tree. Parsed documents stay in the builder while fields wait, since the waiting
 * entries point into them. Problems in the data are thrown as one refusal that ends the load, and
 * the builder's destructor discards what was built. Instantiating a template uses the same builder
 * in a single call.
 */
#include "platform/core/scene_loader.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/template_source.h"
#include "platform/core/world.h"

namespace hs {

using Json = nlohmann::json;

std::string SceneError::ToString() const {
    return fmt::format("{}: {}: {}", file, position, reason);
}

// Parses JSON with comments; on a syntax error fills `error` with its place.
static bool ParseJson(const std::string& file, const std::string& text, Json& out,
                      SceneError& error) {
    std::string reason;
    auto parsed = ParseJsonText(text, file, reason);
    if (!parsed) {
        // "file: line L, column C: reason" split back into its parts.
        std::string rest = reason.substr(file.size() + 2);
        size_t colon = rest.find(": ");
        error = {file, rest.substr(0, colon), rest.substr(colon + 2)};
        return false;
    }
    out = std::move(*parsed);
    return true;
}

// Checks only that the file can be read, and returns null with `error` filled when it cannot. JSON
// syntax is not looked at until a copy is built.
std::unique_ptr<Template> Template::Load(const std::filesystem::path& file, std::string& error) {
    auto t = std::make_unique<Template>();
    if (!ReadTextFile(file, t->text)) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    return t;
}

namespace {

// Thrown inside the builder to abandon the whole load with one error.
struct Refusal {
    SceneError error;
};

// A parsed document; the builder keeps it until it is itself destroyed, because pending fields
// refer to values inside it.
struct FileDoc {
    std::string path;  // relative to the assets folder
    Json json;
};

// A field value noted during the build and set later. `value` points into a parsed document, so
// that document must neither move nor change before ApplyFields; `file` and `pointer` are kept for
// the error message.
struct PendingField {
    Component* component;
    const FieldInfo* field;
    const Json* value;
    std::string file;
    std::string pointer;
    Object* templateRoot;  // "./" references are relative to it
};

}  // namespace

// Jobs hold references to this world and these folders rather than copies, so the loader has to
// outlive every job it has begun.
struct SceneLoader::Impl {
    World& world;
    AssetFolders folders;
    Impl(World& w, AssetFolders f) : world(w), folders(std::move(f)) {}
};

// Builds the detached trees of one load: every file, include and template.
class SceneBuilder {
public:
    SceneBuilder(World& world, const AssetFolders& folders) : world_(world), folders_(folders) {}

    // Trees still listed here were never handed over, because the load was refused or dropped.
    // After TakeRoots the list is empty and nothing is discarded.
    ~SceneBuilder() {
        for (Object* r : roots_) world_.DiscardDetached(r);
    }

    // Reads and parses one file, queueing its includes.
    const FileDoc& Read(const std::string& path, const std::string& from,
                        const std::string& pointer) {
        // A path is parsed once per builder, however many includes or template copies name it. Its
        // objects are still created anew for each use.
        if (auto it = docs_.find(path); it != docs_.end()) return it->second;
        // Refused where it was named, or as a whole when it is the scene's own file.
        auto refuse = [&](std::string reason) {
            return Refusal{
                {from.empty() ? path : from, from.empty() ? "file" : pointer, std::move(reason)}};
        };
        const std::string file = path.substr(0, path.find('#'));
        if (const TemplateSource* source = FindTemplateSource(file)) {
            // A path may name a part after '#': "props.x#lamp" gives file "props.x" and part
            // "lamp", and without '#' the part is empty. The document is stored under the whole
            // path, so two parts of one file are two entries.
            const std::string part = file.size() < path.size() ? path.substr(file.size() + 1) : "";
            FileDoc doc{path, {}};
            std::string reason;
            if (!(*source)(file, part, doc.json, reason)) throw refuse(file + ": " + reason);
            return docs_.emplace(path, std::move(doc)).first->second;
        }
        std::string text, refused;
        std::optional<std::filesystem::path> found = folders_.Find(path, refused);
        if (!found) throw refuse(refused);
        if (!ReadTextFile(*found, text)) throw refuse("cannot read \"" + path + "\"");
        FileDoc doc{path, {}};
        SceneError err;
        // A syntax error is reported in the file that has it, while a file that cannot be found or
        // read is reported where it was named.
        if (!ParseJson(path, text, doc.json, err)) throw Refusal{err};
        return docs_.emplace(path, std::move(doc)).first->second;
    }

    // Creates the objects of a scene file and of everything it includes.
    void BuildFile(const FileDoc& doc, std::vector<std::string>& stack) {
        const Json& j = doc.json;
        if (!j.is_object())
            throw Refusal{{doc.path, "/", "a scene file holds an object with \"objects\""}};
        // A misspelt key stops the load instead of being silently ignored; object entries and
        // components are checked the same way.
        for (auto& [key, _] : j.items())
            if (key != "objects" && key != "include")
                throw Refusal{{doc.path, "/" + key, "unknown key \"" + key + "\""}};
        if (j.contains("objects")) {
            const Json& objs = j["objects"];
            if (!objs.is_array())
                throw Refusal{{doc.path, "/objects", "\"objects\" must be an array"}};
            for (size_t i = 0; i < objs.size(); ++i) {
                std::string ptr = fmt::format("/objects/{}", i);
                Object* o = BuildObject(objs[i], doc.path, ptr, nullptr, nullptr, stack, 0);
                if (objs[i].is_object() && objs[i].contains("parent")) {
                    if (!objs[i]["parent"].is_string())
                        throw Refusal{
                            {doc.path, ptr + "/parent", "\"parent\" is the path of an object"}};
                    // Only noted here, since the parent may come from a file that has not been
                    // built yet. Until ApplyMoves runs, the object stays a root.
                    moves_.push_back(
                        {o, objs[i]["parent"].get<std::string>(), doc.path, ptr + "/parent"});
                }
            }
        }
        if (j.contains("include")) {
            const Json& inc = j["include"];
            if (!inc.is_array())
                throw Refusal{{doc.path, "/include", "\"include\" must be an array of paths"}};
            for (size_t i = 0; i < inc.size(); ++i) {
                std::string ptr = fmt::format("/include/{}", i);
                if (!inc[i].is_string()) throw Refusal{{doc.path, ptr, "an include is a path"}};
                std::string path = inc[i].get<std::string>();
                // The path stays on the stack only while its own content is being built, so the
                // pop below must match this call. After a refusal the stack is left as it is,
                // because the load is over.
                Enter(path, doc.path, ptr, stack);
                BuildFile(Read(path, doc.path, ptr), stack);
                stack.pop_back();
            }
        }
    }

    // Guards against endless recursion through includes and templates alike. Only files still
    // being built count: two copies of one template side by side are fine, but with "a" and "b"
    // open, entering "a" again is refused with the chain "a -> b -> a".
    void Enter(const std::string& path, const std::string& from, const std::string& ptr,
               std::vector<std::string>& stack) {
        for (auto& s : stack)
            if (s == path) {
                std::string chain;
                for (auto& x : stack) chain += x + " -> ";
                throw Refusal{{from, ptr, "include cycle: " + chain + path}};
            }
        stack.push_back(path);
    }

    // `scopeRoot` is the template copy this object belongs to (for "./"
    // references); a template's own root passes newScope to become one.
    // `depth` counts the objects above this one, through template copies too.
    Object* BuildObject(const Json& j, const std::string& file, const std::string& ptr,
                        Object* parent, Object* scopeRoot, std::vector<std::string>& stack,
                        int depth, bool newScope = false) {
        if (!j.is_object()) throw Refusal{{file, ptr, "an object entry must be a JSON object"}};
        // Depth starts at 0 for a root, so the deepest object allowed is at kMaxObjectDepth - 1.
        // This also bounds the recursion over children.
        if (depth >= kMaxObjectDepth)
            throw Refusal{
                {file, ptr, fmt::format("objects nested deeper than {}", kMaxObjectDepth)}};
        static const std::set<std::string> keys = {"name",     "tag",      "active", "persistent",
                                                   "position", "rotation", "scale",  "components",
                                                   "children", "template", "set",    "parent"};
        for (auto& [key, _] : j.items())
            if (!keys.count(key))
                throw Refusal{{file, ptr + "/" + key, "unknown key \"" + key + "\""}};

        if (parent && j.contains("parent"))
            throw Refusal{
                {file, ptr + "/parent", "only a file's top-level objects can name a parent"}};
        Object* o;
        if (j.contains("template")) {
            // The copy's root takes the place of this entry. Whatever the entry itself holds, such
            // as components and children, is then added to that root by the steps below.
            o = BuildTemplate(j, file, ptr, parent, stack, depth);
        } else {
            if (j.contains("set"))
                throw Refusal{{file, ptr + "/set", "\"set\" is only for template copies"}};
            o = world_.CreateDetached("Object", parent);
            // Listed as soon as it exists, so that a refusal further on still frees it. The root
            // of a template copy was already listed by the nested call that created it and must
            // not be added twice.
            if (!parent) roots_.push_back(o);
            if (newScope) scopeRoot = o;
        }
        // Components and children added by the entry that places the copy also resolve "./" from
        // the copy's root, just as the template's own content does.
        if (j.contains("template")) scopeRoot = o;
        // For a template copy this is the second header, after the one in the template's body. A
        // position given in the entry therefore replaces the template's, and one left out keeps
        // it.
        ApplyHeader(*o, j, file, ptr);
        if (j.contains("components")) {
            const Json& comps = j["components"];
            if (!comps.is_array())
                throw Refusal{{file, ptr + "/components", "\"components\" must be an array"}};
            for (size_t i = 0; i < comps.size(); ++i)
                BuildComponent(*o, comps[i], file, fmt::format("{}/components/{}", ptr, i),
                               scopeRoot);
        }
        if (j.contains("children")) {
            const Json& ch = j["children"];
            if (!ch.is_array())
                throw Refusal{{file, ptr + "/children", "\"children\" must be an array"}};
            // Children inherit the scope, so "./" means the copy's root at any depth and not the
            // child itself. A nested template copy starts a scope of its own.
            for (size_t i = 0; i < ch.size(); ++i)
                BuildObject(ch[i], file, fmt::format("{}/children/{}", ptr, i), o, scopeRoot, stack,
                            depth + 1);
        }
        return o;
    }

    Object* BuildTemplate(const Json& j, const std::string& file, const std::string& ptr,
                          Object* parent, std::vector<std::string>& stack, int depth) {
        if (!j["template"].is_string())
            throw Refusal{{file, ptr + "/template", "a template is a path"}};
        std::string path = j["template"].get<std::string>();
        Enter(path, file, ptr + "/template", stack);
        const FileDoc& doc = Read(path, file, ptr + "/template");
        // A template file holds its object either under "object" or as the whole document. The
        // pointer passed on differs accordingly, so that errors name the right place in the file.
        const Json& body = doc.json.contains("object") ? doc.json["object"] : doc.json;
        // The depth is passed on unchanged, because the copy's root stands where the entry stood
        // and adds no level.
        Object* o = BuildObject(body, doc.path, doc.json.contains("object") ? "/object" : "",
                                parent, nullptr, stack, depth, true);
        stack.pop_back();
        // Runs before the entry's own components and children are added, so an override can reach
        // only what the template brought with it.
        if (j.contains("set")) ApplyOverrides(*o, j["set"], file, ptr + "/set");
        return o;
    }

    // "set": {"Child/Path:Class.field": value}; an empty path is the copy's root.
    void ApplyOverrides(Object& root, const Json& set, const std::string& file,
                        const std::string& ptr) {
        if (!set.is_object())
            throw Refusal{{file, ptr, "\"set\" maps \"Path:Class.field\" to values"}};
        for (auto& [key, value] : set.items()) {
            std::string where = ptr + "/" + key;
            size_t colon = key.find(':');
            // The dot is searched from the colon on, so object names may contain dots. In
            // "Body/Arm:Light.range" the colon is at 8 and the dot at 14, which gives path
            // "Body/Arm", class "Light" (5 characters from 9) and field "range".
            size_t dot = key.find('.', colon == std::string::npos ? 0 : colon);
            if (colon == std::string::npos || dot == std::string::npos)
                throw Refusal{{file, where, "an override is written \"Path:Class.field\""}};
            std::string path = key.substr(0, colon), cls = key.substr(colon + 1, dot - colon - 1),
                        field = key.substr(dot + 1);
            Object* target = path.empty() ? &root : root.Find(path);
            if (!target) throw Refusal{{file, where, "no object \"" + path + "\" in the template"}};
            const ClassInfo* info = Registry::Get().Find(cls);
            Component* comp = info ? target->GetComponent(*info) : nullptr;
            if (!comp) throw Refusal{{file, where, "no " + cls + " on \"" + path + "\""}};
            // The field is looked up in the class of the component found, not in the class that
            // the key names.
            const FieldInfo* f = comp->classInfo().FindField(field);
            if (!f) throw Refusal{{file, where, cls + " has no field \"" + field + "\""}};
            // Overrides run after the template's own values, so they win.
            overrides_.push_back({comp, f, &value, file, where, &root});
        }
    }

    void ApplyHeader(Object& o, const Json& j, const std::string& file, const std::string& ptr) {
        auto text = [&](const char* key, std::string& out) {
            if (!j.contains(key)) return;
            if (!j[key].is_string())
                throw Refusal{
                    {file, ptr + "/" + key, std::string("\"") + key + "\" must be a text"}};
            out = j[key].get<std::string>();
        };
        auto flag = [&](const char* key, bool& out) {
            if (!j.contains(key)) return;
            if (!j[key].is_boolean())
                throw Refusal{
                    {file, ptr + "/" + key, std::string("\"") + key + "\" must be true or false"}};
            out = j[key].get<bool>();
        };
        auto vec = [&](const char* key, auto&& apply) {
            if (!j.contains(key)) return;
            const Json& v = j[key];
            if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
                !v[2].is_number())
                throw Refusal{
                    {file, ptr + "/" + key, std::string("\"") + key + "\" must be three numbers"}};
            apply(Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()));
        };
        text("name", o.name);
        // Starting from the present tag means that a copy without a "tag" key sets the template's
        // tag again instead of losing it.
        std::string tag = o.tag();
        text("tag", tag);
        o.SetTag(std::move(tag));
        bool active = o.activeSelf();
        flag("active", active);
        if (!active) o.SetActive(false);
        flag("persistent", o.persistent);
        vec("position", [&](Vec3 p) { o.SetLocalPosition(p); });
        vec("rotation", [&](Vec3 r) { o.SetLocalRotation(QuatFromEuler(r)); });
        vec("scale", [&](Vec3 s) { o.SetLocalScale(s); });
    }

    // Creates the component at once but only notes its fields, because their values may refer to
    // objects that do not exist yet. Unknown classes and fields are refused already here, before
    // any value is read.
    void BuildComponent(Object& o, const Json& j, const std::string& file, const std::string& ptr,
                        Object* scopeRoot) {
        if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
            throw Refusal{{file, ptr, "a component needs \"class\""}};
        for (auto& [key, _] : j.items())
            if (key != "class" && key != "enabled" && key != "fields")
                throw Refusal{{file, ptr + "/" + key, "unknown key \"" + key + "\""}};
        std::string name = j["class"].get<std::string>();
        const ClassInfo* cls = Registry::Get().Find(name);
        if (!cls) throw Refusal{{file, ptr + "/class", "unknown class \"" + name + "\""}};
        // A class can be registered without a way to create it; naming one in a scene is refused
        // before the call below could need it.
        if (!cls->create)
            throw Refusal{{file, ptr + "/class", "class \"" + name + "\" cannot be created"}};
        Component* c = o.AddComponent(*cls);
        if (j.contains("enabled")) {
            if (!j["enabled"].is_boolean())
                throw Refusal{{file, ptr + "/enabled", "\"enabled\" must be true or false"}};
            c->SetEnabled(j["enabled"].get<bool>());
        }
        if (!j.contains("fields")) return;
        const Json& fields = j["fields"];
        if (!fields.is_object())
            throw Refusal{{file, ptr + "/fields", "\"fields\" must be an object"}};
        for (auto& [key, value] : fields.items()) {
            const FieldInfo* f = cls->FindField(key);
            if (!f)
                throw Refusal{
                    {file, ptr + "/fields/" + key, name + " has no field \"" + key + "\""}};
            // `value` is a reference to the element inside the parsed document, so its address
            // remains good after this loop.
            pending_.push_back({c, f, &value, file, ptr + "/fields/" + key, scopeRoot});
        }
    }

    // Puts the top-level objects that name a parent under it, in file order,
    // so that a file can add to a tree that another file holds.
    void ApplyMoves() {
        for (auto& m : moves_) {
            // Searched anew for each move, so earlier moves count. Once "Lamp" has gone under
            // "House" it is no longer a root, and a later entry has to name it "House/Lamp".
            Object* target = FindStaged(m.parent);
            if (!target)
                throw Refusal{
                    {m.file, m.pointer, "no object \"" + m.parent + "\" to be the parent"}};
            int depth = 0;
            // Walks from the target up to its root, counting the levels above the moved object's
            // new place. Meeting the object itself on the way means the target lies inside it, and
            // the move would close a loop.
            for (Object* p = target; p; p = p->parent(), ++depth)
                if (p == m.object)
                    throw Refusal{{m.file, m.pointer, "an object cannot be its own parent"}};
            // Each tree is within the limit, but one under another may not be.
            if (depth + Height(m.object) > kMaxObjectDepth)
                throw Refusal{{m.file, m.pointer,
                               fmt::format("objects nested deeper than {}", kMaxObjectDepth)}};
            // Once it has a parent, the object must not be discarded or handed over as a root as
            // well, so it leaves the list first.
            std::erase(roots_, m.object);
            world_.AdoptDetached(m.object, target);
        }
    }

    // The levels of `root`'s tree, itself included; walked without recursion.
    static int Height(const Object* root) {
        int height = 0;
        std::vector<std::pair<const Object*, int>> open{{root, 1}};
        while (!open.empty()) {
            auto [o, level] = open.back();
            open.pop_back();
            height = std::max(height, level);
            for (const Object* c : o->children()) open.emplace_back(c, level + 1);
        }
        return height;
    }

    // Sets every field once all objects exist, so references may point forward.
    void ApplyFields() {
        // All plain fields go first and all overrides after them, whatever order the files were
        // read in.
        for (auto* list : {&pending_, &overrides_})
            for (auto& p : *list) {
                // An entry count of 0 means that the field has no fixed size. The check covers
                // arrays only; other values go straight to the setter, which answers with an empty
                // text when it accepts them.
                const size_t want = p.field->entries;
                if (want && p.value->is_array() && p.value->size() != want)
                    throw Refusal{
                        {p.file, p.pointer,
                         fmt::format("{} of {} on {}: expected {} entries, got {}", p.field->name,
                                     ClassNameOf(*p.component), p.component->object().Path(), want,
                                     p.value->size())}};
                Value v = ToValue(*p.value, p);
                if (auto err = p.field->set(p.component, v); !err.empty())
                    throw Refusal{{p.file, p.pointer, p.field->name + ": " + err}};
            }
    }

    // Converts recursively, so references may also sit inside lists and records. Every number
    // becomes a double, which holds whole numbers exactly only up to 2^53.
    Value ToValue(const Json& j, const PendingField& p) {
        switch (j.type()) {
            case Json::value_t::null:
                return Value();
            case Json::value_t::boolean:
                return Value(j.get<bool>());
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float:
                return Value(j.get<double>());
            case Json::value_t::string:
                return Value(j.get<std::string>());
            case Json::value_t::array: {
                Value::List l;
                for (auto& e : j) l.push_back(ToValue(e, p));
                return Value(std::move(l));
            }
            case Json::value_t::object: {
                // An object counts as a reference only if "ref" is its sole key and holds a text.
                // With a second key beside it, it becomes an ordinary record; "asset" below
                // follows the same rule.
                if (j.contains("ref") && j.size() == 1 && j["ref"].is_string())
                    return Resolve(j["ref"].get<std::string>(), p);
                if (j.contains("asset") && j.size() == 1 && j["asset"].is_string())
                    return Value(AssetRef{"", j["asset"].get<std::string>()});
                Value::Record r;
                for (auto& [k, v] : j.items()) r.emplace_back(k, ToValue(v, p));
                return Value(std::move(r));
            }
            default:
                throw Refusal{{p.file, p.pointer, "unsupported value"}};
        }
    }

    // "/Root/Child", "/Root/Child:Class", and "./Child" inside a template.
    Value Resolve(const std::string& ref, const PendingField& p) {
        std::string path = ref, cls;
        // The last colon parts the class from the path: "/Yard/Gate:Door" gives the component Door
        // on "/Yard/Gate", while "/Yard/Gate" alone gives the object.
        if (auto colon = ref.rfind(':'); colon != std::string::npos) {
            path = ref.substr(0, colon);
            cls = ref.substr(colon + 1);
        }
        Object* o = nullptr;
        if (path == "." || path.rfind("./", 0) == 0) {
            if (!p.templateRoot)
                throw Refusal{{p.file, p.pointer, "\"./\" references are only for templates"}};
            o = path == "." ? p.templateRoot : p.templateRoot->Find(path.substr(2));
        } else {
            // Such paths are searched only in the trees of this load. Objects already live in the
            // world are not found, so a template instantiated on its own sees just its own copy.
            o = FindStaged(path);
        }
        if (!o) throw Refusal{{p.file, p.pointer, "reference to nothing: \"" + ref + "\""}};
        if (cls.empty()) return Value(Ref<Object>(o));
        const ClassInfo* info = Registry::Get().Find(cls);
        if (!info)
            throw Refusal{{p.file, p.pointer, "unknown class \"" + cls + "\" in \"" + ref + "\""}};
        Component* c = o->GetComponent(*info);
        if (!c)
            throw Refusal{
                {p.file, p.pointer, "reference to nothing: no " + cls + " on \"" + path + "\""}};
        return Value(Ref<Component>(c));
    }

    Object* FindStaged(std::string_view path) const {
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view root = path.substr(0, slash);
        // Roots may share a name. For "Level/Lamp" a first "Level" without a "Lamp" is passed over
        // and the next one tried; for "Level" alone the first in the list is taken.
        for (Object* r : roots_) {
            if (r->name != root) continue;
            if (slash == std::string_view::npos) return r;
            if (Object* o = r->Find(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }

    // Hands the trees over to the caller, who must attach or discard them, as the destructor no
    // longer knows them.
    std::vector<Object*> TakeRoots() { return std::exchange(roots_, {}); }

private:
    World& world_;
    const AssetFolders& folders_;
    // A std::map keeps its elements in place when others are added. The pointers in the two
    // pending lists, and the references that Read returns, depend on this.
    std::map<std::string, FileDoc> docs_;
    std::vector<Object*> roots_;
    std::vector<PendingField> pending_, overrides_;
    struct Move {
        Object* object;
        std::string parent, file, pointer;
    };
    std::vector<Move> moves_;
};

namespace {

// Reads the scene's files one per step (a file's includes are only known once
// it is read), then builds everything in the last step.
class FileSceneJob : public SceneJob {
public:
    FileSceneJob(World& world, const AssetFolders& folders, std::string file)
        : builder_(world, folders), main_(std::move(file)) {
        queue_.push_back({main_, "", ""});
    }

    // Returns false while there is more to do and true once finished, also after a failure, so the
    // caller has to look at Error before taking the roots. Further calls then do nothing.
    bool Step() override {
        if (done_) return true;
        try {
            if (!queue_.empty()) {
                Want w = queue_.front();
                queue_.pop_front();
                const FileDoc& doc = builder_.Read(w.path, w.from, w.pointer);
                ++read_;
                if (doc.json.is_object() && doc.json.contains("include") &&
                    doc.json["include"].is_array()) {
                    const Json& inc = doc.json["include"];
                    // Entries that are not texts are passed over here, because BuildFile refuses
                    // them later with their place. An include already seen is not queued again.
                    for (size_t i = 0; i < inc.size(); ++i)
                        if (inc[i].is_string() && !seen_.count(inc[i].get<std::string>())) {
                            seen_.insert(inc[i].get<std::string>());
                            queue_.push_back(
                                {inc[i].get<std::string>(), w.path, fmt::format("/include/{}", i)});
                        }
                }
                return false;
            }
            // Included files now come from the builder's store. Template files were not queued, so
            // they are read during this step.
            std::vector<std::string> stack{main_};
            builder_.BuildFile(builder_.Read(main_, "", ""), stack);
            builder_.ApplyMoves();
            builder_.ApplyFields();
        } catch (const Refusal& r) {
            error_ = r.error;
        } catch (const Json::exception& e) {
            // The builder checks each value before it reads it; should one
            // slip through, the scene is refused rather than the game ended.
            error_ = SceneError{main_, "file", e.what()};
        }
        done_ = true;
        return true;
    }

    float Progress() const override {
        if (done_) return 1;
        // The extra 1 stands for the final build step, so the value stays below 1 until the job is
        // done. One file read and two waiting give 1 / 4. It can fall when a file brings many new
        // includes.
        return float(read_) / float(read_ + queue_.size() + 1);
    }
    const SceneError* Error() const override { return error_ ? &*error_ : nullptr; }
    std::vector<Object*> TakeRoots() override {
        // After an error the trees stay with the builder, which discards them when the job is
        // destroyed.
        return error_ ? std::vector<Object*>{} : builder_.TakeRoots();
    }

private:
    struct Want {
        std::string path, from, pointer;
    };
    SceneBuilder builder_;
    std::string main_;
    std::deque<Want> queue_;
    std::set<std::string> seen_;
    size_t read_ = 0;
    bool done_ = false;
    std::optional<SceneError> error_;
};

}  // namespace

SceneLoader::SceneLoader(World& world, AssetFolders folders)
    : impl_(std::make_unique<Impl>(world, std::move(folders))) {}

SceneLoader::~SceneLoader() = default;

static std::string SceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

bool SceneLoader::Exists(const std::string& sceneName) const {
    // Only a plain name can be a scene: "a/b" or one with ".." gives false before any folder is
    // searched.
    if (sceneName.empty() || sceneName.find('/') != std::string::npos ||
        sceneName.find('\\') != std::string::npos || sceneName.find("..") != std::string::npos)
        return false;
    std::string refused;
    std::optional<std::filesystem::path> file = impl_->folders.Find(SceneFile(sceneName), refused);
    return file && std::filesystem::is_regular_file(*file);
}

const std::filesystem::path& SceneLoader::SceneFolder(const std::string& sceneName) const {
    return impl_->folders.FolderOf(SceneFile(sceneName));
}

// Does not check that the scene exists. A missing file appears as the job's error after its first
// step.
std::unique_ptr<SceneJob> SceneLoader::Begin(const std::string& sceneName) {
    return BeginFile(SceneFile(sceneName));
}

std::unique_ptr<SceneJob> SceneLoader::BeginFile(const std::string& relativePath) {
    return std::make_unique<FileSceneJob>(impl_->world, impl_->folders, relativePath);
}

// Returns null, with the reason logged, when the template is refused; `parent` is then unchanged.
// Each call has its own builder, so the template is read and parsed anew.
Object* SceneLoader::Instantiate(const Template& tmpl, Object* parent) {
    SceneBuilder builder(impl_->world, impl_->folders);
    try {
        // Built as a one-object scene whose only entry is a copy of the template.
        Json entry = {{"template", tmpl.path}};
        std::vector<std::string> stack;
        int depth = 0;  // of the copy once under `parent`
        for (Object* p = parent; p; p = p->parent()) ++depth;
        // Built without a parent, so the copy is a root of the builder: references can find it and
        // a refusal discards it. The real parent's levels still count through `depth`.
        builder.BuildObject(entry, tmpl.path, "", nullptr, nullptr, stack, depth);
        builder.ApplyFields();
    } catch (const Refusal& r) {
        LogLine("Template refused: {}", r.error.ToString());
        return nullptr;
    } catch (const Json::exception& e) {
        LogLine("Template refused: {}: {}", tmpl.path, e.what());
        return nullptr;
    }
    // There is exactly one root, since the single entry has no parent and everything else hangs
    // below it. It joins the world only now, with its fields set.
    Object* root = builder.TakeRoots().front();
    impl_->world.AttachRoot(root, parent);
    return root;
}

}  // namespace hs
