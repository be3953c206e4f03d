/*
 * Fills the compare picker's list for one segment. CreateSelectionList picks the subtitle, clears
 * the old items and fetches the entries, then OnUpdate hands them to AddBike one per call until
 * the list is marked populated. AddBike clones the template, lays the clone below the previous
 * item and has FillItemData wire its button and pictures. For a stored configuration the picture
 * arrives later, through the LoadBikeImage coroutine. The segment id, the texts from SetUIData and
 * the BikesSource callback are all read by CreateSelectionList, so they have to be set before it
 * runs.
 */
#include "src/browsing/components/SelectCompareBikeBehavior.h"

#include "src/assets/SpriteLoaderUtility.h"
#include "src/shell/model/CompareParams.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/GarageProfileAccess.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/ImageFileRequest.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <filesystem>

namespace {

constexpr const char* LOCK_IMAGE = "LockImage";
const Render::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Null when the application core is not up or no profile proxy is found, so callers check the
// result and fall back to an empty name or path. The core is tested first so that no instance is
// requested before one exists.
GarageProfileAccess* Profile()
{
    if (!Mvc::Facade::HasCore(ApplicationFacade::KEY)) {
        return nullptr;
    }
    ApplicationFacade* facade = ApplicationFacade::GetInstance(ApplicationFacade::KEY);
    return facade ? facade->RetrieveProxy<GarageProfileAccess>(GarageProfileAccess::PROXY_NAME) : nullptr;
}

// A missing element and a missing "label" key both give an empty string, so SetUIData blanks a
// text whose entry is absent instead of keeping the former one.
std::string Label(const SelectCompareBikeBehavior::UIData& aData, const char* aElement)
{
    const auto element = aData.find(aElement);
    if (element == aData.end()) {
        return "";
    }
    const auto label = element->second.find("label");
    return label == element->second.end() ? std::string() : label->second;
}

} // namespace

// The template references are listed here because Instantiate copies the component through this
// table; a reference left out would not reach the copy.
void SelectCompareBikeBehavior::DescribeProperties(Engine::PropertyTable<SelectCompareBikeBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("BikeList", &SelectCompareBikeBehavior::BikeList)
        .Reference("ItemTemplate", &SelectCompareBikeBehavior::ItemTemplate);
}

void SelectCompareBikeBehavior::OnAwake()
{
    _titleLabel = WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "TitleLabel");
    _subTitleLabel = WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "SubTitleLabel");
}

// Shows the generic subtitle for now and keeps all three variants, since which one applies is
// known only once CreateSelectionList receives the compare parameters.
void SelectCompareBikeBehavior::SetUIData(const UIData& aData)
{
    if (UI::Text* title = _titleLabel.Get()) {
        title->SetText(Label(aData, "title"));
    }
    if (UI::Text* subTitle = _subTitleLabel.Get()) {
        subTitle->SetText(Label(aData, "subTitleGeneric"));
        if (auto* themer = subTitle->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
    }
    genericSubTitle = Label(aData, "subTitleGeneric");
    firstBikeSubTitle = Label(aData, "subTitleFirstBike");
    secondBikeSubTitle = Label(aData, "subTitleSecondBike");
}

void SelectCompareBikeBehavior::CreateSelectionList(const std::shared_ptr<CompareParams>& aCompareParams,
                                                    bool aSecondSelection)
{
    if (UI::Text* subTitle = _subTitleLabel.Get()) {
        // Without parameters the request is treated as one for both sides, which starts with the
        // first bike. The second text needs the right side and aSecondSelection together: Right
        // with the flag off, or Left with it on, gets the generic text.
        const CompareSides side = aCompareParams ? aCompareParams->Side : CompareSides::Both;
        if (side == CompareSides::Both) {
            subTitle->SetText(firstBikeSubTitle);
        } else if (side == CompareSides::Right && aSecondSelection) {
            subTitle->SetText(secondBikeSubTitle);
        } else {
            subTitle->SetText(genericSubTitle);
        }
    }
    // Kept for AddBike, which reads the sides again for each entry in later frames.
    _compareParams = aCompareParams;
    ClearBikesList();
    // Emptied before the source is asked, so a source that is unset or returns nothing leaves an
    // empty list and not the previous segment's entries. The next update then marks that empty
    // list as populated.
    bikes.clear();
    std::optional<ConfigList> entries = BikesSource.Get() ? BikesSource.Get()(_segmentId) : std::nullopt;
    if (!entries || !ItemTemplate || !BikeList) {
        return;
    }
    itemHeight = WidgetUtility::GetHeight(ItemTemplate.Get());
    bikes = std::move(*entries);
    if (UI::RectTransform* list = WidgetUtility::RectOf(BikeList.Get())) {
        list->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical,
                                        itemHeight * static_cast<float>(bikes.size()));
    }
}

