/*
 * Fills a two-sided comparison view: it finds the child widgets once, gives them labels and
 * themes, then writes one configuration into each side. OnAwake collects the widgets, SetUIData
 * supplies the texts and the unit labels, and InitializeBikesCompare runs UpdateBikeUI for the
 * left and the right panel. SetUIData has to come before the population, because the power and
 * engine texts are put together from the labels it stores. A stored configuration's picture
 * arrives later, through the coroutine LoadBikeImage, while the rest is written at once. Reset
 * takes the two bike pictures away again, and button clicks leave through OnClick with the
 * button's id.
 */
#include "src/browsing/components/BikesCompareBehavior.h"

#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/GarageProfileAccess.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/render/ImageFileRequest.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <filesystem>

namespace {

// Set together with a found picture, to undo the transparent colour ClearImage leaves and the
// half-transparent one of the locked fallback.
const Render::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
// The key under which LoadBikeImage asks the segment's themes for the colour of the lock.
constexpr const char* SEGMENT_COLOR_THEME = "SEGMENT_COLOR_THEME";

// Shorthand for the lookups below. Callers test the result, so a template may lack a child without
// breaking the view.
template <class T>
T* Find(const Engine::GameObject* aParent, const std::string& aPath)
{
    return WidgetUtility::FindChildComponent<T>(aParent, aPath);
}

// Takes a null component and one without a themer alike: in both cases nothing happens, so the
// results of lookups can be passed in unchecked.
void ApplyThemer(const Engine::Component* aComponent)
{
    if (auto* themer = aComponent ? aComponent->GetGameObject()->GetComponent<BaseThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

// A missing text is skipped, which lets the callers below pass a lookup's result directly.
void SetText(UI::Text* aText, const std::string& aValue)
{
    if (aText) {
        aText->SetText(aValue);
    }
}

// Null when there is no facade, so the caller has to test the result before asking for a file.
GarageProfileAccess* Profile()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->RetrieveProxy<GarageProfileAccess>(GarageProfileAccess::PROXY_NAME) : nullptr;
}

} // namespace

// The base class adds its own entries to the same table first. Instances are copied through this
// table, not by a copy constructor, so a new template reference needs an entry here to reach the
// copy.
void BikesCompareBehavior::DescribeProperties(Engine::PropertyTable<BikesCompareBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("leftBike", &BikesCompareBehavior::leftBike)
        .Reference("rightBike", &BikesCompareBehavior::rightBike)
        .Reference("leftBikeLogoName", &BikesCompareBehavior::leftBikeLogoName)
        .Reference("rightBikeLogoName", &BikesCompareBehavior::rightBikeLogoName);
}

// The clamp keeps a figure above the maximum from overfilling the bar: 90 of 120 gives 0.75, 130
// of 120 gives 1, and a negative value gives 0.
float BikesCompareBehavior::BarValue(float aValue, float aMaximum)
{
    // A segment whose models all lack the figure would give 0 / 0.
    return aMaximum > 0.0f ? std::clamp(aValue / aMaximum, 0.0f, 1.0f) : 0.0f;
}

// Compares the width with that of a 4:3 picture of the same height. For 1280 x 720 a third is 240,
// the 4:3 width is 960 and the scale 1.33; 1024 x 768 gives exactly 1.
std::optional<float> BikesCompareBehavior::ScreenshotScale(int aWidth, int aHeight)
{
    // Integer division: a height of 2 gives 0 here, and the test below then prevents a division by
    // zero.
    const int third = aHeight / 3;
    if (aWidth <= 0 || third <= 0) {
        return std::nullopt;
    }
    return static_cast<float>(aWidth) / static_cast<float>(4 * third);
}

// Looks the children up by path, so the strings have to match the names in the template. The four
// template references must be set by then, as the buttons and the name images are searched beneath
// them.
void BikesCompareBehavior::OnAwake()
{
    const Engine::GameObject* view = GetGameObject();
    // One lambda serves both sides. The handler is given the id alone, so a listener of OnClick
    // can tell the sides apart by nothing else.
    auto takeButton = [this](Engine::GameObject* aPanel, Engine::Ref<SmallIconButtonBehavior>& aButton) {
        aButton = Find<SmallIconButtonBehavior>(aPanel, "compareButton");
        if (SmallIconButtonBehavior* button = aButton.Get()) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        }
    };
    takeButton(leftBike.Get(), _leftBikeSelectButton);
    takeButton(rightBike.Get(), _rightBikeSelectButton);
    // Held for theming in SetUIData; UpdateBikeUI finds the same children again by name when it
    // writes the count.
    _leftBikePartsButton = WidgetUtility::FindChild(leftBike.Get(), "accessoriesAddedButton");
    _rightBikePartsButton = WidgetUtility::FindChild(rightBike.Get(), "accessoriesAddedButton");

