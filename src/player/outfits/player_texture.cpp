/*
 * Swaps the picture in the renderer material of the character picked by InAppPurchase::ID. Start
 * sets rend, which both outfit methods write through, so it has to run before them.
 */
#include "player/outfits/player_texture.h"

#include "economy/in_app_purchase.h"
#include "platform/core/engine.h"
#include "player/outfits/renderer_material.h"

HS_REGISTER(PlayerTexture, hs::Component) {
    c.field("Player", &PlayerTexture::Player);
    c.field("tex1", &PlayerTexture::tex1);
    c.field("tex2", &PlayerTexture::tex2);
    c.field("rend", &PlayerTexture::rend);
    c.op("Texture1", &PlayerTexture::Texture1);
    c.op("Texture2", &PlayerTexture::Texture2);
}

// The character is fixed here, while the outfit methods read the ID again at each call. at()
// throws when the ID has no entry in the list.
void PlayerTexture::Start() { rend = Player.at(size_t(InAppPurchase::ID)).get(); }

void PlayerTexture::Texture1() {
    RendererMaterial(*rend).picture = tex1.at(size_t(InAppPurchase::ID));
}
void PlayerTexture::Texture2() {
    RendererMaterial(*rend).picture = tex2.at(size_t(InAppPurchase::ID));
}

#if HEARTHSIDE_DEV_KEYS
// Looks the key ids up once, so Update only has to test them.
void PlayerTexture::Awake() {
    hs::Input& input = engine().input();
    firstOutfitKey_ = input.Key("F9");
    secondOutfitKey_ = input.Key("F10");
}

void PlayerTexture::Update() {
    const hs::Input& input = engine().input();
    if (input.GetKey(firstOutfitKey_)) Texture1();
    if (input.GetKey(secondOutfitKey_)) Texture2();
}
#endif