// Resets both counters along with the items, but leaves the entries in bikes alone. Called on its
// own it therefore makes the following updates lay out the same entries again; CreateSelectionList
// empties bikes itself.
void SelectCompareBikeBehavior::ClearBikesList()
{
    for (const Engine::Ref<Engine::GameObject>& item : _bikeItems) {
        if (Engine::GameObject* object = item.Get()) {
            // The sprite is let go here and not with the object, whose destruction comes later.
            ClearImage(object);
            // Out of the list at once: the destruction waits for the end of the frame.
            object->SetActive(false);
            Engine::Destroy(object);
        }
    }
    _bikeItems.clear();
    _itemEntries.clear();
    _isPopulated = false;
    loadIndex = 0;
    bikeIndex = 0;
}

void SelectCompareBikeBehavior::OnUpdate()
{
    if (_isPopulated) {
        return;
    }
    if (bikeIndex < static_cast<int>(bikes.size())) {
        // The counter moves on before the call, so an entry that AddBike skips is not tried again
        // in the next frame.
        const int index = bikeIndex++;
        AddBike(index);
    }
    // Tested after the addition, so the flag turns true in the same frame as the last entry. With
    // no entries it turns true on the first update.
    if (bikeIndex >= static_cast<int>(bikes.size())) {
        _isPopulated = true;
    }
}

// Compares with the bike on the opposite side: picking for Left looks at RightBike and the
// reverse. With Side at Both, or an empty opposite side, nothing is excluded. An index of -1 marks
// a catalogue model, compared by ModelId; two stored configurations are compared by index alone.
// So stored 2 against stored 2 is a match, while stored 2 against catalogue -1 is not, even for
// the same ModelId.
bool SelectCompareBikeBehavior::IsOtherSideBike(const CompareParams& aParams, const ModelConfigVO& aEntry)
{
    const ModelConfigVO* other = nullptr;
    if (aParams.Side == CompareSides::Left) {
        other = aParams.RightBike.get();
    } else if (aParams.Side == CompareSides::Right) {
        other = aParams.LeftBike.get();
    }
    if (!other) {
        return false;
    }
    if (aEntry.index != -1 && other->index != -1) {
        return aEntry.index == other->index;
    }
    if (aEntry.index == -1 && other->index == -1) {
        return aEntry.ModelId == other->ModelId;
    }
    // A stored configuration and the catalogue model it was made of are both offered.
    return false;
}

