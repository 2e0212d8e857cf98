#pragma once
// The player characters' two outfits. The level controller's PlayerUniform
// puts on the first or the second; each is the main texture of the current
// player character's body renderer. In builds with developer keys, holding
// F9 puts on the first outfit and holding F10 the second (both: the second).
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/picture.h"

#if HEARTHSIDE_DEV_KEYS
#include "platform/input/input.h"
#endif

class PlayerTexture : public hs::Component {
    HS_COMPONENT(PlayerTexture)
public:
    // One entry per shop selection index (InAppPurchase::ID).
    std::vector<hs::Ref<hs::Object>> Player;  // carries that character's body renderer
    std::vector<const hs::Picture*> tex1;
    std::vector<const hs::Picture*> tex2;
    hs::Ref<hs::Object>
        rend;  // the current character, whose renderer wears the outfit; set when the scene starts

    void Start() override;
    void Texture1();
    void Texture2();

#if HEARTHSIDE_DEV_KEYS
    void Awake() override;
    void Update() override;

private:
    hs::Input::Id firstOutfitKey_ = 0, secondOutfitKey_ = 0;
#endif
};
