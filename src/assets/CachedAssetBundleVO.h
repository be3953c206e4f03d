#pragma once

#include "platform/content/AssetBundle.h"
#include "platform/engine/Ref.h"

#include <string>

// A bundle loaded into memory. The count rises on every cache hit and never
// falls: only a forced release unloads a bundle.
class CachedAssetBundleVO {
public:
    std::string BundleName;
    Engine::Ref<Engine::AssetBundle> Bundle;
    int RefCount = 0;
};
