#pragma once
// The world's shader sources (without a #version line; see shader.h): the
// lit surfaces (instanced primitives and models), the shadow casters' depth, the sky, and the edge
// filter. The lit surfaces and the sky share the colour functions (tone curve, sky and fog colour),
// so fogged distance and sky meet without a seam.
namespace hs::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kModelVertex;  // with kLitFragment
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kModelDepthVertex;  // with kDepthFragment
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kScreenVertex;
extern const char* const kEdgeFilterFragment;

}  // namespace hs::shaders
