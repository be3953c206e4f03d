/*
 * Forwards sprite and texture requests for a segment to the segment-assets proxy. The proxy is
 * looked up on each call, so no pointer is kept here that could outlive it.
 */
#include "src/assets/SpriteLoaderUtility.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/ApplicationFacade.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

// Null both without the facade and without the proxy, so the two loaders test the result before
// they call through it.
SegmentAssetsProxy* GetSegmentAssets()
{
    // Asking before start-up must not create the facade.
    if (!Mvc::Facade::HasCore(ApplicationFacade::KEY)) {
        return nullptr;
    }
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
}

} // namespace

std::shared_ptr<Render::Sprite> SpriteLoaderUtility::LoadSegmentSprite(const std::string& assetPath, Segments segmentId,
                                                                       bool aShowFallbackImage)
{
    SegmentAssetsProxy* proxy = GetSegmentAssets();
    return proxy ? proxy->GetImageAsset(assetPath, segmentId, aShowFallbackImage) : nullptr;
}

std::shared_ptr<Render::Texture2D> SpriteLoaderUtility::LoadSegmentTexture(const std::string& assetPath,
                                                                           Segments segmentId)
{
    SegmentAssetsProxy* proxy = GetSegmentAssets();
    return proxy ? proxy->GetTextureAsset(assetPath, segmentId) : nullptr;
}
