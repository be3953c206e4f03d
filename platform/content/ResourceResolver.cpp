/*
 * Resolves the names in a built-in document to other built-in resources. Candidates lists the
 * paths to try, and the first one for which Resources::FindFile finds a file is loaded through
 * Resources, which also caches it.
 */
#include "platform/content/ResourceResolver.h"

#include "platform/content/AssetTypes.h"
#include "platform/content/Resources.h"

#include "platform/engine/GameObject.h"

namespace Engine {

namespace {

std::string FolderOf(const std::string& aPath)
{
    // "ui/menu/main" gives "ui/menu"; "main" has no slash and gives an empty folder.
    const size_t slash = aPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : aPath.substr(0, slash);
}

bool IsNamedType(std::type_index aType)
{
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    return type && type->LoadNamed;
}

} // namespace

ResourceResolver::ResourceResolver(const std::string& aDocumentPath) : _folder(FolderOf(aDocumentPath))
{}

std::shared_ptr<void> ResourceResolver::ResolveShared(std::type_index aType, const std::string& aName,
                                                      std::string& aError) const
{
    // Probing with FindFile first keeps a miss beside the document from being logged as a warning
    // by LoadShared. The first file found settles the result, even if loading it fails.
    for (const auto& path : Candidates(aName))
        if (!Resources::FindFile(path, aType).empty())
            return Resources::LoadShared(path, aType);
    // Types with a LoadNamed loader can exist without a file. They are tried last, so a file of
    // that name wins.
    if (IsNamedType(aType))
        if (auto asset = Resources::LoadShared(aName, aType))
            return asset;
    aError = "no built-in resource \"" + aName + "\" of that type";
    return nullptr;
}

GameObject* ResourceResolver::ResolveTemplate(const std::string& aName, std::string& aError) const
{
    for (const auto& path : Candidates(aName))
        if (!Resources::FindFile(path, typeid(GameObject)).empty())
            return Resources::LoadTemplate(path);
    aError = "no built-in template \"" + aName + "\"";
    return nullptr;
}

std::vector<std::string> ResourceResolver::Candidates(const std::string& aName) const
{
    std::vector<std::string> out;
    if (!_folder.empty())
        out.push_back(_folder + "/" + aName);
    out.push_back(aName);
    return out;
}

} // namespace Engine
