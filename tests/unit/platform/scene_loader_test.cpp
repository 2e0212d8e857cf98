// Scene files: what a good file builds, and a table of bad files, each refused
// with its file, position and reason, leaving the running scene untouched.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/audio/audio.h"
#include "platform/core/binding.h"
#include "platform/core/registry.h"

namespace hs::testing {

// Writes scene, template and asset files as text, loads them through the engine and checks the
// world that comes out. A test component, with fields of many kinds and one operation, receives
// the values. Valid files are checked field by field, then a table of faulty ones goes through a
// single parameterised test, which starts a working scene first and expects it still running after
// the refusal. The long texts for the depth rows are built by small helpers above the table,
// because the table keeps bare pointers into them.
struct Slot {
    std::string label;
    std::vector<Ref<Object>> items;
    // The quoted names are the keys a slot may have in a scene file; the misspelt "lable" in the
    // table is refused because it matches neither.
    static void Describe(RecordBuilder<Slot>& r) {
        r.field("label", &Slot::label);
        r.field("items", &Slot::items);
    }
};

class Holder : public Component {
    HS_COMPONENT(Holder)
public:
    // Starts at 0, so a count of 4 after the binding runs can only come from Bump(4).
    int32_t count = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    Vec3 offset{0, 0, 0};
    Ref<Object> target;
    // Written in a scene as "/Path:Class", since it points at a component; a plain object
    // reference has the path alone.
    Ref<Holder> other;
    std::vector<Slot> slots;
    std::vector<Binding> onPress;
    // Filled from {"asset": path} and null until then. The component only points at the clip and
    // does not free it.
    const SoundClip* clip = nullptr;
    std::vector<int32_t> perLevel;  // one entry for each of three levels
    void Bump(int32_t by) { count += by; }
};

// The scene texts below use these quoted names as keys, so renaming one here means renaming it in
// each text and in the expected positions of the table.
HS_REGISTER(Holder, Component) {
    c.field("count", &Holder::count);
    c.field("speed", &Holder::speed);
    c.field("flag", &Holder::flag);
    c.field("text", &Holder::text);
    c.field("offset", &Holder::offset);
    c.field("target", &Holder::target);
    c.field("other", &Holder::other);
    c.field("slots", &Holder::slots);
    c.field("onPress", &Holder::onPress);
    c.field("clip", &Holder::clip);
    // A list that is given must have exactly three entries: the table has 2 and 4 refused. A
    // Holder whose entry leaves the list out still loads, as the one on Later does.
    c.field("perLevel", &Holder::perLevel).entries(3);
    c.op("Bump", &Holder::Bump);
}

class SceneLoaderTest : public EngineFixture {};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesTemplatesAndIncludes) {
    WriteAsset("sounds/click.sound.json", R"({"tone": 880})");
    WriteAsset("templates/crate.json", R"(// a template with a reference to its own child
        {"object": {"name": "Crate", "tag": "Box", "children": [{"name": "Lid"}],
                    "components": [{"class": "Holder", "fields": {"target": {"ref": "./Lid"}, "count": 1}}]}})");
    // Main refers to /Later, which comes from the included file, so references can be resolved
    // only once the objects of all the files are known. The template entry brings its own name and
    // position and overrides one field through "set", whose key is written as ":Class.field".
    WriteAsset("scenes/Good.json", R"({
        // comments are allowed
        "objects": [
          {"name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "children": [
             {"name": "Child", "active": false, "position": [0, 0, 1]}]},
          {"name": "Main", "components": [{"class": "Holder", "enabled": false, "fields": {
             "count": 3, "speed": 2.5, "flag": true, "text": "hello", "offset": [1, 0, -1],
             "target": {"ref": "/Root/Child"}, "other": {"ref": "/Later:Holder"},
             "slots": [{"label": "a", "items": [{"ref": "/Root"}, null]}],
             "onPress": [{"target": {"ref": "/Later"}, "call": "Bump", "arg": 4}],
             "clip": {"asset": "sounds/click.sound.json"}, "perLevel": [4, 5, 6]}}]},
          {"template": "templates/crate.json", "name": "Crate2", "position": [5, 0, 0],
           "set": {":Holder.count": 9}}
        ],
        "include": ["zones/later.json"]})");
    WriteAsset("zones/later.json",
               R"({"objects": [{"name": "Later", "components": [{"class": "Holder"}]},
        {"name": "Added", "parent": "/Root", "components": [{"class": "Holder", "fields": {"target": {"ref": "/Root/Added"}}}]}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Good"));

    Object* child = world().FindByPath("/Root/Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->activeSelf());
    // The child sits 1 m ahead of a root turned a quarter to the right.
    EXPECT_NEAR(child->position().x, 2, 1e-4);
    // The turn carries the child's offset from (0, 0, 1) to (1, 0, 0), so z stays at the root's 3
    // while x goes from 1 to 2.
    EXPECT_NEAR(child->position().z, 3, 1e-4);

    auto* h = world().FindByPath("/Main")->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->enabled());
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->text, "hello");
    EXPECT_EQ(h->target.get(), child);
    auto* later = world().FindByPath("/Later")->GetComponent<Holder>();
    // The reference must give the component itself, the same pointer that GetComponent finds on
    // Later.
    EXPECT_EQ(h->other.get(), later);
    ASSERT_EQ(h->slots.size(), 1u);
    // The null in the list keeps its place as an empty reference and is not dropped, so the
    // positions of the other items hold.
    EXPECT_EQ(h->slots[0].items.size(), 2u);
    EXPECT_FALSE(h->slots[0].items[1]);
    ASSERT_NE(h->clip, nullptr);
    EXPECT_EQ(h->clip->path, "sounds/click.sound.json");
    EXPECT_EQ(h->perLevel, (std::vector<int32_t>{4, 5, 6}));
    ASSERT_EQ(h->onPress.size(), 1u);
    // Runs the bound operation on the Holder of Later with the stored argument: 0 + 4 = 4. The
    // binding names only the object, so the operation is looked up among its components.
    h->onPress[0].Invoke();
    EXPECT_EQ(later->count, 4);

    Object* added = world().FindByPath("/Root/Added");
    ASSERT_NE(added, nullptr);  // put under a root that another file holds
    EXPECT_EQ(added->GetComponent<Holder>()->target.get(), added);
    // With "parent" given, the object must not stand at the top level as well.
    EXPECT_EQ(world().FindByPath("/Added"), nullptr);

    Object* crate = world().FindByPath("/Crate2");
    ASSERT_NE(crate, nullptr);
    // The entry gives no tag, so the template's tag remains, although its name was replaced by
    // Crate2.
    EXPECT_EQ(crate->tag(), "Box");
    auto* ch = crate->GetComponent<Holder>();
    EXPECT_EQ(ch->count, 9);  // the override wins over the template's value
    // "./Lid" is read from the copied object, so it finds this copy's own child even though the
    // copy has another name than the template.
    EXPECT_EQ(ch->target.get(), crate->Find("Lid"));
}

