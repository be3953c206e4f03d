#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

class GameObject;

// Finds the assets a document names by {"asset": name}: a bundle looks in
// itself and then in the other loaded bundles, the built-in resources look
// beside the document and then from the resource root.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    // Null with aError filled when there is no such asset of that type.
    virtual std::shared_ptr<void> ResolveShared(std::type_index aType, const std::string& aName,
                                                std::string& aError) const = 0;
    // A template asset (the not-awake original that Instantiate copies).
    virtual GameObject* ResolveTemplate(const std::string& aName, std::string& aError) const = 0;

    template <class T>
    std::shared_ptr<T> Resolve(const std::string& aName, std::string& aError) const
    {
        return std::static_pointer_cast<T>(ResolveShared(typeid(T), aName, aError));
    }
};

} // namespace Engine
