#include "platform/content/AssetTypes.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<AssetTypes::Type>& Types()
{
    static std::vector<AssetTypes::Type> types;
    return types;
}

} // namespace

// Asset types are registered and looked up on the main thread only; the flag
// is set first so the built-in registrations can call Add themselves.
void AssetTypes::RegisterBuiltIns()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterCoreAssetTypes();
    RegisterRenderAssetTypes();
}

void AssetTypes::Add(Type aType)
{
    RegisterBuiltIns();
    auto& types = Types();
    auto it = std::find_if(types.begin(), types.end(), [&](const Type& aOld) { return aOld.Id == aType.Id; });
    if (it != types.end())
        *it = std::move(aType);
    else
        types.push_back(std::move(aType));
}

const AssetTypes::Type* AssetTypes::Find(std::type_index aType)
{
    RegisterBuiltIns();
    for (const auto& type : Types())
        if (type.Id == aType)
            return &type;
    return nullptr;
}

bool AssetTypes::Accepts(const Type& aType, AssetKind aKind)
{
    return std::find(aType.Kinds.begin(), aType.Kinds.end(), aKind) != aType.Kinds.end();
}

} // namespace Engine
