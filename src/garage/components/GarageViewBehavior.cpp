/*
 * Drives the garage screen: it finds the controls in its object tree, fills one picture, name
 * plate and button per slot from the profile store, and passes taps and edits out through
 * callbacks. OnAwake must have run first, because SetUIData and LoadGarage work on the references
 * it finds. LoadGarage sizes the slot lists and then calls LoadBikeNames, which fills the plates
 * held in them. The slot index travels as text in a button's id and is parsed back on a tap. A
 * slot whose bike is not on the device can open an overlay with a copy of its plate.
 */
#include "src/garage/components/GarageViewBehavior.h"

#include "src/garage/components/GarageViewParts.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/GarageProfileAccess.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>

namespace {

const Render::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// White with zero alpha: it hides an image without deactivating its object, so a bike button keeps
// working under the picture.
const Render::Color kClear(1.0f, 1.0f, 1.0f, 0.0f);

// Null while there is no facade, so callers test the result; LoadGarage treats a null store as a
// garage with no slots.
GarageProfileAccess* Profile()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance(ApplicationFacade::KEY);
    return facade ? facade->RetrieveProxy<GarageProfileAccess>(GarageProfileAccess::PROXY_NAME) : nullptr;
}

SegmentAssetsProxy* Assets()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance(ApplicationFacade::KEY);
    return facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
}

// A configuration without ModelData counts as not on the device, so its slot gets the
// missing-assets opener instead of a picture.
bool BikeOnDevice(SegmentAssetsProxy& aAssets, const ModelConfigVO& aConfig)
{
    return aConfig.ModelData && aAssets.IsBikeAvailable(aConfig.ModelData->SegmentID, aConfig.ModelId);
}

Engine::GameObject* ObjectOf(const Engine::Component* aComponent)
{
    return aComponent ? aComponent->GetGameObject() : nullptr;
}

// Does nothing for a null object or one without a FadeInOutAnimation. A given duration is written
// to the component even when fading out, though it only concerns the fade in.
void FadeObject(Engine::GameObject* aObject, bool aIn, std::optional<float> aInDuration = std::nullopt)
{
    auto* fade = aObject ? aObject->GetComponent<FadeInOutAnimation>() : nullptr;
    if (!fade) {
        return;
    }
    if (aInDuration) {
        fade->SetFadeInDuration(*aInDuration);
    }
    if (aIn) {
        fade->FadeIn(0.0f);
    } else {
        fade->FadeOut(0.0f);
    }
}

void BlockTouches(Engine::GameObject* aObject, bool aBlock)
{
    if (auto* group = aObject ? aObject->GetComponent<UI::CanvasGroup>() : nullptr) {
        group->SetBlocksRaycasts(aBlock);
    }
}

void SetVerticalPosition(SmallIconButtonBehavior* aButton, float aY)
{
    if (UI::RectTransform* rect = WidgetUtility::RectOf(ObjectOf(aButton))) {
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, aY});
    }
}

} // namespace

// The plate object is found before this is built; the other pointers come from lookups that may
// fail, so code using them tests each one first.
GarageViewBehavior::BIKE_LOGO::BIKE_LOGO(Engine::GameObject* aLogoObject, UI::InputField* aBikeName,
                                         UI::Image* aBikeLogo, UI::Image* aBikeLogoBackground, UI::Text* aBikeNameLabel,
                                         UI::Image* aFavouriteIcon, SmallIconButtonBehavior* aOpenMissingAssetsButton)
    : logoObject(aLogoObject), bikeName(aBikeName), bikeNameLabel(aBikeNameLabel), bikeLogo(aBikeLogo),
      bikeLogoBackground(aBikeLogoBackground), favouriteIcon(aFavouriteIcon),
      openMissingAssetsButton(aOpenMissingAssetsButton)
{}

void GarageViewBehavior::DescribeProperties(Engine::PropertyTable<GarageViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("BikeButtons", &GarageViewBehavior::BikeButtons)
        .Reference("BikeShadowsTemplate", &GarageViewBehavior::BikeShadowsTemplate)
        .Reference("TutorialItems", &GarageViewBehavior::TutorialItems)
        .Reference("Background", &GarageViewBehavior::Background);
}

Engine::GameObject* GarageViewBehavior::Find(const std::string& aPath) const
{
    return WidgetUtility::FindChild(GetGameObject(), aPath);
}

