/*
 * Runs a car shop around one class-wide index, ID, which picks the model on display, its price and
 * its ownership key. Start shows the current car, finds the wallet and grants the first car on a
 * first run. NextCar and PrevCar destroy the displayed copy, move ID within the list and leave the
 * rest to StoreAndShow, which makes the new copy and refreshes buttons and price. BuyCar records
 * ownership and charges the wallet; SelectCar goes on to the level selector only with an owned
 * car.
 */
#include "economy/in_app_purchase.h"

#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"

HS_CLASS_WIDE(InAppPurchase, ID);
HS_REGISTER(InAppPurchase, hs::Component) {
    c.field("vehicles", &InAppPurchase::vehicles);
    c.field("CarInstanced", &InAppPurchase::CarInstanced);
    c.field("nextButton", &InAppPurchase::nextButton);
    c.field("BackButton", &InAppPurchase::BackButton);
    c.field("point", &InAppPurchase::point);
    c.field("Values", &InAppPurchase::Values);
    c.field("Lock", &InAppPurchase::Lock);
    c.field("Buy", &InAppPurchase::Buy);
    c.field("vehiclePriceText", &InAppPurchase::vehiclePriceText);
    c.field("vehicleNameText", &InAppPurchase::vehicleNameText);
    c.field("vehiclePictures", &InAppPurchase::vehiclePictures);
    c.field("vehiclePicture", &InAppPurchase::vehiclePicture);
    c.field("notEnoughCoinsPanel", &InAppPurchase::notEnoughCoinsPanel);
    c.field("selectButtons", &InAppPurchase::selectButtons);
    c.field("moneyManagement", &InAppPurchase::moneyManagement);
    c.field("levelName", &InAppPurchase::levelName);
    c.op("OpenMenu", &InAppPurchase::OpenMenu);
    c.op("NextCar", &InAppPurchase::NextCar);
    c.op("PrevCar", &InAppPurchase::PrevCar);
    c.op("SelectCar", &InAppPurchase::SelectCar);
    c.op("BuyCar", &InAppPurchase::BuyCar);
    c.op("NotEnoughCoinsPanelOff", &InAppPurchase::NotEnoughCoinsPanelOff);
    c.op("WatchVideo", &InAppPurchase::WatchVideo);
    c.op("UpdateVehiclePrice", &InAppPurchase::UpdateVehiclePrice);
    c.op("UpdateGuiButtons", &InAppPurchase::UpdateGuiButtons);
}

namespace {

// Ownership is an exact match with this number, so a key holding any other value counts as not
// owned. The FirstRun key uses the same mark.
constexpr int32_t kOwned = 3;
constexpr int32_t kVideoReward = 100;
constexpr const char* kFree = "Free";

}  // namespace

std::string InAppPurchase::OwnershipKey(int32_t car) { return "Car" + std::to_string(car); }

bool InAppPurchase::Owned() const { return engine().prefs().GetInt(OwnershipKey(ID)) == kOwned; }

void InAppPurchase::Awake() { backKey_ = engine().input().Key(hs::Input::kBackKey); }

void InAppPurchase::Start() {
    BackButton->SetActive(false);
    notEnoughCoinsPanel->SetActive(false);
    ShowCar();
    // Replaces whatever the registered field held, so the wallet used from here on is the one
    // found in the world.
    moneyManagement = engine().world().FindObjectOfType<MoneyManagement>();
    hs::PrefsStore& prefs = engine().prefs();
    // Car 0 is granted once, and the flag keeps later visits from repeating it. This has to come
    // before UpdateGuiButtons, which reads the ownership written here.
    if (prefs.GetInt("FirstRun") != kOwned) {
        prefs.SetInt(OwnershipKey(0), kOwned);
        prefs.SetInt("FirstRun", kOwned);
    }
    moneyManagement->UpdateDisplay();
    UpdateVehiclePrice();
    UpdateGuiButtons();
}

void InAppPurchase::Update() {
    if (engine().input().GetKey(backKey_)) OpenMenu();
}

void InAppPurchase::OpenMenu() { engine().LoadScene("MainMenu"); }

