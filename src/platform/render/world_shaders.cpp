/*
 * Builds the GLSL text for drawing the world: lit surfaces, shadow depth, sky and a last filter
 * over the finished picture. Shared chunks are joined in front of a stage's own code, so each
 * chunk must come before the first function that calls into it. The lit vertex stages turn
 * instance data into world position, normal and shadow coordinates; the one lit fragment stage
 * then applies sun, ambient light, fog and the tone curve. The sky runs the same fog and tone
 * functions, so both programs need equal colour, sun and exposure uniforms for the horizon to
 * match. The joined strings stay in statics, and the exported pointers point into them.
 */
#include "platform/render/world_shaders.h"

#include <string>

namespace hs::shaders {

namespace {

// Sky, fog and tone curve, shared by the lit surfaces and the sky.
// Colours are linear; the picture is written through the tone curve in sRGB.
const char* const kColourFunctions = R"(
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uFogColour;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColour;
uniform float uExposure;
// The haze that the distance fades into: the horizon's colour, warmer towards the sun.
vec3 FogColour(vec3 dir) {
    float s = max(dot(dir, uSunDir), 0.0);
    s *= s;
    return uFogColour + uSunColour * (0.04 * s * s);
}
// The sky's glow around the sun, in a view direction.
vec3 SunGlow(vec3 dir) {
    float s = max(dot(dir, uSunDir), 0.0);
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    return uSunColour * 0.25 * s * s;  // the 32nd power
}
vec3 SkyColour(vec3 dir) {
    vec3 c = dir.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(dir.y))
                          : mix(uSkyHorizon, uSkyGround, min(1.0, -dir.y * 6.0));
    // The last degrees above the horizon melt into the fog's colour.
    c = mix(FogColour(dir), c + FogColour(dir) - uFogColour + SunGlow(dir), smoothstep(0.0, 0.12, abs(dir.y)));
    return c;
}
// A filmic tone curve, then the encoding for the screen (a square root: near
// enough to sRGB's curve, and cheap on a software renderer).
vec3 Display(vec3 c) {
    c *= uExposure;
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    return sqrt(c);
}
)";

// What both lit vertex shaders hand the lit fragment shader, and where a
// point falls in each shadow cascade.
const char* const kLitOutputs = R"(
uniform mat4 uShadow[2];       // world to each cascade's map
uniform vec2 uShadowOffset;    // metres along the normal each cascade's sample moves
uniform int uCascades;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
out float vOcclusion;
out vec3 vShadow0;
out vec3 vShadow1;
// Sampling the shadow a little off the surface keeps it from shadowing itself.
void ShadowCoords(vec3 world, vec3 n) {
    vShadow0 = (uShadow[0] * vec4(world + n * uShadowOffset.x, 1.0)).xyz;
    vShadow1 = uCascades > 1 ? (uShadow[1] * vec4(world + n * uShadowOffset.y, 1.0)).xyz : vec3(0.0);
}
)";

}  // namespace

// The mat4 iModel fills attribute slots 10 to 13, one per column, which is why iColour sits at 14.
// iColour.w is not opacity but the texture tiling: 4 repeats the texture four times across a 0 to
// 1 UV range. The cofactor matrix keeps normals square to the surface under uneven scaling: with
// scale (2,1,1) it is diag(1,2,2), so normal (1,1,0) becomes (1,2,0) before normalising. The scale
// it leaves in is the determinant, so a mirroring matrix would turn normals inward.
static const std::string kLitVertexSource = std::string(kLitOutputs) + R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 9) in float aOcclusion;
layout(location = 10) in mat4 iModel;
layout(location = 14) in vec4 iColour;
uniform mat4 uViewProj;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix: the inverse transpose up to a scale, which normalising removes.
    mat3 m = mat3(iModel);
    vec3 n = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal);
    vNormal = n;
    vUv = aUv * iColour.w;
    vColour = iColour.rgb;
    vOcclusion = aOcclusion;
    ShadowCoords(world.xyz, n);
    gl_Position = uViewProj * world;
}
)";

// A model vertex's matrix: its instance's, times the blend of up to four of
// its 32 joints when the part is skinned. Shared by the lit and the shadow pass.
const char* const kSkinning = R"(
uniform int uSkinned;
uniform mat4 uJoints[32];
mat4 SkinnedModel(mat4 model, vec4 joints, vec4 weights) {
    if (uSkinned == 0) return model;
    return model * (weights.x * uJoints[int(joints.x)] + weights.y * uJoints[int(joints.y)] +
                    weights.z * uJoints[int(joints.z)] + weights.w * uJoints[int(joints.w)]);
}
)";