void GarageViewBehavior::OnAwake()
{
    if (Engine::GameObject* background = Background.Get()) {
        _BackgroundBehavior = Engine::Ref<BackgroundViewBehavior>(background->GetComponent<BackgroundViewBehavior>());
    }
    // Finds a button by path and routes its taps to OnClickHandler. A template without that button
    // yields an empty reference, which later code tests for.
    auto bigButton = [this](const char* aPath) {
        Engine::GameObject* object = Find(aPath);
        auto* button = object ? object->GetComponent<BigIconButtonBehavior>() : nullptr;
        if (button) {
            button->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
        }
        return Engine::Ref<BigIconButtonBehavior>(button);
    };
    _addNewBikeButton = bigButton("AddNewBikeButton");
    _configuredAtDealer = Engine::Ref<Engine::GameObject>(Find("AddNewBikeButton/Text/ConfiguredAtDealer"));
    _moreConfigsButton = bigButton("MoreConfigsButton");
    _moreConfigsCount = Engine::Ref<UI::Text>(
        WidgetUtility::FindChildComponent<UI::Text>(GetGameObject(), "MoreConfigsButton/Dot/Count"));
    _logosContainer = Engine::Ref<Engine::GameObject>(Find("Logos"));
    _missingAssetsBackground = Engine::Ref<Engine::GameObject>(Find("MissingAssetsBackground"));
    _missingAssetsOverlay = Engine::Ref<Engine::GameObject>(Find("MissingAssetsOverlay"));
    if (_logosContainer && _missingAssetsOverlay) {
        // A plate copied into the overlay keeps its own local scale, so the overlay needs the same
        // scale as the logos' container for the copy to match the original in size.
        _missingAssetsOverlay->GetTransform()->SetLocalScale(_logosContainer->GetTransform()->GetLocalScale());
    }
    // Like bigButton, but each button gets its own handler, passed as a member pointer.
    auto smallButton = [this](const char* aPath, void (GarageViewBehavior::*aHandler)(const std::string&)) {
        auto* button = WidgetUtility::FindChildComponent<SmallIconButtonBehavior>(GetGameObject(), aPath);
        if (button) {
            button->OnClick.AddListener([this, aHandler](const std::string& aId) { (this->*aHandler)(aId); });
        }
        return Engine::Ref<SmallIconButtonBehavior>(button);
    };
    // The download and delete buttons first: the close button moves them with it.
    _overlayDownloadButton = smallButton("MissingAssetsOverlay/CloseButton/DownloadButton",
                                         &GarageViewBehavior::OnDownloadMissingAssetsConfiguration);
    _overlayDeleteButton = smallButton("MissingAssetsOverlay/CloseButton/DeleteButton",
                                       &GarageViewBehavior::OnDeleteMissingAssetsConfiguration);
    _closeOverlayButton = smallButton("MissingAssetsOverlay/CloseButton", &GarageViewBehavior::OnCloseMissingAssets);
    // Without bike buttons the method ends here, which leaves the tutorial unset as well;
    // SetUIData and SetShowTutorial cope with the empty list.
    if (BikeButtons.empty()) {
        return;
    }
    for (std::size_t i = 0; i < BikeButtons.size(); ++i) {
        BigIconButtonBehavior* button = BikeButtons[i].Get();
        if (!button) {
            continue;
        }
        if (auto* image = button->GetComponent<UI::Image>()) {
            image->SetColor(kClear);
        }
        // The id is the position in BikeButtons as text, for example "3" for the fourth button,
        // and OnBikeClickHandler turns it back into the slot.
        button->SetData({{"id", std::to_string(i)}});
        button->OnClick.AddListener([this](const std::string& aId) { OnBikeClickHandler(aId); });
    }
    if (TutorialItems.empty()) {
        return;
    }
    // Only the first tutorial item is used: the item itself carries the button, and its first
    // child is the popup that is shown and hidden.
    Engine::GameObject* item = TutorialItems.front().Get();
    Engine::Transform* popup =
        item && item->GetTransform()->GetChildCount() > 0 ? item->GetTransform()->GetChild(0) : nullptr;
    // The entry is added even when no popup was found, so index 0 exists whenever the template has
    // a tutorial item.
    _tutorials.emplace_back(popup ? popup->GetGameObject() : nullptr, true);
    if (auto* button = item ? item->GetComponent<BigIconButtonBehavior>() : nullptr) {
        _tutorialButton = Engine::Ref<BigIconButtonBehavior>(button);
        button->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    }
}

