// The player's settings: the file and its checks, the panel of the main menu,
// and the pause on focus loss. (They sit with the sound's tests because the
// volumes are most of them.)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../platform/engine_fixture.h"
#include "frontend/settings_panel.h"
#include "level/focus_pause.h"
#include "level/game_manager.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace hs::testing {
namespace {

// Checks settings from the JSON value up to the screen. Apply merges a parsed object into a
// Settings or refuses it whole; UserSettings layers the player's file over the shipped one, saves
// on Change and tells onChange; the panel and PauseOnFocusLoss act on the result. The file tests
// share a fixture that writes both files under its own directory, so each UserSettings built there
// reads what the test has just put on disk. The last test lays out the real main menu instead, at
// each size the panel offers.
TEST(Settings, ApplyTakesWhatIsNamedAndRefusesBadValuesWhole) {
    Settings s;
    std::string error;
    ASSERT_TRUE(s.Apply(
        nlohmann::json::parse(R"({"musicVolume": 0.25, "vsync": false, "frameCap": 30})"), error));
    EXPECT_FLOAT_EQ(s.musicVolume, 0.25f);
    EXPECT_FALSE(s.vsync);
    EXPECT_EQ(s.frameCap, 30);
    EXPECT_FLOAT_EQ(s.masterVolume, 1);  // not named: kept

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"volume": 1})", "unknown setting \"volume\""},
        {R"({"soundVolume": 1.5})", "soundVolume: expected a number from 0 to 1, got 1.5"},
        {R"({"fullscreen": "yes"})", "fullscreen: expected true or false, got \"yes\""},
        {R"({"frameCap": 59.5})", "frameCap: expected a whole number from 0 to 1000, got 59.5"},
        {R"({"interfaceScale": 0.1})", "interfaceScale: expected a number from 0.5 to 2, got 0.1"},
        {R"({"masterVolume": 0, "pauseOnFocusLoss": 1})",
         "pauseOnFocusLoss: expected true or false, got 1"},
        {R"({"quality": "ultra"})",
         "quality: expected one of auto, low, medium, high, got \"ultra\""},
        {R"({"quality": 2})", "quality: expected one of auto, low, medium, high, got 2"},
        {R"({"gles": "on"})", "gles: expected true or false, got \"on\""},
        {R"([])", "expected an object of settings, got []"},
    };
    for (const Case& c : cases) {
        // The copy catches a partial apply. In the case with masterVolume 0 and a bad
        // pauseOnFocusLoss, the first value is valid, and masterVolume would drop from 1 to 0 if
        // values were stored before the rest were checked.
        Settings before = s;
        EXPECT_FALSE(s.Apply(nlohmann::json::parse(c.text), error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(s.ToJson(), before.ToJson()) << c.text << " changed the settings";
    }
}

class SettingsFileTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text opens with a // comment, so loading has to accept comments. The musicVolume of
        // 0.8 is what later tests look for when the defaults should hold.
        WriteAsset("settings/settings.json", R"(// shipped
            {"masterVolume": 1, "musicVolume": 0.8, "vsync": true, "frameCap": 60, "pauseOnFocusLoss": true})");
    }
    std::filesystem::path Shipped() const { return dir_ / "assets" / "settings" / "settings.json"; }
    std::filesystem::path User() const { return dir_ / "settings.json"; }
    void WriteUser(const std::string& text) const { std::ofstream(User()) << text; }
};

TEST_F(SettingsFileTest, PlayersFileGoesOverTheDefaultsAndChangesAreSaved) {
    WriteUser(R"({"musicVolume": 0.3})");
    auto s = std::make_unique<UserSettings>(Shipped(), User());
    EXPECT_FLOAT_EQ(s->get().musicVolume, 0.3f);
    EXPECT_EQ(s->get().frameCap, 60);
    int told = 0;
    // Adds the new fullscreen value, not just a count: the total is 1 only if the callback runs
    // once and already sees the change. A call with the old settings would add 0.
    s->onChange = [&](const Settings& now) { told += now.fullscreen; };
    s->Change([](Settings& v) { v.fullscreen = true; });
    EXPECT_EQ(told, 1);
    // The first object is still alive, so the change must have reached the file within Change
    // itself, not when the object is destroyed.
    auto again = std::make_unique<UserSettings>(Shipped(), User());
    EXPECT_TRUE(again->get().fullscreen);
    EXPECT_FLOAT_EQ(again->get().musicVolume, 0.3f);
}