// A model's part, instanced like the primitives (the paint's colour and
// tiling in the instance's colour), skinned by up to 32 joints when it has a
// skin, feeding the same lit fragment shader. Its colour is the material's
// times the vertex colour, times the paint on the paint slot's parts.
static const std::string kModelVertexSource = std::string(kLitOutputs) + kSkinning + R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 10) in mat4 iModel;
layout(location = 14) in vec4 iColour;
uniform mat4 uViewProj;
uniform vec3 uColour;
uniform int uPainted;
void main() {
    mat4 m = SkinnedModel(iModel, aJoints, aWeights);
    vec4 world = m * vec4(aPos, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix: the inverse transpose up to a scale, which normalising removes.
    mat3 r = mat3(m);
    vec3 n = normalize(mat3(cross(r[1], r[2]), cross(r[2], r[0]), cross(r[0], r[1])) * aNormal);
    vNormal = n;
    vec4 paint = uPainted != 0 ? iColour : vec4(1.0);
    vUv = aUv * paint.w;
    vColour = uColour * paint.rgb * aColour.rgb;
    vOcclusion = 1.0;
    ShadowCoords(world.xyz, n);
    gl_Position = uViewProj * world;
}
)";

// The pointer aims into the string's own buffer, so that string must stay unchanged and outlive
// every use. Statics in one source file are initialised from top to bottom, so the string has to
// be defined above its pointer. Initialisers in other source files have no such order and may
// still find null here.
const char* const kLitVertex = kLitVertexSource.c_str();
// SkinnedModel does not normalise the weights, so a skinned vertex needs them to sum to 1.
// world.xyz is used without dividing by w, so with affine joints a sum of 0.5 would halve the
// position that lighting, fog and shadows see. Joint numbers arrive as floats, are cut to int, and
// must lie within 0 to 31. An unpainted part swaps the whole iColour for ones, which resets its
// tiling to 1 as well as its tint.
const char* const kModelVertex = kModelVertexSource.c_str();

// Sunlight gets the depth along the view direction, while fog uses the straight distance to the
// eye. Each cascade owns one vertical strip of the map: with two cascades, p.x = 0.5 in the second
// gives (1 + 0.5) * 0.5 = 0.75, inside its strip from 0.5 to 1. A point outside its strip, or at
// or past the map's far depth, counts as lit. With a range of 100 m the fade starts at 80 m, and
// at 90 m a fully shadowed point already gets half the sun. The return for zero cascades also
// guards the division by uCascades.
static const std::string kLitFragmentSource = std::string(kColourFunctions) + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColour;
in float vOcclusion;
in vec3 vShadow0;
in vec3 vShadow1;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;  // the cascades side by side
uniform int uCascades;                     // 0: no shadows
uniform float uCascadeSplit;               // view depth where the second cascade takes over
uniform float uShadowRange;
uniform vec2 uShadowTexel;                 // one texel of the whole map
uniform int uShadowTaps;                   // 1 or 4 filtered taps
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec2 uFog;                         // start and end, metres
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform float uOpacity;                    // below 1 only for see-through model parts
out vec4 outColour;

// How much sun reaches a point: 1 lit, 0 in shadow; soft at the edges.
float Sunlight(float depth) {
    if (uCascades == 0 || depth > uShadowRange) return 1.0;
    int c = uCascades > 1 && depth > uCascadeSplit ? 1 : 0;
    vec3 p = c == 0 ? vShadow0 : vShadow1;
    if (p.z >= 1.0) return 1.0;
    // Keep the filter's taps inside this cascade's tile of the map.
    float tile = 1.0 / float(uCascades);
    float lo = float(c) * tile + uShadowTexel.x, hi = float(c + 1) * tile - uShadowTexel.x;
    vec2 uv = vec2((float(c) + p.x) * tile, p.y);
    if (uv.x < lo || uv.x > hi || uv.y < uShadowTexel.y || uv.y > 1.0 - uShadowTexel.y) return 1.0;
    float lit;
    if (uShadowTaps == 1) {
        lit = texture(uShadowMap, vec3(uv, p.z));
    } else {
        vec2 d = uShadowTexel;
        lit = 0.25 * (texture(uShadowMap, vec3(clamp(uv + vec2(-d.x, -d.y), vec2(lo, 0.0), vec2(hi, 1.0)), p.z)) +
                      texture(uShadowMap, vec3(clamp(uv + vec2(d.x, -d.y), vec2(lo, 0.0), vec2(hi, 1.0)), p.z)) +
                      texture(uShadowMap, vec3(clamp(uv + vec2(-d.x, d.y), vec2(lo, 0.0), vec2(hi, 1.0)), p.z)) +
                      texture(uShadowMap, vec3(clamp(uv + vec2(d.x, d.y), vec2(lo, 0.0), vec2(hi, 1.0)), p.z)));
    }
    // Shadows fade out before their range ends instead of stopping at a line.
    return mix(lit, 1.0, smoothstep(uShadowRange * 0.8, uShadowRange, depth));
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = vColour * texture(uTexture, vUv).rgb;
    vec3 toEye = vWorld - uEye;
    float dist = length(toEye);
    float sun = max(dot(n, uSunDir), 0.0);
    if (sun > 0.0) sun *= Sunlight(dot(toEye, uViewForward));
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) * vOcclusion;
    vec3 c = albedo * (ambient + uSunColour * sun);
    float f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    c = mix(c, FogColour(toEye / max(dist, 0.001)), f * f * (3.0 - 2.0 * f));
    outColour = vec4(Display(c), uOpacity);
}
)";
// Links with either kLitVertex or kModelVertex, so its inputs must match the names and types in
// kLitOutputs; a change to one needs the same change in the other. With a single cascade vShadow1
// is just zeros, and Sunlight then never selects it. As an example of the tone curve, an exposed
// value of 1 gives 2.54 / 3.16, about 0.80, and the square root brings it to about 0.90 on screen.
const char* const kLitFragment = kLitFragmentSource.c_str();

