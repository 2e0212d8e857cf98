#pragma once
// The material of the renderer on an object: a character figure's outfit
// (shirt and sleeves) or a mesh's material. A material's picture is its main
// texture; outfits change it, car colours replace the whole material.
#include "platform/core/object.h"
#include "platform/render/material.h"

// Throws MissingReference when the object carries neither renderer.
hs::Material& RendererMaterial(const hs::Object& o);