    const std::string fixed = "ScrollView/Content/Fixed/";
    const std::string specs = "ScrollView/Content/contentSpecs/";
    _titleLabel = Find<UI::Text>(view, "TitleLabel");
    _subTitleLabel = Find<UI::Text>(view, "SubTitleLabel");
    _addedAccessoriesLabel = Find<UI::Text>(view, fixed + "addedAccessoriesLabel");
    _accessoriesLeftLine = Find<UI::Image>(view, fixed + "lineLeft");
    _accessoriesRightLine = Find<UI::Image>(view, fixed + "lineRight");
    _accessoriesAddedLabel_1 = Find<UI::Text>(view, fixed + "LeftBike/accessoriesAddedButton/accessoriesLabel");
    _accessoriesAddedLabel_2 = Find<UI::Text>(view, fixed + "RightBike/accessoriesAddedButton/accessoriesLabel");
    _techSpecsLabel = Find<UI::Text>(view, specs + "TechSpecificationLabel");
    _techSpecsLeftLine = Find<UI::Image>(view, specs + "TechSpecificationLabel/lineLeft");
    _techSpecsRightLine = Find<UI::Image>(view, specs + "TechSpecificationLabel/lineRight");
    // The fills are kept for their theme colours. How far a bar is filled is set on its slider in
    // UpdateBikeUI.
    _leftPowerFill = Find<UI::Image>(view, fixed + "LeftBike/powerLabel/powerSlider/Fill Area/Fill");
    _rightPowerFill = Find<UI::Image>(view, fixed + "RightBike/powerLabel/powerSlider/Fill Area/Fill");
    _leftEngineSizeFill = Find<UI::Image>(view, fixed + "LeftBike/engineSizeLabel/engineSlider/Fill Area/Fill");
    _rightEngineSizeFill = Find<UI::Image>(view, fixed + "RightBike/engineSizeLabel/engineSlider/Fill Area/Fill");
    _disclaimer = Find<UI::Text>(view, specs + "Disclaimer");
    _leftBikeLogoNameImage = Find<UI::Image>(leftBikeLogoName.Get(), "bikeName");
    _rightBikeLogoNameImage = Find<UI::Image>(rightBikeLogoName.Get(), "bikeName");
}

