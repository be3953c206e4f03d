/*
 * Files the downloaded image bundles by segment and serves sprites and textures from them.
 * ImageAssetBundles must fill the table first, since the two getters search only what it stored
 * and request no bundles themselves. Asset names are lower-cased before a lookup, and exceptions
 * during loading are logged instead of reaching the caller.
 */
#include "src/assets/SegmentAssetsProxy.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/text/Ascii.h"

#include "platform/content/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <exception>

void SegmentAssetsProxy::ImageAssetBundles(
    const std::vector<AssetManagerRequestResult::BundleEntry>& aAssetBundleResult)
{
    // Each call replaces the whole table, so the result passed in must hold all image bundles, not
    // just new ones.
    _ImageAssets.clear();
    ProductDataProxy* productData = GetProductData();
    for (const auto& [name, bundle] : aAssetBundleResult) {
        // Bundles that match no segment, or arrive while there is no product data, are filed under
        // NONE.
        Segments segment = Segments::NONE;
        if (productData) {
            for (const auto& candidate : productData->GetSegments()) {
                const std::string prefix = Text::ToLowerAscii(candidate->Name);
                // The name must begin with the lower-cased segment name, so "sport/images" goes to
                // a segment named "Sport". The first match in catalogue order wins, which matters
                // if one segment's name begins with another's.
                if (prefix.size() <= name.size() && name.compare(0, prefix.size(), prefix) == 0) {
                    segment = candidate->SegmentID;
                    break;
                }
            }
        }
        AppLogger::Log("storing image assets: {0} - segment: {1}", name, SegmentTables::EnumName(segment));
        _ImageAssets[segment].push_back(bundle);
    }
}

std::shared_ptr<Render::Sprite> SegmentAssetsProxy::GetFallbackSprite(bool aShowFallback)
{
    return aShowFallback ? Engine::Resources::Load<Render::Sprite>(FALLBACK_SPRITE) : nullptr;
}

std::shared_ptr<Render::Sprite> SegmentAssetsProxy::GetImageAsset(const std::string& aName, Segments aSegment,
                                                                  bool aShowFallback)
{
    // An empty name gives null even when the fallback is asked for.
    if (aName.empty()) {
        return nullptr;
    }
    const std::string name = Text::ToLowerAscii(aName);
    try {
        // Tries the segment's bundles in stored order until one yields a sprite that can be
        // copied.
        if (const auto bundles = _ImageAssets.find(aSegment); bundles != _ImageAssets.end()) {
            for (const auto& handle : bundles->second) {
                Engine::AssetBundle* bundle = handle.Get();
                if (!bundle) {
                    continue;
                }
                if (auto sprite = bundle->LoadAsset<Render::Sprite>(name)) {
                    // Callers may change what they get; the bundle's sprite stays as it is.
                    auto copy = Render::Sprite::Create(sprite->GetTexture(), sprite->GetRect(), sprite->GetPivot(),
                                                       sprite->GetPixelsPerUnit(), sprite->GetBorder());
                    if (copy) {
                        copy->SetName(sprite->GetName());
                        return copy;
                    }
                }
                // Reached when the sprite is absent or its copy failed; the search then goes on
                // with the next bundle.
                AppLogger::LogWarning("Cannot instantiate asset: {0}  in Bundle {1}", name, bundle->GetName());
            }
        }
    } catch (const std::exception& aError) {
        // An exception ends the search, so later bundles are not tried and the fallback decides
        // the result.
        AppLogger::LogWarning("GetImageAsset -> Asset Not found or cannot instantiate: {0} - {1} - error: {2}", name,
                              SegmentTables::EnumName(aSegment), aError.what());
    }
    return GetFallbackSprite(aShowFallback);
}

std::shared_ptr<Render::Texture2D> SegmentAssetsProxy::GetTextureAsset(const std::string& aName, Segments aSegment)
{
    if (aName.empty()) {
        return nullptr;
    }
    const std::string name = Text::ToLowerAscii(aName);
    const auto bundles = _ImageAssets.find(aSegment);
    if (bundles == _ImageAssets.end() || bundles->second.empty()) {
        return nullptr;
    }
    // Only the segment's first bundle is searched, unlike in GetImageAsset, and there is no
    // fallback image.
    Engine::AssetBundle* bundle = bundles->second.front().Get();
    if (!bundle) {
        return nullptr;
    }
    try {
        // Textures are shared read-only records; the bundle's own one is handed out.
        if (auto texture = bundle->LoadAsset<Render::Texture2D>(name)) {
            return texture;
        }
        AppLogger::LogWarning("Cannot instantiate texture asset: {0}  in Bundle {1}", name, bundle->GetName());
        // An image stored as a sprite can still serve: its underlying texture is returned, without
        // regard to the sprite's rectangle. The warning above is logged in that case too.
        if (auto sprite = bundle->LoadAsset<Render::Sprite>(name)) {
            return sprite->GetTexture();
        }
    } catch (const std::exception& aError) {
        AppLogger::LogWarning(
            "GetTextureAsset -> Texture Asset Not found or cannot instantiate: {0} - {1} - error: {2}", name,
            SegmentTables::EnumName(aSegment), aError.what());
    }
    return nullptr;
}