TEST_F(SceneLoaderTest, TemplateCopiesAtRunTime) {
    // The object stands here at the top of the file, without the "object" key around it that the
    // test above uses; both forms load.
    WriteAsset("templates/crate.json", R"({"name": "Crate", "children": [{"name": "Lid"}],
        "components": [{"class": "Holder", "fields": {"target": {"ref": "./Lid"}}}]})");
    std::string err;
    const Template* t = AssetCache::Get().Load<Template>("templates/crate.json", err);
    ASSERT_NE(t, nullptr) << err;
    Object* a = engine().Instantiate(*t);
    Object* b = engine().Instantiate(*t);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The second copy must point at its own Lid. Had the reference been resolved once for the
    // template, both copies would share one target.
    EXPECT_EQ(b->GetComponent<Holder>()->target.get(), b->Find("Lid"));
    EXPECT_TRUE(a->activeInHierarchy());

    // Under 63 objects, the crate's two levels would be one too many.
    Object* deepest = nullptr;
    // The first object has no parent and is level 1, each later one hangs under the one before,
    // and `deepest` ends at level 63.
    for (int i = 0; i < 63; ++i) deepest = world().CreateObject("a", deepest);
    EXPECT_EQ(engine().Instantiate(*t, deepest), nullptr);
    // The crate itself would be level 64 and still fit; its Lid would be level 65, which is why
    // the position names /children/0 and not the crate.
    EXPECT_TRUE(
        LoggedContaining("templates/crate.json: /children/0: objects nested deeper than 64"));
    // One level higher the same template just fits: the parent is level 62, the crate 63 and the
    // Lid 64, so the limit itself is allowed.
    EXPECT_NE(engine().Instantiate(*t, deepest->parent()), nullptr);
}

