#pragma once
// The car shop. Shows one car model at a time on a display point, steps
// through the models, buys them with the wallet's coins and lets the player
// choose an owned one before going on to the level selector.
//
// Its selection index `ID` is class-wide: it survives scene changes and picks
// the player character in the level scene (0 at start-up, never reloaded
// from the saved keys). Ownership is saved as "Car<N>" = 3.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/money_management.h"
#include "platform/core/registry.h"
#include "platform/core/scene_loader.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class InAppPurchase : public hs::Component {
    HS_COMPONENT(InAppPurchase)
public:
    static inline int32_t ID = 0;

    // The models on sale; the index is the car number.
    std::vector<const hs::Template*> vehicles;
    hs::Ref<hs::Object> CarInstanced;  // the copy on display
    hs::Ref<hs::Object> nextButton;
    hs::Ref<hs::Object> BackButton;  // the Previous button
    hs::Ref<hs::Object> point;       // where the copy stands, and which way it faces
    std::vector<int32_t> Values;     // price of each car number
    hs::Ref<hs::Object> Lock;
    hs::Ref<hs::Object> Buy;
    hs::Ref<hs::Label> vehiclePriceText;  // a price with the coin icon, or "Free"
    hs::Ref<hs::Label> vehicleNameText;   // the model's name (its template's object name)
    // A picture of each model, shown on the panel that asks for more coins.
    std::vector<const hs::Picture*> vehiclePictures;
    hs::Ref<hs::Image> vehiclePicture;
    hs::Ref<hs::Object> notEnoughCoinsPanel;
    hs::Ref<hs::Object> selectButtons;
    hs::Ref<MoneyManagement> moneyManagement;  // the scene's wallet, found at scene start
    std::string levelName = "Day_Scene";       // a setting that no operation reads

    void Awake() override;
    void Start() override;
    // While the back key is held: back to the main menu.
    void Update() override;

    // Back to the main menu: the on-screen Back button, and the back key.
    void OpenMenu();
    void NextCar();
    void PrevCar();
    void SelectCar();
    void BuyCar();
    void NotEnoughCoinsPanelOff();
    // Grants 100 coins on the press itself and closes the panel.
    void WatchVideo();
    void UpdateVehiclePrice();
    void UpdateGuiButtons();

private:
    static std::string OwnershipKey(int32_t car);
    bool Owned() const;
    // A copy of the model at ID, placed at `point` and active.
    void ShowCar();
    // The step shared by NextCar and PrevCar once ID has moved.
    void StoreAndShow();
    void ShowPrice(const std::string& text, bool coins);

    hs::Input::Id backKey_ = 0;
};