void GarageViewBehavior::OnStart()
{
    if (_logosContainer && _missingAssetsOverlay) {
        // Copies the scale once more, to pick up a value LoadGarage may have set on the logos'
        // container since OnAwake.
        _missingAssetsOverlay->GetTransform()->SetLocalScale(_logosContainer->GetTransform()->GetLocalScale());
    }
}

Engine::GameObject* GarageViewBehavior::GetAddNewBikeButton() const
{
    return ObjectOf(_addNewBikeButton.Get());
}

Engine::GameObject* GarageViewBehavior::GetMoreConfigsButton() const
{
    return ObjectOf(_moreConfigsButton.Get());
}

void GarageViewBehavior::SetUIData(const GarageUIData& aData)
{
    // A button whose key has no entry in the table keeps the data and text it has.
    for (auto [button, key] : {std::pair{_addNewBikeButton.Get(), "addNewBikeButton"},
                               std::pair{_moreConfigsButton.Get(), "moreConfigsButton"}}) {
        const WidgetData* entry = aData.Find(key);
        if (button && entry) {
            button->SetData(*entry);
            button->ApplyTheme();
            // The button's own text is its "Label": the more button also holds the counter's.
            if (const auto label = entry->find("label"); label != entry->end()) {
                GarageViewParts::SetChildText(button->GetGameObject(), "Label", label->second);
            }
        }
    }
    if (Engine::GameObject* note = _configuredAtDealer.Get()) {
        if (auto* text = note->GetComponentInChildren<UI::Text>(true)) {
            // Label gives "" for an absent entry, so the note's text is then blank rather than
            // left as it was in the template.
            text->SetText(aData.Label("configuredAtDealer"));
        }
        GarageViewParts::ApplySpriteTheme(note);
    }
    if (const WidgetData* entry = aData.Find("tutorialButton"); entry && _tutorialButton) {
        _tutorialButton->SetData(*entry);
    }
    if (!aData.tutorials.empty() && !_tutorials.empty()) {
        _tutorials.front().SetLabel(aData.tutorials.front());
    }
}

