#pragma once
// The outfits of the father, the son and the daughter, chosen by an outfit
// number: each change sets the main texture of a body part's renderer to
// that outfit's entry.
#include <cstdint>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class GameManager;

class Texturing : public hs::Component {
    HS_COMPONENT(Texturing)
public:
    hs::Ref<GameManager> GM;              // looked up when the scene starts; not otherwise used
    hs::Ref<hs::Object> fatherUpperBody;  // shows fatherCoat
    hs::Ref<hs::Object> fatherLowerBody;  // shows fatherPant
    hs::Ref<hs::Object> fatherBody;       // shows fatherWaistcoat
    hs::Ref<hs::Object> SonBody;
    hs::Ref<hs::Object> DaugtherBody;
    // One entry per outfit number.
    std::vector<const hs::Picture*> fatherCoat;
    std::vector<const hs::Picture*> fatherWaistcoat;
    std::vector<const hs::Picture*> fatherPant;
    std::vector<const hs::Picture*> Son;
    std::vector<const hs::Picture*> Daughter;

    void Start() override;
    void FatherTextureChange(int32_t value);
    void SonTextureChange(int32_t value);
    void DaughterTextureChange(int32_t value);
    void AllModelTexturesChange(int32_t father, int32_t son, int32_t daughter);
    // AllModelTexturesChange as buttons and scripts call it: one argument
    // holding the three numbers, father, son, daughter.
    void AllModelTexturesChangeBound(const std::vector<int32_t>& numbers);
};