// Position and instance matrix keep the slots they have in kLitVertex, 0 and 10 to 13, so the same
// vertex layout can feed both passes. Casters are drawn at their true position; the shift along
// the normal happens only when the shadow is looked up, in ShadowCoords. The header's extern
// declarations must be seen first, because a const at namespace scope is otherwise private to its
// source file.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 10) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (iModel * vec4(aPos, 1.0)); }
)";

// The depth comes from the rasterised position, not from this code, and the colour is a constant.
// It takes no inputs, so it links with both depth vertex stages. Nothing is discarded and neither
// texture nor opacity is read, so a caster's whole triangles go into the depth.
const char* const kDepthFragment = R"(
out vec4 outColour;
void main() { outColour = vec4(1.0); }
)";

// A model's part as a shadow caster (with kDepthFragment).
static const std::string kModelDepthVertexSource = std::string(kSkinning) + R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 10) in mat4 iModel;
uniform mat4 uViewProj;
void main() {
    mat4 m = SkinnedModel(iModel, aJoints, aWeights);
    gl_Position = uViewProj * (m * vec4(aPos, 1.0));
}
)";
// Uses the same SkinnedModel as the lit pass, so a shadow follows its model's pose. Uniforms
// belong to one program, so uSkinned and uJoints must be set here too, with the values the lit
// program gets; otherwise the shadow would show a different pose.
const char* const kModelDepthVertex = kModelDepthVertexSource.c_str();

// A triangle over the whole viewport; each pixel finds its view ray. It is
// drawn after the surfaces, at the far plane, so only the open sky is shaded.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

static const std::string kSkyFragmentSource = std::string(kColourFunctions) + R"(
in vec2 vNdc;
uniform mat4 uInverse;
uniform vec3 uEye;
uniform sampler2D uClouds;
uniform vec2 uCloudDrift;
out vec4 outColour;
void main() {
    vec4 far = uInverse * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 c = SkyColour(dir);
    float s = dot(dir, uSunDir);
    c += uSunColour * 12.0 * smoothstep(0.99985, 0.99993, s);
    if (dir.y > 0.0) {
        // Clouds on a high flat layer, thinning towards the horizon.
        vec2 uv = dir.xz / (dir.y + 0.08) * 0.18 + uCloudDrift;
        float d = texture(uClouds, uv).r;
        float cover = smoothstep(0.55, 0.85, d) * smoothstep(0.02, 0.25, dir.y);
        vec3 cloud = mix(uSkyHorizon * 0.9, uSunColour * 0.55 + uSkyTop * 0.35, d) + SunGlow(dir) * 0.8;
        c = mix(c, cloud, cover * 0.85);
    }
    outColour = vec4(Display(c), 1.0);
}
)";
// Pairs with kSkyVertex, whose z equals w, so the sky's depth is exactly 1.0 in the default depth
// range. Against a buffer cleared to 1.0 it therefore needs a less-or-equal depth test; a strict
// less would reject every pixel.
const char* const kSkyFragment = kSkyFragmentSource.c_str();

// Needs no vertex buffer: drawing three vertices gives corners (-1,-1), (3,-1) and (-1,3), and
// clipping leaves exactly the viewport. vUv runs from 0 to 2 along the triangle's sides and so
// from 0 to 1 across the visible part, which is the input kEdgeFilterFragment samples with.
const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Smooths stair-stepped edges: where the brightness changes across a pixel,
// blends along the edge, as far as the local contrast says.
const char* const kEdgeFilterFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 outColour;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 m = texture(uPicture, vUv).rgb;
    float lm = Luma(m);
    float nw = Luma(texture(uPicture, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float ne = Luma(texture(uPicture, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float sw = Luma(texture(uPicture, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float se = Luma(texture(uPicture, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) {
        outColour = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uPicture, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uPicture, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uPicture, vUv - dir * 0.5).rgb + texture(uPicture, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    outColour = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

}  // namespace hs::shaders