void BikesCompareBehavior::SetUIData(const WidgetTable& aData)
{
    // A key that is not in the table gives default data instead of a read past the end of the map.
    auto entry = [&aData](const char* aKey) {
        const auto it = aData.find(aKey);
        return it != aData.end() ? it->second : WidgetData();
    };
    for (auto [button, key] : {std::pair{_leftBikeSelectButton.Get(), "leftBikeSlideButton"},
                               std::pair{_rightBikeSelectButton.Get(), "rightBikeSlideButton"}}) {
        if (button) {
            button->SetData(entry(key));
            button->ApplyTheme();
        }
    }
    for (Engine::GameObject* button : {_leftBikePartsButton.Get(), _rightBikePartsButton.Get()}) {
        if (auto* themer = button ? button->GetComponent<SpriteThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
    SetText(_titleLabel.Get(), WidgetLabel(aData, "title"));
    SetText(_subTitleLabel.Get(), WidgetLabel(aData, "subTitle"));
    ApplyThemer(_subTitleLabel.Get());
    SetText(_addedAccessoriesLabel.Get(), WidgetLabel(aData, "addedAccessories"));
    ApplyThemer(_addedAccessoriesLabel.Get());
    SetText(_accessoriesAddedLabel_1.Get(), WidgetLabel(aData, "accessoriesAdded"));
    SetText(_accessoriesAddedLabel_2.Get(), WidgetLabel(aData, "accessoriesAdded"));
    SetText(_techSpecsLabel.Get(), WidgetLabel(aData, "techSpecs"));
    ApplyThemer(_techSpecsLabel.Get());
    // These images get nothing but their theme here; one that was not found is skipped by
    // ApplyThemer.
    for (UI::Image* image :
         {_accessoriesLeftLine.Get(), _accessoriesRightLine.Get(), _techSpecsLeftLine.Get(), _techSpecsRightLine.Get(),
          _leftPowerFill.Get(), _rightPowerFill.Get(), _leftEngineSizeFill.Get(), _rightEngineSizeFill.Get(),
          _leftBikeLogoNameImage.Get(), _rightBikeLogoNameImage.Get()}) {
        ApplyThemer(image);
    }
    SetText(_disclaimer.Get(), WidgetLabel(aData, "disclaimer"));
    // Stored and not shown yet: UpdateBikeUI appends them to the figures. A later change of these
    // labels becomes visible with the next population.
    _powerLabelStr = WidgetLabel(aData, "powerLabel");
    _ccLabelStr = WidgetLabel(aData, "ccLabel");
}

// Both sides get the same two maxima, which makes their bars comparable. The populated flag is set
// even if a side had no data, and Reset acts only while it is set.
void BikesCompareBehavior::InitializeBikesCompare(const std::shared_ptr<ModelConfigVO>& aLeftBike,
                                                  const std::shared_ptr<ModelConfigVO>& aRightBike, float aMaxPower,
                                                  float aMaxEngineSize)
{
    UpdateBikeUI(leftBike.Get(), leftBikeLogoName.Get(), aLeftBike, aMaxPower, aMaxEngineSize);
    UpdateBikeUI(rightBike.Get(), rightBikeLogoName.Get(), aRightBike, aMaxPower, aMaxEngineSize);
    _isPopulated = true;
}

void BikesCompareBehavior::UpdateBikeUI(Engine::GameObject* aObject, Engine::GameObject* aLogoName,
                                        const std::shared_ptr<ModelConfigVO>& aData, float aMaxPower,
                                        float aMaxEngineSize)
{
    // Without data the side keeps what it showed before.
    if (!aData || !aObject) {
        return;
    }
    // May be null: the figures below then become an empty text and an empty bar, while picture,
    // logo, name and price still come from the configuration.
    const std::shared_ptr<ModelVO>& model = aData->ModelData;
    if (UI::Image* image = Find<UI::Image>(aObject, "bikeImage")) {
        // An index of -1 takes the segment's own picture of the model, found at once. With another
        // index, 3 for example, the screenshot stored for that index is loaded in a coroutine.
        if (aData->index == -1) {
            std::shared_ptr<Render::Sprite> sprite =
                SpriteLoaderUtility::LoadSegmentSprite("bikeImage_" + aData->ModelId, _segmentId, true);
            // If the sprite is missing, the image keeps its present content and the log names the
            // model.
            if (sprite) {
                image->SetSprite(std::move(sprite));
                image->SetColor(WHITE);
            } else {
                AppLogger::LogWarning("bike image not found: {0}: {1}", aData->ModelId, "no such image");
            }
        } else {
            // One picture load per side: a newer population replaces the running one.
            const std::string routine = aObject == leftBike.Get() ? "LoadBikeImageLeft" : "LoadBikeImageRight";
            // The routine name differs per side, so stopping one load leaves the other side's
            // running.
            StopCoroutine(routine);
            StartCoroutine(routine, LoadBikeImage(aData->index, aData->ModelId, Engine::Ref<UI::Image>(image)));
        }
    }
    if (UI::Image* logo = Find<UI::Image>(aLogoName, "logo")) {
        if (std::shared_ptr<Render::Sprite> sprite =
                SpriteLoaderUtility::LoadSegmentSprite("logo_centered_" + aData->ModelId, _segmentId, false)) {
            logo->SetSprite(std::move(sprite));
            logo->SetColor(WHITE);
        } else {
            AppLogger::LogWarning("logo image not found: {0}", aData->ModelId);
        }
    }
    // The name plate is hidden for an empty name, and shown again by the next configuration that
    // has one.
    if (Engine::GameObject* name = WidgetUtility::FindChild(aLogoName, "bikeName")) {
        name->SetActive(!aData->ModelName.empty());
        if (!aData->ModelName.empty()) {
            SetText(Find<UI::Text>(name, "Text"), aData->ModelName);
        }
        if (auto* themer = name->GetComponent<SpriteThemer>()) {
            themer->ApplyTheme();
        }
    }
    SetText(Find<UI::Text>(aObject, "priceLabel"), aData->GetPrice_ExcludeNAParts(true));
    if (Engine::GameObject* power = WidgetUtility::FindChild(aObject, "powerLabel")) {
        // The unit label follows the figure after a space, so a figure of "95" and a label of "kW"
        // read "95 kW".
        SetText(power->GetComponent<UI::Text>(), (model ? model->GetPowerString() : "") + " " + _powerLabelStr);
        if (auto* slider = Find<UI::Slider>(power, "powerSlider")) {
            slider->SetValue(BarValue(model ? model->Power : 0.0f, aMaxPower));
        }
    }
    if (Engine::GameObject* engine = WidgetUtility::FindChild(aObject, "engineSizeLabel")) {
        SetText(engine->GetComponent<UI::Text>(), (model ? model->GetEngineSizeString() : "") + " " + _ccLabelStr);
        if (auto* slider = Find<UI::Slider>(engine, "engineSlider")) {
            slider->SetValue(BarValue(model ? model->EngineSize : 0.0f, aMaxEngineSize));
        }
    }
    if (Engine::GameObject* parts = WidgetUtility::FindChild(aObject, "accessoriesAddedButton")) {
        // Shown for a count of 0 as well; the number then reads "0".
        parts->SetActive(true);
        // As the configurator and the garage count them: neither standard parts
        // nor the entry that stands for a bundle are accessories.
        SetText(Find<UI::Text>(parts, "accessoriesValue"), std::to_string(aData->GetAccessoryCount()));
    }
}

// Model id and image reference are taken by value because the coroutine outlives the call that
// started it. The image is held as a Ref and fetched again after the wait, since it may be gone by
// then.
Engine::Routine BikesCompareBehavior::LoadBikeImage(int aIndex, std::string aModelId, Engine::Ref<UI::Image> aImage)
{
    const GarageProfileAccess* profile = Profile();
    const std::string path = profile ? profile->GetFileForCompareScreenshot(_segmentId, aIndex, aIndex) : "";
    // With an error code the file test reports a failure as false instead of throwing, and the
    // fallback below takes over.
    std::error_code error;
    bool shown = false;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        AppLogger::Log("load bike image {0} - {1}", aIndex, "file://" + path);
        std::shared_ptr<Render::ImageFileRequest> request = Render::ImageFileRequest::Start(path);
        // The routine pauses here until the request is finished; other code may run and change the
        // view in the meantime.
        co_await request;
        const std::shared_ptr<Render::Texture2D> texture = request->GetTexture();
        // A picture that does not decode, or is too flat to scale, counts as missing.
        const std::optional<float> scale =
            texture ? ScreenshotScale(texture->GetWidth(), texture->GetHeight()) : std::nullopt;
        if (UI::Image* image = aImage.Get(); image && scale) {
            image->SetSprite(Render::Sprite::Create(texture));
            image->SetColor(WHITE);
            // The same factor in both directions enlarges the picture without distorting it.
            image->GetTransform()->SetLocalScale({*scale, *scale, 1.0f});
            WidgetUtility::SetActive(WidgetUtility::FindChild(image->GetGameObject(), "LockImage"), false);
            shown = true;
        } else if (!scale) {
            // Reached only when there is no usable scale. An image that has disappeared during the
            // load ends quietly.
            AppLogger::LogWarning("compare screenshot unusable: {0}", path);
        }
    }
    // One fallback for an empty path, a missing file and an unusable picture: the model's standard
    // picture at half opacity with the lock over it.
    if (UI::Image* image = aImage.Get(); image && !shown) {
        image->SetSprite(SpriteLoaderUtility::LoadSegmentSprite("bikeImage_" + aModelId, _segmentId, true));
        image->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 0.5f));
        Engine::GameObject* lock = WidgetUtility::FindChild(image->GetGameObject(), "LockImage");
        WidgetUtility::SetActive(lock, true);
        ThemesProxy* themes = ThemesProxy::FindInstance();
        auto* lockImage = lock ? lock->GetComponent<UI::Image>() : nullptr;
        // The theme is asked for only if there is a lock image to colour. Without a theme the lock
        // keeps the colour it has.
        const std::shared_ptr<ColorThemeVO> theme =
            themes && lockImage ? themes->GetSegmentColorTheme(_segmentId, SEGMENT_COLOR_THEME) : nullptr;
        if (theme) {
            lockImage->SetColor(theme->color);
        }
    }
    co_await Engine::WaitForNextFrame{};
}

// A second call in a row does nothing, because the flag is already down. Only the bike pictures
// go; logos, texts and bars stay until the next population overwrites them.
void BikesCompareBehavior::Reset()
{
    if (!_isPopulated) {
        return;
    }
    ClearImage(leftBike.Get());
    ClearImage(rightBike.Get());
    _isPopulated = false;
}

// Besides dropping the sprite it makes the image fully transparent, so that no plain coloured area
// is left in its place. An image without a sprite is not touched.
void BikesCompareBehavior::ClearImage(Engine::GameObject* aObject)
{
    UI::Image* image = Find<UI::Image>(aObject, "bikeImage");
    if (image && image->GetSprite()) {
        image->SetSprite(nullptr);
        image->SetColor(Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

// The test is needed because calling an empty std::function throws.
void BikesCompareBehavior::OnClickHandler(const std::string& aId)
{
    if (OnClick.Get()) {
        OnClick.Get()(aId);
    }
}
