#pragma once
// The level selector: a grid of the twenty levels (own icon when open, lock
// icon when locked), a panel with the chosen level's picture and description,
// and a reset of every saved key. Levels 0 to "SavedLevel" are open.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class CLManager : public hs::Component {
    HS_COMPONENT(CLManager)
public:
    int32_t levelID = 0;  // "SavedLevel" as read at scene start
    int32_t tempId = 0;   // the level shown in the level panel
    std::string levelKey = "Level";
    // Per level, one entry for every child of levelCanvas.
    std::vector<const hs::Picture*> levelIcons;
    std::vector<const hs::Picture*> lockImage;
    hs::Ref<hs::Object> levelCanvas;  // child i is the button of level i, with an Image
    hs::Ref<hs::Label> instructions;
    hs::Ref<hs::Image> LevelImage;
    std::vector<std::string> Statement;
    hs::Ref<hs::Object> LevelPanel;
    hs::Ref<hs::Object> LTextPanel;  // shown 1 s after the scene starts
    hs::Ref<hs::Object> Ltext;       // shown 2 s after the scene starts
    const hs::SoundClip* clicksound = nullptr;

    void Awake() override;
    // Game speed 1, the grid's icons, then abc.
    void Start() override;
    // While the back key is held: on to the car shop.
    void Update() override;

    // Shows the level panel of an open level; a locked one only logs "Level is Locked".
    void LevelSelecter(int32_t level);
    // Starts the level shown in the panel (tempId); the argument is not used.
    void LevelSelect(int32_t selectedLevel);
    void TextOn();
    void back();
    // The on-screen buttons for players without a back key: the car shop (as
    // the back key does here) and the main menu.
    void OpenShop();
    void OpenMenu();
    void reset();
    void ButtonClick();
    hs::Routine abc();

private:
    hs::Input::Id backKey_ = 0;
};