void SelectCompareBikeBehavior::AddBike(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(bikes.size()) || !ItemTemplate || !BikeList) {
        return;
    }
    // A copy of the shared pointer, so the entry stays alive here whatever happens to the list.
    const std::shared_ptr<ModelConfigVO> entry = bikes[static_cast<std::size_t>(aIndex)];
    if (!entry || (_compareParams && IsOtherSideBike(*_compareParams, *entry))) {
        return;
    }
    Engine::GameObject* item = Engine::Instantiate(ItemTemplate.Get(), BikeList->GetTransform());
    if (!item) {
        return;
    }
    // Named after what it offers, so scripts and dumps can tell the items apart.
    item->SetName(entry->index == -1 ? entry->ModelId : "slot_" + std::to_string(entry->index));
    item->SetActive(true);
    if (UI::RectTransform* rect = WidgetUtility::RectOf(item)) {
        // Hung from the top edge and stretched over the full width of the list, so a negative y
        // moves the item down.
        rect->SetPivot(glm::vec2(0.5f, 1.0f));
        rect->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        rect->SetSizeDelta(glm::vec2(0.0f));
        // Uses loadIndex, the number of items laid out, and not aIndex, so a skipped entry leaves
        // no hole. With a height of 100 and entry 1 skipped, entry 0 sits at 0 and entry 2 at
        // -100.
        rect->SetAnchoredPosition(glm::vec2(0.0f, -itemHeight * static_cast<float>(loadIndex)));
        rect->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        // Follows the anchors and the zeroed size delta, as the height is worked out from the
        // current anchors.
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, itemHeight);
    }
    // Items and entries are appended together and only here, which keeps GetItems and
    // GetItemEntries in step.
    _bikeItems.emplace_back(FillItemData(item, entry));
    _itemEntries.push_back(entry);
    if (auto* themer = WidgetUtility::FindChildComponent<SpriteThemer>(item, "BikeLogoName/bikeName")) {
        themer->ApplyTheme();
    }
    ++loadIndex;
}

// On a missing sprite the image is left untouched and the caller gets false. The alpha tells the
// two uses apart: 1 for a catalogue entry, MISSING_SCREENSHOT_ALPHA for a configuration without a
// usable screenshot.
bool SelectCompareBikeBehavior::ShowCatalogueImage(UI::Image& aImage, const std::string& aModelId, float aAlpha)
{
    std::shared_ptr<Render::Sprite> sprite =
        SpriteLoaderUtility::LoadSegmentSprite("bikeImage_" + aModelId, _segmentId);
    if (!sprite) {
        AppLogger::Log("bike image not found: {0}: {1}", aModelId, "no such image in the segment's assets");
        return false;
    }
    aImage.SetSprite(std::move(sprite));
    aImage.SetColor(Render::Color(1.0f, 1.0f, 1.0f, aAlpha));
    return true;
}

Engine::GameObject* SelectCompareBikeBehavior::FillItemData(Engine::GameObject* aObject,
                                                            const std::shared_ptr<ModelConfigVO>& aData)
{
    if (!aObject || !aData) {
        return aObject;
    }
    if (auto* button = WidgetUtility::FindChildComponent<UI::Button>(aObject, "Button")) {
        // The listener holds the entry by shared pointer, so a click still delivers it after bikes
        // has been replaced.
        button->GetOnClick().AddListener([this, aData] { OnBikeItemClicked(aData); });
    }
    if (auto* image = WidgetUtility::FindChildComponent<UI::Image>(aObject, "BikeImage")) {
        if (aData->index == -1) {
            ShowCatalogueImage(*image, aData->ModelId, 1.0f);
        } else {
            // The image is passed as a Ref because the item may be destroyed before the file has
            // been read.
            StartCoroutine(LoadBikeImage(aData->index, aData->ModelId, Engine::Ref<UI::Image>(image)));
        }
    }
    if (auto* logo = WidgetUtility::FindChildComponent<UI::Image>(aObject, "BikeLogoName/logo")) {
        if (auto sprite = SpriteLoaderUtility::LoadSegmentSprite("logo_centered_" + aData->ModelId, _segmentId)) {
            logo->SetSprite(std::move(sprite));
        } else {
            AppLogger::Log("logo image not found: {0}", aData->ModelId);
        }
    }
    // Only stored configurations have a name of their own. When it is empty, or no profile is
    // available, the whole name object is hidden; for catalogue models it stays as the template
    // has it.
    if (aData->index != -1) {
        if (Engine::GameObject* name = WidgetUtility::FindChild(aObject, "BikeLogoName/bikeName")) {
            GarageProfileAccess* profile = Profile();
            const std::string text = profile ? profile->GetGarageBikeName(aData->index, _segmentId) : "";
            name->SetActive(!text.empty());
            if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(name, "Text")) {
                label->SetText(text);
            }
        }
    }
    return aObject;
}