// A refused file leaves the shipped values in force, and the log names the place where reading
// stopped. The column is that of the offending token's first character, counted from 1: in the
// second case the number starts after 16 characters, hence column 17.
TEST_F(SettingsFileTest, DamagedFileIsRefusedWithPlaceAndReason) {
    // Far past the limit of 100 levels. Alone, the 101st bracket is refused at column 101. Inside
    // the object, which is itself one level, the 100th bracket is already too deep, and after the
    // 16 characters before it that is column 116.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        std::string text, reason;
    } cases[] = {
        {R"({"musicVolume": 7})", "musicVolume: expected a number from 0 to 1, got 7"},
        {R"({"musicVolume": 1e400})", "line 1, column 17: number overflow parsing '1e400'"},
        {"{\"vsync\": true,\n \"frameCap\": -1e400}",
         "line 2, column 14: number overflow parsing '-1e400'"},
        {R"({"vsync": true,})",
         "line 1, column 16: syntax error while parsing object key - unexpected '}'; expected "
         "string literal"},
        {deep, "line 1, column 101: nested deeper than 100 levels"},
        {R"({"musicVolume": )" + deep + "}", "line 1, column 116: nested deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        WriteUser(c.text);
        UserSettings s(Shipped(), User());
        EXPECT_FLOAT_EQ(s.get().musicVolume, 0.8f) << c.reason;
        EXPECT_TRUE(s.get().vsync) << c.reason;
        EXPECT_TRUE(
            Logged("Settings: " + User().string() + ": " + c.reason + "; the defaults are used"))
            << Log::Get().Lines().back();
    }
}

// Each pass refuses a damaged file and then saves a change, which puts a good file back at the
// same path. The second refusal must take the number 2 and leave the first copy as it was.
TEST_F(SettingsFileTest, EachRefusedFileIsSetAsideUnderItsOwnNumber) {
    const std::string damaged[] = {R"({"musicVolume": 7})", R"({"gles": 1e400})"};
    for (const std::string& text : damaged) {
        WriteUser(text);
        UserSettings s(Shipped(), User());
        s.Change([](Settings& v) { v.soundVolume = 0.5f; });
    }
    for (int n = 1; n <= 2; ++n) {
        std::ifstream aside(User().string() + ".broken-" + std::to_string(n));
        // Compared byte for byte: the player gets back exactly what was written, not a reformatted
        // version.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged[n - 1]);
    }
    EXPECT_TRUE(Logged("Settings: the refused file is kept as " + User().string() + ".broken-2"));
    // The file saved after the second refusal loads normally, so a refusal does not stop later
    // changes from being kept.
    EXPECT_FLOAT_EQ(UserSettings(Shipped(), User()).get().soundVolume, 0.5f);
}

// When the refused file cannot be moved out of the way, keeping the player's text wins over
// saving. The change still holds in memory for this run, but the file on disk stays untouched.
TEST_F(SettingsFileTest, RefusedFileThatCannotBeSetAsideIsNotOverwritten) {
    // A name of 255 bytes, the most a file may have: no ".broken-N" can be added.
    const std::filesystem::path user = dir_ / (std::string(250, 's') + ".json");
    const std::string players = R"({"vsync": 2})";
    std::ofstream(user) << players;
    UserSettings s(Shipped(), user);
    s.Change([](Settings& v) { v.soundVolume = 0.5f; });
    EXPECT_FLOAT_EQ(s.get().soundVolume, 0.5f);
    std::ifstream kept(user);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), players);
    EXPECT_TRUE(LoggedContaining("cannot be set aside: File name too long"));
}