// Rebuilds every slot from the profile store and may be called again, for instance after a
// configuration changed. Without the assets proxy it returns before touching anything. Without a
// profile it runs with zero slots: the lists are emptied, the add button is hidden and
// OnGarageLoaded is still called.
void GarageViewBehavior::LoadGarage()
{
    Engine::GameObject* self = GetGameObject();
    Engine::Transform* parent = self->GetTransform()->GetParent();
    auto* scaler = parent ? parent->GetGameObject()->GetComponent<UI::CanvasScaler>() : nullptr;
    // The scale factor is read from the direct parent only; with no scaler there, 0.5 is used.
    const float sf = scaler ? scaler->GetScaleFactor() : 0.5f;
    SegmentAssetsProxy* assets = Assets();
    GarageProfileAccess* profile = Profile();
    if (!assets) {
        return;
    }
    const int n = profile ? profile->GetGarageSlotCount(_segmentId) : 0;
    // Both lists get exactly n fresh entries, so the loop below can index them by slot without
    // checks and nothing from an earlier load is left in them.
    _bikeLayers.assign(static_cast<std::size_t>(n), Engine::Ref<UI::Image>());
    _bikeLogos.assign(static_cast<std::size_t>(n), std::nullopt);
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> sizes;
    if (profile) {
        profile->GetGarageScreenshotPlaces(_segmentId, positions, sizes);
    }
    float a = 1.0f;
    if (_logosContainer && _BackgroundBehavior) {
        // The container's scale is divided out again for each plate below, so uiScale must not be
        // zero.
        a = _BackgroundBehavior->uiScale * 0.75f;
        _logosContainer->GetTransform()->SetLocalScale({a, a, 1.0f});
    }
    const float w = static_cast<float>(Engine::Screen::GetWidth());
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string number = std::to_string(i);
        _bikeLayers[slot] =
            Engine::Ref<UI::Image>(WidgetUtility::FindChildComponent<UI::Image>(self, "BikeLayer_" + number));
        if (Engine::GameObject* plate = Find("Logos/Logo_" + number)) {
            // Dividing by a cancels the container's scale, leaving each plate a net scale of (w /
            // REFERENCE_SCREEN_WIDTH) / sf. At the reference width with sf 0.5 and uiScale 1, a is
            // 0.75 and c is about 2.67, and 0.75 * 2.67 gives 2, which is 1 / sf.
            const float c = (w / REFERENCE_SCREEN_WIDTH) / sf / a;
            plate->GetTransform()->SetLocalScale({c, c, 1.0f});
            auto* field = WidgetUtility::FindChildComponent<UI::InputField>(plate, "NameEdit/InputField");
            // The plates outlive a reload, so fields already listened to are remembered. Without
            // this check a second LoadGarage would add another listener, and one edit would be
            // reported twice.
            const bool connected =
                std::any_of(_connectedNameFields.begin(), _connectedNameFields.end(),
                            [field](const Engine::Ref<UI::InputField>& aField) { return aField.Get() == field; });
            if (field && !connected) {
                _connectedNameFields.emplace_back(field);
                field->GetOnEndEdit().AddListener([this, i](const std::string&) { OnBikeNameEditFinished(i); });
            }
            Engine::GameObject* opener = WidgetUtility::FindChild(plate, "MissingAssetsButton");
            // The opener goes by either of two names, "MissingAssetsButton" or the bare slot
            // number. ShowMissingAssetsLayer looks for both as well when it strips the copied
            // plate.
            if (!opener) {
                opener = WidgetUtility::FindChild(plate, number);
            }
            auto* openButton = opener ? opener->GetComponent<SmallIconButtonBehavior>() : nullptr;
            if (openButton) {
                openButton->SetData({{"id", number}});
                // Clearing first keeps repeated loads from stacking handlers. It also drops
                // listeners that other code put on this button.
                openButton->OnClick.RemoveAllListeners();
                openButton->OnClick.AddListener([this](const std::string& aId) { OnOpenMissingAssets(aId); });
            }
            _bikeLogos[slot].emplace(plate, field, WidgetUtility::FindChildComponent<UI::Image>(plate, "Logo"),
                                     WidgetUtility::FindChildComponent<UI::Image>(plate, "Background"),
                                     WidgetUtility::FindChildComponent<UI::Text>(plate, "NameEdit/InputField/Text"),
                                     WidgetUtility::FindChildComponent<UI::Image>(plate, "NameEdit/FavouriteIcon"),
                                     openButton);
        }
        const std::shared_ptr<ModelConfigVO> config =
            profile ? profile->ReadGarageConfiguration(i, _segmentId) : nullptr;
        // A null configuration means an empty slot; everything shown for the slot below follows
        // from this.
        const bool loaded = config != nullptr;
        if (UI::Image* layer = _bikeLayers[slot].Get()) {
            // The picture is shown only when the bike's assets are on the device; otherwise the
            // layer is cleared and LoadBikeNames offers the opener.
            if (loaded && BikeOnDevice(*assets, *config)) {
                const std::string file = profile->GetFileForBikeScreenshot(_segmentId, i, i);
                if (std::filesystem::exists(file)) {
                    StartCoroutine(LoadBikeImage(file, Engine::Ref<UI::Image>(layer)));
                } else {
                    AppLogger::LogWarning("Missing garage screenshot for config " + number);
                }
                // The store may return fewer places than there are slots; the slots beyond them
                // get zero position and size.
                const glm::vec2 position = slot < positions.size() ? positions[slot] : glm::vec2(0.0f);
                const glm::vec2 size = slot < sizes.size() ? sizes[slot] : glm::vec2(0.0f);
                if (UI::RectTransform* rect = WidgetUtility::RectOf(layer->GetGameObject())) {
                    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                    rect->SetPivot({0.0f, 1.0f});
                    // Anchors and pivot are at the top left, and the stored y counts downwards,
                    // hence the minus. The position is divided by sf, while the size stays as
                    // stored and the scale of 1 / sf enlarges it. With sf 0.5, a place at (100,
                    // 60) and 400 wide goes to (200, -120) and spans 800 canvas units.
                    rect->SetAnchoredPosition({position.x / sf, -position.y / sf});
                    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, size.x);
                    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, size.y);
                    rect->SetLocalScale(glm::vec3(1.0f / sf));
                }
            } else {
                // Needed on a reload: a slot that was emptied, or whose bike is gone from the
                // device, would otherwise go on showing its old picture.
                layer->SetSprite(nullptr);
                layer->SetColor(kClear);
            }
        }
        if (slot < BikeButtons.size()) {
            // Provisional: LoadBikeNames, called below, turns the button off again where a slot
            // with a plate has a bike that is not on the device.
            WidgetUtility::SetActive(ObjectOf(BikeButtons[slot].Get()), loaded);
        }
    }
    // Both conditions must hold: a free slot, and the wish last given to ShowAddNewBikeButton.
    WidgetUtility::SetActive(GetAddNewBikeButton(),
                             profile && profile->HasFreeGarageSlot(_segmentId) && _shouldShowAddBikeButton);
    for (std::optional<BIKE_LOGO>& logo : _bikeLogos) {
        if (!logo) {
            continue;
        }
        GarageViewParts::ApplySpriteTheme(ObjectOf(logo->bikeLogoBackground.Get()));
        GarageViewParts::ApplySpriteTheme(ObjectOf(logo->favouriteIcon.Get()));
        // The two colours are read once, from the first plate found, before LoadBikeNames swaps
        // them on dealer plates. Read again on a reload, they could come from a plate already
        // swapped.
        if (!_logoColorsSet) {
            if (const UI::Image* background = logo->bikeLogoBackground.Get()) {
                _logoBckgcolor = background->GetColor();
            }
            if (const UI::Text* name = logo->bikeNameLabel.Get()) {
                _logoTextColor = name->GetColor();
            }
            _logoColorsSet = true;
        }
        logo->bckgcolor = _logoBckgcolor;
        logo->textColor = _logoTextColor;
    }
    // Comes after the loop above because dealer plates are painted with the colours just stored in
    // each logo.
    LoadBikeNames();
    // This does not wait for the picture coroutines, so a listener must not count on the pictures
    // being in place.
    if (OnGarageLoaded) {
        OnGarageLoaded();
    }
}