// One row of the table. The last three texts are looked for as parts of the same log line, so they
// may be shortened but must not be null. `name` becomes part of the test's name and so needs to be
// unique and made of letters, digits and underscores.
struct BadScene {
    const char* name;
    const char* scene;      // the text of scenes/Bad.json
    // When null, no second file is written and extraText is not used.
    const char* extraPath;  // another file, if any
    const char* extraText;
    const char* file;  // expected in the error
    const char* position;
    const char* reason;
};

class BadSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

// A running scene is needed first, or there would be nothing to show that a refused load leaves
// the world as it was.
TEST_P(BadSceneTest, IsRefusedAndNothingStays) {
    const BadScene& b = GetParam();
    WriteAsset("scenes/Current.json", R"({"objects": [{"name": "Current"}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Current"));
    // Taken after Current is loaded; an equal count afterwards shows that no half-built object of
    // the bad scene was left behind.
    size_t before = world().ObjectCount();
    WriteAsset("scenes/Bad.json", b.scene);
    if (b.extraPath) WriteAsset(b.extraPath, b.extraText);

    EXPECT_FALSE(engine().LoadSceneNow("Bad"));
    EXPECT_EQ(engine().sceneName(), "Current");
    EXPECT_EQ(world().ObjectCount(), before);
    EXPECT_NE(world().FindByPath("/Current"), nullptr);
    // The refusal must be the last thing logged. A message added after it on the failure path
    // would make each row fail here.
    const std::string& line = Log::Get().Lines().back();
    EXPECT_NE(line.find(b.file), std::string::npos) << line;
    EXPECT_NE(line.find(b.position), std::string::npos) << line;
    EXPECT_NE(line.find(b.reason), std::string::npos) << line;
}

