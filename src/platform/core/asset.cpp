/*
 * Creates the process's single asset cache on the first call.
 */
#include "platform/core/asset.h"

namespace hs {

AssetCache& AssetCache::Get() {
    static AssetCache cache;
    return cache;
}

}  // namespace hs
