/*
 * Swaps pictures inside materials that already exist. The change for each person goes through
 * Dress, which finds the part's material and points it at the chosen list entry; the combined
 * change runs the three in turn. Pictures are held as plain pointers, and the number chosen is not
 * stored.
 */
#include "player/outfits/texturing.h"

#include <stdexcept>

#include "level/game_manager.h"
#include "platform/core/world.h"
#include "player/outfits/renderer_material.h"

HS_REGISTER(Texturing, hs::Component) {
    c.field("GM", &Texturing::GM);
    c.field("fatherUpperBody", &Texturing::fatherUpperBody);
    c.field("fatherLowerBody", &Texturing::fatherLowerBody);
    c.field("fatherBody", &Texturing::fatherBody);
    c.field("SonBody", &Texturing::SonBody);
    c.field("DaugtherBody", &Texturing::DaugtherBody);
    c.field("fatherCoat", &Texturing::fatherCoat);
    c.field("fatherWaistcoat", &Texturing::fatherWaistcoat);
    c.field("fatherPant", &Texturing::fatherPant);
    c.field("Son", &Texturing::Son);
    c.field("Daughter", &Texturing::Daughter);
    c.op("FatherTextureChange", &Texturing::FatherTextureChange);
    c.op("SonTextureChange", &Texturing::SonTextureChange);
    c.op("DaughterTextureChange", &Texturing::DaughterTextureChange);
    c.op("AllModelTexturesChange", &Texturing::AllModelTexturesChangeBound);
}

static void Dress(const hs::Ref<hs::Object>& part, const std::vector<const hs::Picture*>& outfits,
                  int32_t value) {
    // The index is checked by at(): a number past the end throws std::out_of_range, and so does
    // -1, which becomes a huge size_t. The material is held by reference, so the new picture
    // reaches the renderer.
    RendererMaterial(*part).picture = outfits.at(size_t(value));
}

void Texturing::Start() { GM = GameManager::Find(object().world()); }

void Texturing::FatherTextureChange(int32_t value) {
    // One number indexes all three lists, so the coat, trouser and waistcoat entries at the same
    // position form one outfit and the lists must be equally long.
    Dress(fatherUpperBody, fatherCoat, value);
    Dress(fatherLowerBody, fatherPant, value);
    Dress(fatherBody, fatherWaistcoat, value);
}

void Texturing::SonTextureChange(int32_t value) { Dress(SonBody, Son, value); }
void Texturing::DaughterTextureChange(int32_t value) { Dress(DaugtherBody, Daughter, value); }

void Texturing::AllModelTexturesChange(int32_t father, int32_t son, int32_t daughter) {
    FatherTextureChange(father);
    SonTextureChange(son);
    DaughterTextureChange(daughter);
}

void Texturing::AllModelTexturesChangeBound(const std::vector<int32_t>& numbers) {
    // Checked before anything is dressed, so a list of the wrong length changes nothing. {1, 0, 2}
    // gives the father outfit 1, the son 0 and the daughter 2.
    if (numbers.size() != 3)
        throw std::invalid_argument(
            "AllModelTexturesChange takes three outfit numbers: father, son, daughter");
    AllModelTexturesChange(numbers[0], numbers[1], numbers[2]);
}