// An object entry named "a" with `levels` objects nested by "children",
// `innermost` added to the deepest one's keys.
static std::string Chain(int levels, const std::string& innermost = "") {
    // Chain(2) gives {"name": "a", "children": [{"name": "a"}]}: levels - 1 wrappers are opened,
    // the deepest object is written, then as many are closed.
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "a", "children": [)";
    // `innermost` follows the name directly, so it has to begin with a comma to keep the text
    // valid.
    text += R"({"name": "a")" + innermost + "}";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

// With n at 0 the result is empty.
static std::string Repeat(const std::string& part, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += part;
    return text;
}

// The outer object and list are levels 1 and 2 and each chained object adds two more, so 49 of
// them reach 100. At 13 characters of opening and 27 for each object, the next brace is at 13 + 49
// * 27 + 1 = 1337, the column the table expects.
static const std::string kChildren20000 = R"({"objects": [)" + Chain(20000) + "]}";
// Six brackets are open when the value starts at column 69. Another 94 fill the 100 levels up to
// column 162, so the refusal comes at column 163.
static const std::string kValue20000 =
    R"({"objects": [{"components": [{"class": "Holder", "fields": {"text": )" + Repeat("[", 20000) +
    Repeat("]", 20000) + "}}]}]}";
// 30 levels in the scene over 40 in the template it copies.
static const std::string kOverDeepTemplate =
    R"({"objects": [)" + Chain(30, R"(, "children": [{"template": "templates/deep.json"}])") + "]}";
// Within the limit by itself, with 40 levels; it becomes too deep only where the scene places it.
static const std::string kDeepTemplate = R"({"object": )" + Chain(40) + "}";
// The template's top object lands at level 31, so level 65, the first one refused, lies 34
// children below it. The closing ": " pins the end of the path, so a deeper position would not
// match.
static const std::string kDeepTemplatePlace = "/object" + Repeat("/children/0", 34) + ": ";
// Two trees within the limit, the second put under the first's deepest object.
static const std::string kOverDeepParent =
    R"({"objects": [)" + Chain(40) + ", " +
    Chain(30).insert(1, R"("parent": "/a)" + Repeat("/a", 39) + R"(", )") + "]}";

// Must stay below the strings whose c_str() it takes: statics in one file are initialised from top
// to bottom, and the pointers are read when the tests run. In the last row the second tree starts
// at level 41 under a chain of 40 and would reach level 70. Number errors give the column where
// the number starts, so edits to the text before it move the expected column.
static const BadScene kBadScenes[] = {
    {"syntax_error", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}", nullptr, nullptr,
     "scenes/Bad.json", "line 2", "syntax error"},
    {"unknown_class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})", nullptr,
     nullptr, "scenes/Bad.json", "/objects/0/components/0/class", "unknown class \"Nope\""},
    {"unknown_field",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"cnt": 1}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/objects/0/components/0/fields/cnt", "no field \"cnt\""},
    {"wrong_type",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"count": "3"}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/count", "expected an integer, got text"},
    {"fraction_for_integer",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"count": 1.5}}]}]})", nullptr,
     nullptr, "scenes/Bad.json", "/fields/count", "expected an integer"},
    {"wrong_record_field",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"slots": [{"lable": "x"}]}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/slots", "unknown field \"lable\""},
    {"reference_to_nothing",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"target": {"ref": "/Ghost"}}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/target", "reference to nothing"},
    {"component_reference_to_nothing",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"other": {"ref": "/A:Probe"}}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/other", "/A"},
    {"missing_asset",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"clip": {"asset": "sounds/none.json"}}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/clip", "missing asset \"sounds/none.json\""},
    {"include_cycle", R"({"include": ["zones/a.json"]})", "zones/a.json",
     R"({"include": ["scenes/Bad.json"]})", "zones/a.json", "/include/0", "include cycle"},
    {"broken_include", R"({"objects": [{"name": "A"}], "include": ["zones/b.json"]})",
     "zones/b.json", R"({"objects": [{"name": 5}]})", "zones/b.json", "/objects/0/name",
     "must be a text"},
    {"missing_include", R"({"include": ["zones/none.json"]})", nullptr, nullptr, "scenes/Bad.json",
     "/include/0", "cannot read"},
    {"include_outside_the_assets", R"({"include": ["zones/../../outside.json"]})",
     "../outside.json", R"({"objects": [{"name": "Outside"}]})", "scenes/Bad.json", "/include/0",
     "asset path \"zones/../../outside.json\" leads outside the assets folder"},
    {"absolute_include", R"({"include": ["/tmp/outside.json"]})", nullptr, nullptr,
     "scenes/Bad.json", "/include/0", "\"/tmp/outside.json\" is absolute"},
    {"template_outside_the_assets", R"({"objects": [{"template": "../outside.json"}]})",
     "../outside.json", R"({"name": "Outside"})", "scenes/Bad.json", "/objects/0/template",
     "leads outside the assets folder"},
    {"asset_outside_the_assets",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"clip": {"asset": "../outside.sound.json"}}}]}]})",
     "../outside.sound.json", R"({"tone": 880})", "scenes/Bad.json", "/fields/clip",
     "leads outside the assets folder"},
    {"empty_asset_path",
     R"({"objects": [{"components": [{"class": "Holder", "fields": {"clip": {"asset": ""}}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/clip", "an asset path is empty"},
    {"binding_to_unknown_operation",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"onPress": [{"target": {"ref": "/A:Holder"}, "call": "Jump"}]}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/onPress", "no operation \"Jump\""},
    {"binding_with_wrong_argument",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"onPress": [{"target": {"ref": "/A:Holder"}, "call": "Bump", "arg": "x"}]}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/onPress", "argument of \"Bump\""},
    {"unknown_key", R"({"objects": [{"name": "A", "colour": 1}]})", nullptr, nullptr,
     "scenes/Bad.json", "/objects/0/colour", "unknown key"},
    {"parent_to_nothing", R"({"objects": [{"name": "A", "parent": "/Nowhere"}]})", nullptr, nullptr,
     "scenes/Bad.json", "/objects/0/parent", "no object \"/Nowhere\""},
    {"nested_parent",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "parent": "/A"}]}]})", nullptr,
     nullptr, "scenes/Bad.json", "/objects/0/children/0/parent", "top-level"},
    {"bad_vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})", nullptr, nullptr,
     "scenes/Bad.json", "/objects/0/position", "three numbers"},
    {"list_of_levels_too_short",
     R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Holder", "fields": {"perLevel": [1, 2]}}]}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/objects/0/children/0/components/0/fields/perLevel",
     "perLevel of Holder on /A/B: expected 3 entries, got 2"},
    {"list_of_levels_too_long",
     R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {"perLevel": [1, 2, 3, 4]}}]}]})",
     nullptr, nullptr, "scenes/Bad.json", "/fields/perLevel", "expected 3 entries, got 4"},
    {"number_out_of_range", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", nullptr,
     nullptr, "scenes/Bad.json", "line 1, column 41", "number overflow parsing '1e400'"},
    {"number_out_of_range_in_template", R"({"objects": [{"template": "templates/t.json"}]})",
     "templates/t.json",
     R"({"object": {"components": [{"class": "Holder", "fields": {"speed": -1e400}}]}})",
     "templates/t.json", "line 1, column 68", "number overflow parsing '-1e400'"},
    {"children_nested_20000_deep", kChildren20000.c_str(), nullptr, nullptr, "scenes/Bad.json",
     "line 1, column 1337", "nested deeper than 100 levels"},
    {"value_nested_20000_deep", kValue20000.c_str(), nullptr, nullptr, "scenes/Bad.json",
     "line 1, column 163", "nested deeper than 100 levels"},
    {"objects_too_deep_through_a_template", kOverDeepTemplate.c_str(), "templates/deep.json",
     kDeepTemplate.c_str(), "templates/deep.json", kDeepTemplatePlace.c_str(),
     "objects nested deeper than 64"},
    {"objects_too_deep_through_a_parent", kOverDeepParent.c_str(), nullptr, nullptr,
     "scenes/Bad.json", "/objects/1/parent", "objects nested deeper than 64"},
};

// Names each test after its row, so a failure shows which scene text broke.
INSTANTIATE_TEST_SUITE_P(Table, BadSceneTest, ::testing::ValuesIn(kBadScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, SceneNamesCannotLeaveTheScenesFolder) {
    // The file really exists one folder above the scenes, so the answer has to come from the name
    // being refused and not from a missing file.
    WriteAsset("secret.json", R"({"objects": []})");
    EXPECT_FALSE(engine().SceneExists("../secret"));
    EXPECT_FALSE(engine().SceneExists(""));
}

}  // namespace hs::testing