// Updates plates, openers and bike buttons for the slots LoadGarage prepared. Called before any
// load it finds no logos and merely hides the dealer note.
void GarageViewBehavior::LoadBikeNames()
{
    GarageProfileAccess* profile = Profile();
    SegmentAssetsProxy* assets = Assets();
    if (!profile || !assets) {
        return;
    }
    int dealerCount = 0;
    for (std::size_t i = 0; i < _bikeLogos.size(); ++i) {
        const int slot = static_cast<int>(i);
        const std::shared_ptr<ModelConfigVO> config = profile->ReadGarageConfiguration(slot, _segmentId);
        std::optional<BIKE_LOGO>& logo = _bikeLogos[i];
        if (!logo) {
            continue;
        }
        // False for an empty slot too, so code that needs a usable bike tests config as well.
        const bool missing = config && !BikeOnDevice(*assets, *config);
        WidgetUtility::SetActive(ObjectOf(logo->openMissingAssetsButton.Get()), missing);
        WidgetUtility::SetActive(logo->logoObject.Get(), config != nullptr);
        if (i < BikeButtons.size()) {
            WidgetUtility::SetActive(ObjectOf(BikeButtons[i].Get()), config && !missing);
        }
        if (!config) {
            continue;
        }
        if (UI::InputField* field = logo->bikeName.Get()) {
            field->SetTextWithoutNotify(profile->GetGarageBikeName(slot, _segmentId));
            field->SetInteractable(true);
        }
        if (UI::Image* image = logo->bikeLogo.Get()) {
            // The code comes from the model data when there is any, and otherwise from the
            // configuration itself, so a bike unknown to the catalogue can still get its logo.
            const std::string code = config->ModelData ? config->ModelData->Code : config->ModelCode;
            // Loading may throw when there is no such image. Catching it here, inside the loop,
            // lets this slot keep its present sprite and the remaining slots still be filled.
            try {
                if (auto sprite = SpriteLoaderUtility::LoadSegmentSprite("logo_centered_" + code, _segmentId, true)) {
                    image->SetSprite(sprite);
                }
            } catch (const std::exception& aError) {
                AppLogger::Log("logo image not found: {0}", aError.what());
            }
        }
        // Dealer configurations stand out by inverted colours: the background takes the text
        // colour and the name takes the background colour.
        if (config->IsDealerConfig) {
            if (UI::Image* background = logo->bikeLogoBackground.Get()) {
                background->SetColor(logo->textColor);
            }
            if (UI::Text* name = logo->bikeNameLabel.Get()) {
                name->SetColor(logo->bckgcolor);
            }
            WidgetUtility::SetActive(ObjectOf(logo->favouriteIcon.Get()), true);
            ++dealerCount;
        }
    }
    // One dealer configuration among the slots that have a plate is enough to show the note.
    WidgetUtility::SetActive(_configuredAtDealer.Get(), dealerCount > 0);
}