void InAppPurchase::ShowCar() {
    // An index outside the list throws here instead of reading past the end.
    hs::Object* copy = engine().Instantiate(*vehicles.at(size_t(ID)));
    CarInstanced = copy;
    CarInstanced->SetPosition(point->position());
    CarInstanced->SetRotation(point->rotation());
    CarInstanced->SetActive(true);
    if (vehicleNameText) vehicleNameText->text = CarInstanced->name;
    // The picture list may be shorter than the model list; a car without an entry leaves the
    // previous picture in place.
    if (vehiclePicture && size_t(ID) < vehiclePictures.size())
        vehiclePicture->picture = vehiclePictures[size_t(ID)];
}

void InAppPurchase::ShowPrice(const std::string& text, bool coins) {
    vehiclePriceText->text = text;
    vehiclePriceText->icon = coins ? "coins" : "";
}

// Expects ID to be final and the old copy already destroyed, because ShowCar only overwrites the
// reference to it.
void InAppPurchase::StoreAndShow() {
    hs::PrefsStore& prefs = engine().prefs();
    prefs.SetInt("CarID", ID);
    ID = prefs.GetInt("CarID");
    ShowCar();
    UpdateGuiButtons();
    UpdateVehiclePrice();
}

void InAppPurchase::NextCar() {
    // Destroyed even when ID cannot move: StoreAndShow makes a copy again in either case, so the
    // point is not left empty or holding two cars.
    engine().world().Destroy(CarInstanced.get());
    // With four models last is 3: a step from 2 reaches 3 and hides the Next button, and a further
    // call stays at 3.
    const int32_t last = int32_t(vehicles.size()) - 1;
    if (ID < last) {
        ++ID;
        BackButton->SetActive(true);
    }
    if (ID == last) nextButton->SetActive(false);
    StoreAndShow();
}

void InAppPurchase::PrevCar() {
    engine().world().Destroy(CarInstanced.get());
    if (ID > 0) {
        --ID;
        nextButton->SetActive(true);
    }
    if (ID == 0) BackButton->SetActive(false);
    StoreAndShow();
}

void InAppPurchase::UpdateVehiclePrice() {
    // Car 0 is shown as free whatever its saved key says, and its entry in Values is not read
    // here.
    if (ID == 0 || Owned()) {
        ShowPrice(kFree, false);
        return;
    }
    vehiclePriceText->SetEnabled(true);
    ShowPrice(std::to_string(Values.at(size_t(ID))), true);
}

void InAppPurchase::UpdateGuiButtons() {
    const bool owned = Owned();
    Lock->SetActive(!owned);
    Buy->SetActive(!owned);
    selectButtons->SetActive(owned);
    // The price label is touched only for an owned car; the coin price of the others comes from
    // UpdateVehiclePrice.
    if (owned) ShowPrice(kFree, false);
}

void InAppPurchase::BuyCar() {
    const int32_t price = Values.at(size_t(ID));
    // A balance equal to the price is enough: 500 coins buy a car that costs 500.
    if (moneyManagement->GetMoney() < price) {
        notEnoughCoinsPanel->SetActive(true);
        return;
    }
    engine().prefs().SetInt(OwnershipKey(ID), kOwned);
    // SetMoney is given a change, not a new balance: a price of 500 goes in as -500, and the video
    // reward as 100.
    moneyManagement->SetMoney(-price);
    // Sets by hand the state UpdateGuiButtons gives an owned car, so the two must be kept in step.
    Lock->SetActive(false);
    Buy->SetActive(false);
    selectButtons->SetActive(true);
    moneyManagement->UpdateDisplay();
    ShowPrice(kFree, false);
}

void InAppPurchase::SelectCar() {
    // The select buttons are hidden for a car that is not owned, but the operation can also be
    // called by name, so it checks for itself.
    if (!Owned()) return;
    engine().prefs().SetInt("CarID", ID);
    engine().LoadSceneAsync("LevelSelector");
}

void InAppPurchase::NotEnoughCoinsPanelOff() { notEnoughCoinsPanel->SetActive(false); }

void InAppPurchase::WatchVideo() {
    notEnoughCoinsPanel->SetActive(false);
    moneyManagement->SetMoney(kVideoReward);
    moneyManagement->UpdateDisplay();
}
