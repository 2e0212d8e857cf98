#pragma once
// The fuzz targets' bodies. Each target file also defines
// LLVMFuzzerTestOneInput over its function when built as a fuzzer; the unit
// tests call the same functions on every file of tests/fuzz/corpus/<target>/.
// A broken promise (a crash, an escaped exception, a refusal without its
// message) aborts, so the fuzzer records the input.
#include <cstddef>
#include <cstdint>

namespace hs::fuzz {

// The bytes as a scene file, loaded by name into a fresh engine without a
// window, over the game's assets so its includes and templates resolve.
void SceneLoaderInput(const uint8_t* data, size_t size);

// The bytes as a scenario script, parsed (nothing runs).
void ScriptParserInput(const uint8_t* data, size_t size);

}  // namespace hs::fuzz