TEST_F(SettingsFileTest, PanelShowsAndCyclesTheSettings) {
    UserSettings* settings = &engine().service<UserSettings>();
    int changes = 0;
    settings->onChange = [&](const Settings&) { ++changes; };

    Object* panel = world().CreateObject("Settings");
    // Inactive until the labels and the slider are assigned: switching the panel on is what fills
    // them from the settings, so they have to be in place first.
    panel->SetActive(false);
    auto* p = panel->AddComponent<SettingsPanel>();
    auto label = [&](const char* name) {
        return world().CreateObject(name, panel)->AddComponent<Label>();
    };
    p->frameRateText = label("FrameRate");
    p->scaleText = label("Scale");
    p->pauseText = label("Pause");
    p->qualityText = label("Quality");
    p->rendererText = label("Renderer");
    auto* music = world().CreateObject("Music", panel)->AddComponent<Slider>();
    p->musicSlider = music;
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(music->value, 0.8f);
    EXPECT_EQ(changes, 0);  // showing a value changes nothing

    std::vector<std::string> rates, scales;
    // The text is taken before each press, so the list starts with the current choice; the fifth
    // press wraps round to VSync. The loop for the sizes reads after the press, so its list starts
    // one step past 100% and ends there.
    for (int i = 0; i < 5; ++i) {
        rates.push_back(p->frameRateText->text);
        p->NextFrameRate();
    }
    EXPECT_EQ(rates, (std::vector<std::string>{
                         "Frame rate: VSync", "Frame rate: 30 a second", "Frame rate: 60 a second",
                         "Frame rate: 120 a second", "Frame rate: No limit"}));
    EXPECT_EQ(p->frameRateText->text, "Frame rate: VSync");
    for (int i = 0; i < 4; ++i) {
        p->NextInterfaceScale();
        scales.push_back(p->scaleText->text);
    }
    EXPECT_EQ(scales, (std::vector<std::string>{"Interface size: 125%", "Interface size: 150%",
                                                "Interface size: 75%", "Interface size: 100%"}));
    p->TogglePauseOnFocusLoss();
    EXPECT_EQ(p->pauseText->text, "Pause when away: Off");
    // The quality starts unchosen ("auto" until measured), then cycles.
    EXPECT_EQ(p->qualityText->text, "Picture: Auto");
    std::vector<std::string> qualities;
    // The fourth press goes from High to Low: once a quality is chosen, cycling does not come back
    // to Auto.
    for (int i = 0; i < 4; ++i) {
        p->NextQuality();
        qualities.push_back(p->qualityText->text);
    }
    EXPECT_EQ(qualities, (std::vector<std::string>{"Picture: Low", "Picture: Medium",
                                                   "Picture: High", "Picture: Low"}));
    EXPECT_EQ(settings->get().quality, "low");
    p->ToggleGles();
    EXPECT_EQ(p->rendererText->text, "Renderer: GL ES");
    EXPECT_TRUE(settings->get().gles);
    p->SetMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(settings->get().musicVolume, 0.4f);
    // One call for each press or slider move: 5 frame rates, 4 sizes, 1 pause, 4 qualities, 1
    // renderer and 1 volume make 16. A new step above this point changes the sum.
    EXPECT_EQ(changes, 16);

    // A change made elsewhere while the panel is open (F11) shows on the next frame.
    p->fullscreenText = label("Fullscreen");
    // The label joins after the panel was shown, so it is given the old text by hand. The change
    // then goes through the settings and not the panel, which leaves the panel's own frame to pick
    // it up.
    p->fullscreenText->text = "Fullscreen: Off";
    settings->Change([](Settings& v) { v.fullscreen = true; });
    Frames(1);
    EXPECT_EQ(p->fullscreenText->text, "Fullscreen: On");
}

// PauseOnFocusLoss returns the level it has just stopped, or nullptr when it did nothing: no
// level, the setting off, or the game already stopped.
TEST_F(SettingsFileTest, FocusLossPausesARunningLevelOnly) {
    Settings s;
    EXPECT_EQ(PauseOnFocusLoss(s, engine()), nullptr);  // no level here

    Object* popups = world().CreateObject("Popups");
    // Both the popups and the pause screen inside them start inactive. The later activeInHierarchy
    // check therefore passes only if both are switched on.
    popups->SetActive(false);
    Object* pause = world().CreateObject("Pause", popups);
    pause->SetActive(false);
    auto* level = world().CreateObject("Controller")->AddComponent<GameManager>();
    level->PopupCanvas = popups->AddComponent<Canvas>();
    level->Pause = pause;

    s.pauseOnFocusLoss = false;
    EXPECT_EQ(PauseOnFocusLoss(s, engine()), nullptr);
    EXPECT_FALSE(pause->activeInHierarchy());
    s.pauseOnFocusLoss = true;
    EXPECT_EQ(PauseOnFocusLoss(s, engine()), level);
    EXPECT_TRUE(pause->activeInHierarchy());
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_EQ(PauseOnFocusLoss(s, engine()), nullptr);  // already stopped: nothing more to do
}

}  // namespace
}  // namespace hs::testing

namespace hs::testing {
namespace {

// The main menu's settings panel keeps its title and its Back on a 720-pixel
// screen at every interface size it offers.
TEST(SettingsPanelLayout, FitsTheScreenAtEveryInterfaceSize) {
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    ASSERT_TRUE(engine.LoadSceneNow("MainMenu"));
    engine.world().FindByPath("/SettingsCanvas")->SetActive(true);
    engine.Frame(1.0 / 60);
    Log::Get().SetEcho(true);
    // The same four sizes that the panel cycles through. The list is written out here, so a size
    // added to the panel must be added here too.
    for (float scale : {0.75f, 1.0f, 1.25f, 1.5f}) {
        UiLayout layout;
        layout.Build(engine.world(), 1280, 720, scale);
        for (const char* path : {"/SettingsCanvas/Box/Title", "/SettingsCanvas/Box/BackButton"}) {
            // Looked up by object in the finished layout; the null check stops the test before the
            // rectangle of a missing node is read.
            const UiNode* n = layout.Find(engine.world().FindByPath(path));
            ASSERT_NE(n, nullptr) << path;
            EXPECT_GE(n->rect.y, 0) << path << " at " << scale;
            // The lower edge is top plus height, so a box that grows with the scale fails here
            // once it runs past the bottom of the screen.
            EXPECT_LE(n->rect.y + n->rect.h, 720) << path << " at " << scale;
        }
    }
}

}  // namespace
}  // namespace hs::testing
