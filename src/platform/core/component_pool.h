#pragma once
// Memory for components, in blocks by size: the components of one class lie
// side by side in the order they were made, so a frame's step over a class
// reads memory in order instead of hopping about the heap.
#include <cstddef>

namespace hs {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* p, std::size_t size);

}  // namespace hs
