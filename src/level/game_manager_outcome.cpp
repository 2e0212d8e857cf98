// Level controller: the success and failure sequences, the pause panel,
// leaving the level scene, the click sound, links and the ad moments.
#include "ads/advertisement_manager.h"
#include "frontend/cl_progress.h"
#include "level/game_manager.h"
#include "level/quest.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene_access.h"
#include "story/eye_cut_scene.h"
#include "story/success.h"
#include "story/t_text.h"

using namespace hs;

// The banners exist once the manager has started; before that there is nothing to switch.
static void ShowBanner(const Ref<ads::BannerView>& banner, bool show) {
    if (!banner) return;
    if (show)
        banner->Show();
    else
        banner->Hide();
}

bool GameManager::ClaimOutcome() {
    // A level ends once. Several missions can ask for an outcome again (a
    // goal reached twice, a wrong answer after the clock ran out); running a
    // sequence twice would show its panels and place its ads twice.
    if (outcomeStarted_) return false;
    outcomeStarted_ = true;
    return true;
}

void GameManager::LevelComplete() { StartRoutine(LevelSuccessful()); }
void GameManager::failLevel() { StartRoutine(LevelFailed()); }

Routine GameManager::LevelSuccessful() {
    if (!ClaimOutcome()) co_return;
    GuiOff();
    Controls->SetActive(false);
    CompletedLevelImage->picture = LevelPics.at(size_t(Level));
    SetEachActive(CharacterGUI, false);
    Map->SetActive(false);
    timerStart = false;
    SuccessFailCam->SetActive(true);
    MainCamera->SetActive(false);
    CarCamera->SetActive(false);
    co_await Wait(2);

    WinText->GetComponent<T_Text>()->Statement =
        GetComponent<WinStatement>()->LevelWinStatements.at(size_t(Level));
    PopupCanvas->object().SetActive(true);
    AdvertisementManager* ads = AdvertisementManager::Get();
    if (ads) ShowBanner(ads->bannerView, false);
    if (Level == 19) {
        WinEnd->SetActive(true);
        co_await Wait(1);
        AdsCode();
        WinEndText->object().SetActive(true);
        co_await Wait(4);
        SetTimeScale(0);
        co_return;
    }
    Win->SetActive(true);
    if ((ads = AdvertisementManager::Get())) ShowBanner(ads->successBannerView, true);
    co_await Wait(0.5);
    AdsCode();
    co_await Wait(1.5);
    WinText->SetActive(true);
    co_await Wait(3);
    if (Level == 2) RateBtnInWin->SetActive(true);
    SetTimeScale(0);
}

Routine GameManager::LevelFailed() {
    if (!ClaimOutcome()) co_return;
    if (Level != 2) {
        // The level is lost wherever the father is, often far from its goal:
        // the outcome camera circles him, or the car he drives.
        Object* player = CurrentPlayer();
        Object* lost = player && player->activeInHierarchy() ? player : Car.get();
        if (auto* orbit = SuccessFailCam->GetComponent<Success>(); orbit && lost)
            orbit->Circle(*lost);
        SuccessFailCam->SetActive(true);
        MainCamera->SetActive(false);
    }
    SetEachActive(CharacterGUI, false);
    GuiOff();
    timerStart = false;
    co_await Wait(2);
    PopupCanvas->object().SetActive(true);
    Loose->SetActive(true);
    SetTimeScale(0);
}

void GameManager::AdsCode() {
    AdvertisementManager* ads = AdvertisementManager::Get();
    if (!ads) return;
    if (Level % 2 != 0)
        ads->Combination2();
    else
        ads->Combination1();
}

void GameManager::PauseMenu() {
    PopupCanvas->object().SetActive(true);
    Pause->SetActive(true);
    SetTimeScale(0);
}

void GameManager::Resume() {
    PopupCanvas->object().SetActive(false);
    Pause->SetActive(false);
    SetTimeScale(1);
}

void GameManager::Restart() {
    if (auto* ads = AdvertisementManager::Get()) ads->Restart();
    engine().LoadScene("Loading");
}

void GameManager::Home() {
    if (auto* ads = AdvertisementManager::Get()) ads->MainMenu();
    engine().LoadScene("MainMenu");
}

void GameManager::StoreProgress() { GetComponent<CLProgress>()->UpdateLevel("Level", Level); }

void GameManager::NextLevel() {
    StoreProgress();
    engine().LoadScene("LevelSelector");
}

void GameManager::HomeSuccess() {
    if (auto* ads = AdvertisementManager::Get()) ads->MainMenu();
    StoreProgress();
    engine().LoadScene("MainMenu");
}

void GameManager::ButtonClick() {
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(Click, 0.6f);
}

void GameManager::EyeBlinkCutScene(const std::string& statement, float textTime) {
    EyeCutScene->SetActive(true);
    auto* scene = EyeCutScene->GetComponent<::EyeCutScene>();
    if (!scene) throw MissingReference(EyeCutScene->Path() + " carries no EyeCutScene");
    scene->Statement = statement;
    scene->TextTime = textTime;
}

void GameManager::rateUs() {
    if (auto* ads = AdvertisementManager::Get()) ads->RateUs();
}

static constexpr const char* kStorePage = "market://details?id=";

void GameManager::PromoOne() { engine().OpenURL(kStorePage + PromoPackageOne); }
void GameManager::PromoTwo() { engine().OpenURL(kStorePage + PromoPackageTwo); }
void GameManager::PromoThree() { engine().OpenURL(kStorePage + PromoPackageThree); }

void GameManager::OnDestroy() {
    if (auto* ads = AdvertisementManager::Get()) {
        ShowBanner(ads->successBannerView, false);
        ShowBanner(ads->bannerView, true);
    }
}
