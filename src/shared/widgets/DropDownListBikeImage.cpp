/*
 * Loads the picture of one bike row in a coroutine. An image file on disk is tried first; if it is
 * missing or does not load, the row gets the catalogue image from SegmentImageAccess at half
 * opacity, and its lock badge is shown in the segment's theme colour. Both paths set the sprite,
 * the colour and the badge's visibility.
 */
#include "src/core/ApplicationFacade.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/SegmentImageAccess.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"

#include <filesystem>

namespace {

constexpr const char* LOCK_IMAGE = "LockImage";

} // namespace

SegmentImageAccess* SegmentImageAccess::Find()
{
    // The core is checked before the facade is requested, so without a core the caller gets null
    // and the row is left with no sprite.
    if (!Mvc::Facade::HasCore(ApplicationFacade::KEY)) {
        return nullptr;
    }
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->RetrieveProxy<SegmentImageAccess>(PROXY_NAME) : nullptr;
}

Engine::Routine DropDownListBehavior::LoadBikeImage(Engine::Ref<UI::Image> aImage, std::string aPath, std::string aCode,
                                                    Segments aSegment)
{
    std::error_code error;
    // With an error code the check reports failure instead of throwing, so an unreadable path
    // falls through to the catalogue image.
    if (!aPath.empty() && std::filesystem::is_regular_file(aPath, error)) {
        // The screenshot arrives in a later frame, like any loaded file.
        co_await Engine::WaitForNextFrame{};
        std::shared_ptr<Render::Texture2D> texture = Render::Texture2D::LoadFromFile(aPath);
        // Resolved only after the wait, because the row may have been destroyed in the meantime.
        UI::Image* image = aImage.Get();
        if (!image) {
            co_return;
        }
        // The height is a divisor below, so a texture without height also takes the catalogue
        // path.
        if (texture && texture->GetHeight() > 0) {
            const auto width = static_cast<float>(texture->GetWidth());
            const auto height = static_cast<float>(texture->GetHeight());
            image->SetSprite(Render::Sprite::Create(texture, Engine::Rect{0.0f, 0.0f, width, height}, glm::vec2(0.5f)));
            image->SetColor(Render::Color(1.0f));
            // A 4:3 picture keeps scale 1; wider pictures grow.
            const float scale = width / (height / 3.0f * 4.0f);
            // A 1920 x 1080 file gives 1920 / 1440, about 1.33, for x and y.
            const glm::vec3 current = image->GetTransform()->GetLocalScale();
            image->GetTransform()->SetLocalScale(glm::vec3(scale, scale, current.z));
            WidgetUtility::SetActive(WidgetUtility::FindChild(image->GetGameObject(), LOCK_IMAGE), false);
            co_return;
        }
    }
    UI::Image* image = aImage.Get();
    if (!image) {
        co_return;
    }
    SegmentImageAccess* images = SegmentImageAccess::Find();
    image->SetSprite(images ? images->GetImageAsset("bikeImage_" + aCode, aSegment, true) : nullptr);
    image->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 0.5f));
    Engine::GameObject* badge = WidgetUtility::FindChild(image->GetGameObject(), LOCK_IMAGE);
    if (!badge) {
        co_return;
    }
    badge->SetActive(true);
    ThemesProxy* themes = ThemesProxy::FindInstance();
    auto* badgeImage = badge->GetComponent<UI::Image>();
    if (themes && badgeImage) {
        if (std::shared_ptr<ColorThemeVO> color =
                themes->GetSegmentColorTheme(aSegment, ThemesProxy::SEGMENT_THEME_ID)) {
            badgeImage->SetColor(color->color);
        }
    }
}