// The lock is made visible before its colour is looked up, so without a theme it still shows, in
// the colour it already had.
void SelectCompareBikeBehavior::ShowLock(Engine::GameObject* aImageObject)
{
    Engine::GameObject* lock = WidgetUtility::FindChild(aImageObject, LOCK_IMAGE);
    if (!lock) {
        return;
    }
    lock->SetActive(true);
    ThemesProxy* themes = ThemesProxy::FindInstance();
    auto* lockImage = lock->GetComponent<UI::Image>();
    if (!themes || !lockImage) {
        return;
    }
    if (std::shared_ptr<ColorThemeVO> theme = themes->GetSegmentColorTheme(_segmentId, ThemesProxy::SEGMENT_THEME_ID)) {
        lockImage->SetColor(theme->color);
    }
}

// The model id is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first co_await.
Engine::Routine SelectCompareBikeBehavior::LoadBikeImage(int aIndex, std::string aModelId,
                                                         Engine::Ref<UI::Image> aImage)
{
    GarageProfileAccess* profile = Profile();
    const std::string path = profile ? profile->GetFileForCompareScreenshot(_segmentId, aIndex, aIndex) : "";
    std::error_code error;
    std::shared_ptr<Render::Texture2D> texture;
    // The overload with an error code reports a failed lookup as false instead of throwing, so an
    // unreadable path ends in the catalogue picture.
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        const std::string url = "file://" + path;
        AppLogger::Log("load bike image {0} - {1}", aIndex, url);
        std::shared_ptr<Render::ImageFileRequest> request = Render::ImageFileRequest::Start(path);
        co_await request;
        texture = request->GetTexture();
        // A damaged file, or one too flat to take its aspect from, counts as no screenshot.
        if (!texture || texture->GetHeight() < MIN_SCREENSHOT_HEIGHT) {
            AppLogger::LogWarning("compare screenshot unusable: " + path);
            texture = nullptr;
        }
    }
    // Resolved only after the wait: the list may have been cleared meanwhile, and then there is
    // nothing to draw on.
    UI::Image* image = aImage.Get();
    if (!image) {
        co_return;
    }
    if (texture) {
        texture->SetFilterMode(Render::FilterMode::Trilinear);
        const auto width = static_cast<float>(texture->GetWidth());
        const auto height = static_cast<float>(texture->GetHeight());
        // The sprite covers the whole texture with its pivot in the centre.
        image->SetSprite(Render::Sprite::Create(texture, Engine::Rect{0.0f, 0.0f, width, height}, glm::vec2(0.5f)));
        image->SetColor(kWhite);
        image->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        // The opposite of ShowLock, so an item with a real screenshot carries no lock.
        WidgetUtility::SetActive(WidgetUtility::FindChild(image->GetGameObject(), LOCK_IMAGE), false);
    } else {
        ShowCatalogueImage(*image, aModelId, MISSING_SCREENSHOT_ALPHA);
        ShowLock(image->GetGameObject());
    }
    co_await Engine::WaitForNextFrame{};
}

// Colour and sprite are cleared together, because an image without a sprite could otherwise show
// as a plain coloured area. An image that has no sprite is left as it is.
void SelectCompareBikeBehavior::ClearImage(Engine::GameObject* aObject)
{
    auto* image = WidgetUtility::FindChildComponent<UI::Image>(aObject, "BikeImage");
    if (image && image->GetSprite()) {
        image->SetSprite(nullptr);
        image->SetColor(Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

// The callback is tested first, since calling an empty std::function throws.
void SelectCompareBikeBehavior::OnBikeItemClicked(const std::shared_ptr<ModelConfigVO>& aModelConfig)
{
    if (OnItemClicked.Get()) {
        OnItemClicked.Get()(aModelConfig);
    }
}

void SelectCompareBikeBehavior::OnSimpleButtonClicked(const std::string& aId)
{
    if (OnClick.Get()) {
        OnClick.Get()(aId);
    }
}

std::vector<Engine::GameObject*> SelectCompareBikeBehavior::GetItems() const
{
    std::vector<Engine::GameObject*> items;
    items.reserve(_bikeItems.size());
    for (const Engine::Ref<Engine::GameObject>& item : _bikeItems) {
        // Destroyed items stay in as null, so positions still match GetItemEntries.
        items.push_back(item.Get());
    }
    return items;
}