// The path is taken by value because the coroutine can outlive the caller's local string; a
// reference would dangle after the first wait.
Engine::Routine GarageViewBehavior::LoadBikeImage(std::string aPath, Engine::Ref<UI::Image> aImage)
{
    // Gives a file that is not there yet one frame to appear. The load is then tried either way,
    // and a null texture leaves the image alone.
    if (!std::filesystem::exists(aPath)) {
        co_await Engine::WaitForNextFrame{};
    }
    // Read straight from the file: the HTTP layer serves no local files.
    std::shared_ptr<Render::Texture2D> texture = Render::Texture2D::LoadFromFile(aPath);
    if (UI::Image* image = aImage.Get(); image && texture) {
        image->SetSprite(nullptr);
        image->SetSprite(Render::Sprite::Create(texture));
        // Undoes the transparent colour of a slot that was cleared earlier; without it the new
        // sprite would stay invisible.
        image->SetColor(kWhite);
    }
    // Lets go of the coroutine's own hold on the texture before unused assets are unloaded, so a
    // texture that found no image to go on is not kept alive from here.
    texture.reset();
    co_await Engine::WaitForNextFrame{};
    Engine::Resources::UnloadUnusedAssets();
}

// The counter is hidden at zero or below, while its text is still updated.
void GarageViewBehavior::SetMoreConfigCount(int aCount)
{
    if (UI::Text* count = _moreConfigsCount.Get()) {
        count->SetText(std::to_string(aCount));
        count->GetGameObject()->SetActive(aCount > 0);
    }
}

void GarageViewBehavior::ShowMoreConfigsButton(bool aShow)
{
    WidgetUtility::SetActive(GetMoreConfigsButton(), aShow);
}

// Holds only until LoadBikeNames next sets the note from its own count of dealer slots.
void GarageViewBehavior::ShowConfiguredAtDealer(bool aShow)
{
    WidgetUtility::SetActive(_configuredAtDealer.Get(), aShow);
}

// Shows the button at once, whether or not a slot is free, and remembers the wish; the next
// LoadGarage combines it with the free-slot test. With no button in the template the wish is not
// stored.
void GarageViewBehavior::ShowAddNewBikeButton(bool aShow)
{
    if (Engine::GameObject* button = GetAddNewBikeButton()) {
        _shouldShowAddBikeButton = aShow;
        button->SetActive(aShow);
    }
}

// An index outside the list is ignored, so callers may hide tutorial 0 even where the template has
// none.
void GarageViewBehavior::SetShowTutorial(int aIndex, bool aShow)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_tutorials.size())) {
        _tutorials[static_cast<std::size_t>(aIndex)].Show(aShow);
    }
}

void GarageViewBehavior::SetTutorialsSegmentSpecificUI(const Render::Color& aColor)
{
    TutorialItem::ReloadSegmentSpecificUI(GetGameObject(), {{"Tutorial_0/TutorialPanel", aColor}});
}

