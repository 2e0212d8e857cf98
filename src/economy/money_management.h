#pragma once
// The coin wallet of the car shop's scene: the balance in memory, shown on a
// label and saved under "GameScore". The shop pays prices and the video
// reward through it. Coins are an in-game currency only.
#include <cstdint>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

class MoneyManagement : public hs::Component {
    HS_COMPONENT(MoneyManagement)
public:
    int32_t totalMoney = 0;
    std::string totalMoneyKey;  // authored in the scene
    hs::Ref<hs::Label> totalMoneyText;
    hs::Ref<hs::AudioSource> audioSource;  // the one on this object, found at scene start
    const hs::SoundClip* buyClip = nullptr;
    const hs::SoundClip* errorClip = nullptr;

    // Finds the audio source, reads "GameScore" and shows it.
    void Start() override;
    void UpdateDisplay();
    int32_t GetMoney() const { return totalMoney; }
    // Adds `value` (negative to spend), shows the balance and saves "GameScore".
    // There is no lower bound: the shop compares the price first.
    void SetMoney(int32_t value);
    // As SetMoney, saving under `totalMoneyKey` instead.
    void ChangeMoney(int32_t value);
    // errorClip for a non-zero id, buyClip for 0.
    void PlayAudio(int32_t id);

    // Developer functions. Their keys (F6, F7, F8, handled in that order within
    // a frame) are read only in builds configured with HEARTHSIDE_DEV_KEYS.
    // Erases the whole saved store; the balance in memory and the label stay.
    void EraseSavedKeys();
    // Adds a million to the value saved under `totalMoneyKey`; memory and label stay.
    void AddMillionToSavedKey();
    // Saves the balance plus 500, reads it back and shows it without grouping.
    void AddFiveHundred();

#if HEARTHSIDE_DEV_KEYS
    void Awake() override;
    void Update() override;

private:
    hs::Input::Id eraseKey_ = 0, millionKey_ = 0, fiveHundredKey_ = 0;
#endif
};