void GarageViewBehavior::OnClickHandler(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Turns a tap into a selection. An id that is no number, or a slot without a button or plate, is
// dropped. If the plate has a blink animation, the selection is stored and reported when the blink
// ends; otherwise it is reported at once.
void GarageViewBehavior::OnBikeClickHandler(const std::string& aId)
{
    const std::optional<int> slot = GarageViewParts::ParseId(aId);
    if (!slot || *slot < 0 || *slot >= static_cast<int>(BikeButtons.size()) ||
        *slot >= static_cast<int>(_bikeLogos.size()) || !_bikeLogos[static_cast<std::size_t>(*slot)]) {
        return;
    }
    Engine::GameObject* plate = _bikeLogos[static_cast<std::size_t>(*slot)]->logoObject.Get();
    if (auto* blink = plate ? plate->GetComponent<BlinkAnimation>() : nullptr) {
        selectedId = aId;
        selectedIndex = *slot;
        // Assigned anew on each tap and before Run, so the handler is in place however soon the
        // animation completes.
        blink->OnAnimationCompleted = [this] { OnLogoAnimationCompleted(); };
        blink->Run();
        return;
    }
    if (OnBikeSelected) {
        OnBikeSelected(aId, *slot);
    }
}

void GarageViewBehavior::OnLogoAnimationCompleted()
{
    // Copied out and cleared before the callback runs, so a listener that starts another selection
    // does not have it wiped when it returns.
    const std::string id = selectedId;
    const int slot = selectedIndex;
    selectedId = "";
    selectedIndex = -1;
    if (OnBikeSelected) {
        OnBikeSelected(id, slot);
    }
}

void GarageViewBehavior::OnOpenMissingAssets(const std::string& aId)
{
    SetShowTutorial(0, false);
    missingAssetsBikeId = aId;
    const std::optional<int> slot = GarageViewParts::ParseId(aId);
    const int value = slot.value_or(-1);
    // An unreadable id becomes -1, which ShowMissingAssetsLayer ignores. Slots 0, 2 and 7 place
    // the overlay's buttons at the low position: "2" gives OVERLAY_BUTTONS_LOW, "3" gives
    // OVERLAY_BUTTONS_HIGH. OnCloseMissingAssets repeats this slot list, and the two must stay
    // equal or the buttons jump while the layer fades out.
    ShowMissingAssetsLayer(value, true, value == 0 || value == 2 || value == 7, false);
}

void GarageViewBehavior::OnCloseMissingAssets(const std::string& aId)
{
    // The mediator passes missingAssetsBikeId itself.
    const std::optional<int> slot = GarageViewParts::ParseId(aId);
    // Must come after the parse: aId is a reference and may be this very member, so clearing first
    // would empty the text before the slot was read from it.
    missingAssetsBikeId = "";
    const int value = slot.value_or(-1);
    ShowMissingAssetsLayer(value, false, value == 0 || value == 2 || value == 7, false);
}

// Only reports the slot, taken from the id that ShowMissingAssetsLayer put on the button; closing
// the overlay is left to whoever handles the callback.
void GarageViewBehavior::OnDownloadMissingAssetsConfiguration(const std::string& aId)
{
    if (const std::optional<int> slot = GarageViewParts::ParseId(aId); slot && OnConfigDownload) {
        OnConfigDownload(*slot);
    }
}

void GarageViewBehavior::OnDeleteMissingAssetsConfiguration(const std::string& aId)
{
    if (const std::optional<int> slot = GarageViewParts::ParseId(aId); slot && OnConfigDelete) {
        OnConfigDelete(*slot);
    }
}

// Opens or closes the overlay for one slot. Opening copies the slot's plate into the overlay and
// hangs the close button on the copy, where the opener sits on the original; closing undoes this.
// The opener fades the opposite way to the overlay.
void GarageViewBehavior::ShowMissingAssetsLayer(int aSlot, bool aShow, bool aFlip, bool aHideDeleteButton)
{
    if (aSlot < 0 || aSlot >= static_cast<int>(_bikeLogos.size())) {
        return;
    }
    const std::string id = std::to_string(aSlot);
    const float y = aFlip ? OVERLAY_BUTTONS_LOW : OVERLAY_BUTTONS_HIGH;
    SmallIconButtonBehavior* close = _closeOverlayButton.Get();
    if (close) {
        // The overlay's buttons are shared by all slots, so each opening writes the slot into
        // their ids; their handlers have no other way to know it.
        close->SetData({{"id", id}});
    }
    if (SmallIconButtonBehavior* download = _overlayDownloadButton.Get()) {
        download->ApplyTheme();
        download->SetData({{"id", id}});
        SetVerticalPosition(download, y);
    }
    if (SmallIconButtonBehavior* remove = _overlayDeleteButton.Get()) {
        remove->GetGameObject()->SetActive(!aHideDeleteButton);
        if (!aHideDeleteButton) {
            remove->ApplyTheme();
            remove->SetData({{"id", id}});
            SetVerticalPosition(remove, y);
        }
    }
    const std::optional<BIKE_LOGO>& logo = _bikeLogos[static_cast<std::size_t>(aSlot)];
    Engine::GameObject* overlay = _missingAssetsOverlay.Get();
    if (!aShow) {
        if (close && overlay) {
            // The close button was made a child of the copied plate on opening. It has to move
            // back before the copy is destroyed, or it would go with it, taking the download and
            // delete buttons along.
            close->GetTransform()->SetParent(overlay->GetTransform(), true);
        }
        if (Engine::GameObject* copy = _overlayLogo.Get()) {
            Engine::Destroy(copy);
            _overlayLogo = Engine::Ref<Engine::GameObject>();
        }
    } else if (logo && logo->logoObject && overlay) {
        Engine::GameObject* plate = logo->logoObject.Get();
        Engine::GameObject* copy = Engine::Instantiate(plate, overlay->GetTransform());
        _overlayLogo = Engine::Ref<Engine::GameObject>(copy);
        // Position and local scale are taken from the original so that the copy lies exactly over
        // it.
        copy->GetTransform()->SetPosition(plate->GetTransform()->GetPosition());
        copy->GetTransform()->SetLocalScale(plate->GetTransform()->GetLocalScale());
        if (close) {
            close->GetTransform()->SetParent(copy->GetTransform(), true);
            Engine::GameObject* opener = ObjectOf(logo->openMissingAssetsButton.Get());
            UI::RectTransform* closeRect = WidgetUtility::RectOf(close->GetGameObject());
            if (const UI::RectTransform* openerRect = WidgetUtility::RectOf(opener); closeRect && openerRect) {
                // The pivot is set before the position, because the position places the pivot:
                // with differing pivots the close button would sit beside the opener's place.
                closeRect->SetPivot(openerRect->GetPivot());
            }
            if (opener) {
                close->GetTransform()->SetPosition(opener->GetTransform()->GetPosition());
            }
            // Reparenting with the world transform kept adjusts the local scale to the new parent;
            // resetting it gives the button the plate's scale.
            close->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        }
        // The copy brings its own opener, which would lie under the close button. It may go by the
        // slot number or by the fixed name, so both are looked up.
        if (Engine::GameObject* copiedOpener = WidgetUtility::FindChild(copy, id)) {
            Engine::DestroyImmediate(copiedOpener);
        }
        if (Engine::GameObject* copiedOpener = WidgetUtility::FindChild(copy, "MissingAssetsButton")) {
            Engine::DestroyImmediate(copiedOpener);
        }
        if (auto* field = WidgetUtility::FindChildComponent<UI::InputField>(copy, "NameEdit/InputField")) {
            // The name on the copy is for display; editing stays with the field on the original
            // plate.
            field->SetEnabled(false);
        }
    }
    FadeObject(ObjectOf(logo ? logo->openMissingAssetsButton.Get() : nullptr), !aShow);
    // While open the overlay catches touches; on closing it lets them through at once, without
    // waiting for the fade to end.
    BlockTouches(overlay, aShow);
    FadeObject(overlay, aShow);
    if (Engine::GameObject* background = _missingAssetsBackground.Get()) {
        // Has to be active for its fade to run, and nothing here deactivates it afterwards:
        // closing leaves it faded out and passing touches through.
        background->SetActive(true);
        BlockTouches(background, aShow);
        FadeObject(background, aShow, 0.25f);
    }
}

// Puts the edited name in upper case, writes it back to the field and reports it: "blue one" is
// shown and sent as "BLUE ONE".
void GarageViewBehavior::OnBikeNameEditFinished(int aSlot)
{
    // Field listeners stay connected across reloads with the slot they were given, so that slot is
    // checked against the present list, which may have become shorter.
    if (aSlot < 0 || aSlot >= static_cast<int>(_bikeLogos.size()) || !_bikeLogos[static_cast<std::size_t>(aSlot)]) {
        return;
    }
    UI::InputField* field = _bikeLogos[static_cast<std::size_t>(aSlot)]->bikeName.Get();
    if (!field) {
        return;
    }
    const std::string name = UnicodeText::ToUpper(field->GetText());
    field->SetTextWithoutNotify(name);
    if (OnBikeNameEdited) {
        OnBikeNameEdited(aSlot, name);
    }
}
