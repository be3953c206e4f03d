/*
 * Ties a bike carousel, created from a template, to the labels, buttons, paginator and tutorial
 * around it. InstantiateBikesCarousel makes one _bikeInfo entry per model in the carousel's order,
 * so the index the carousel reports as selected also picks the texts in UpdateUI. Selections,
 * model requests and clicks from the carousel come back through callbacks and leave as this view's
 * own events. SetUIData has to run before SetCurrentModel, which builds the configure button from
 * the labels and ids stored there. The carousel object is kept across scene loads, so Cleanup must
 * destroy it.
 */
#include "src/browsing/components/BikeSelectViewBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/browsing/components/BikesCarousel.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/Segments.h"
#include "src/catalogue/ModelVO.h"
#include "src/shared/frame/TutorialItem.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>

namespace {

// A description taller than this moves up by the excess.
constexpr float DESCRIPTION_HEIGHT = 250.0f;

template <class F, class... A>
void Raise(const F& aEvent, A&&... aArgs)
{
    // An event without a handler is skipped, so callers can raise it without a check.
    if (aEvent.Get()) {
        aEvent.Get()(std::forward<A>(aArgs)...);
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& aObject, bool aShow)
{
    if (Engine::GameObject* object = aObject.Get()) {
        object->SetActive(aShow);
    }
}

std::string Value(const WidgetData& aData, const char* aKey)
{
    const auto found = aData.find(aKey);
    // A missing key gives an empty string, which callers cannot tell from an empty value.
    return found == aData.end() ? "" : found->second;
}

} // namespace

void BikeSelectViewBehavior::DescribeProperties(Engine::PropertyTable<BikeSelectViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("BikesCarouselTemplate", &BikeSelectViewBehavior::BikesCarouselTemplate)
        .Reference("multiToggle", &BikeSelectViewBehavior::multiToggle)
        .Reference("TutorialItems", &BikeSelectViewBehavior::TutorialItems)
        .Reference("InstoreBikeSwipeArrow", &BikeSelectViewBehavior::InstoreBikeSwipeArrow)
        .Field("ConfigButtonIdleAnimationTimer", &BikeSelectViewBehavior::ConfigButtonIdleAnimationTimer);
}

BikeSelectViewBehavior::BIKE_INFO BikeSelectViewBehavior::MakeBikeInfo(const ModelVO& aModel)
{
    BIKE_INFO info;
    // A model without details keeps empty texts, but its price, code and premiere flag are still
    // filled in.
    if (aModel.ModelDetails) {
        info.productName = aModel.ModelDetails->ProductName;
        info.title = aModel.ModelDetails->OverviewHeader;
        info.description = aModel.ModelDetails->IntroShort;
    }
    info.price = aModel.GetPriceString(std::nullopt, true);
    info.modelCode = aModel.Code;
    info.isPremiere = aModel.PremiereBike;
    return info;
}

Engine::GameObject* BikeSelectViewBehavior::FindObject(const std::string& aPath) const
{
    // Paths are given relative to ROOT, so the callers leave that prefix out.
    Engine::Transform* found = GetTransform()->Find(std::string(ROOT) + aPath);
    return found ? found->GetGameObject() : nullptr;
}

void BikeSelectViewBehavior::WireButton(BigIconButtonBehavior* aButton)
{
    if (aButton) {
        aButton->OnClick.AddListener([this](const std::string& aId) { OnButtonClickHandler(aId); });
    }
}

void BikeSelectViewBehavior::OnAwake()
{
    auto button = [this](const char* aPath) -> BigIconButtonBehavior* {
        Engine::GameObject* object = FindObject(aPath);
        return object ? object->GetComponentInChildren<BigIconButtonBehavior>(true) : nullptr;
    };
    // Collects the objects that ApplyTheme goes through later; null is passed over, so a missing
    // widget needs no check at the call.
    auto themed = [this](Engine::GameObject* aObject) {
        if (aObject) {
            _themeableUIControls.emplace_back(aObject);
        }
    };
    // Collects the canvas groups whose alpha follows the carousel in OnUpdateUIAnimation. An
    // object without a group is left out and does not fade.
    auto faded = [this](Engine::GameObject* aObject) {
        if (auto* group = aObject ? aObject->GetComponent<UI::CanvasGroup>() : nullptr) {
            _uiAlphaGroup.emplace_back(group);
        }
    };
    auto text = [](Engine::GameObject* aObject) { return aObject ? aObject->GetComponent<UI::Text>() : nullptr; };

    if (Engine::GameObject* configure = FindObject("ConfigureButton")) {
        _configureButton = configure->GetComponentInChildren<BigIconButtonBehavior>(true);
        if (BigIconButtonBehavior* inner = _configureButton.Get()) {
            _configButtonAnimator = inner->GetGameObject()->GetComponent<UI::Animator>();
            themed(inner->GetGameObject());
        }
        // The animator on the inner button is preferred; the one on the surrounding object is used
        // only when the inner one has none.
        if (!_configButtonAnimator) {
            _configButtonAnimator = configure->GetComponent<UI::Animator>();
        }
    }
    _keyFeaturesButton = button("DescriptionLabel/Separator/ViewKeyFeaturesButton");
    _viewSpecsButton = button("DescriptionLabel/Separator/ViewSpecsButton");
    _galleryButton = button("DescriptionLabel/Separator/GalleryButton");
    // The object at the path is kept besides the button, because the button may sit on a child of
    // it and SetShowGalleryButton switches the whole object.
    _galleryObject = FindObject("DescriptionLabel/Separator/GalleryButton");
    for (BigIconButtonBehavior* big : {_keyFeaturesButton.Get(), _viewSpecsButton.Get(), _galleryButton.Get()}) {
        themed(big ? big->GetGameObject() : nullptr);
    }
    Engine::GameObject* title = FindObject("DescriptionLabel/TitleLabel");
    _titleLabel = text(title);
    themed(title);
    Engine::GameObject* description = FindObject("DescriptionLabel");
    _descriptionLabel = text(description);
    themed(description);
    faded(description);
    Engine::GameObject* price = FindObject("PriceLabel");
    _priceLabel = text(price);
    themed(price);
    faded(price);
    Engine::GameObject* name = FindObject("DescriptionLabel/TitleLabel/BikeName");
    _bikeNameLabel = text(name);
    themed(name);
    faded(name);
    if (Engine::GameObject* logo = FindObject("DescriptionLabel/TitleLabel/BikeLogo")) {
        _bikeLogo = logo->GetComponent<UI::Image>();
        // Hidden until UpdateUI finds a logo sprite for the selected bike.
        logo->SetActive(false);
    }
    _bikeNameSeparator = FindObject("DescriptionLabel/TitleLabel/BikeName/BikeNameSeparator");
    themed(_bikeNameSeparator.Get());
    _worldPremiereLogo = FindObject("WorldPremiereLogo");
    faded(_worldPremiereLogo.Get());
    _swipeArrow = FindObject("SwipeArrow");
    if (auto* arrow = _swipeArrow ? _swipeArrow->GetComponent<UI::Button>() : nullptr) {
        arrow->GetOnClick().AddListener([this] {
            // The carousel is looked up at the click, because it is created after OnAwake and may
            // be replaced later.
            if (BikesCarousel* carousel = _bikesCarouselCmp.Get()) {
                carousel->GoToNextBike(1);
            }
        });
    }
    if (Engine::GameObject* paginator = FindObject("Paginator")) {
        _paginator = paginator->GetComponentInChildren<PaginatorBehavior>(true);
    }
    for (BigIconButtonBehavior* big :
         {_configureButton.Get(), _keyFeaturesButton.Get(), _viewSpecsButton.Get(), _galleryButton.Get()}) {
        WireButton(big);
    }
    // Just the first item is used, and it becomes index 0 for SetShowTutorial. Its button is
    // searched for under the item's parent, so it is a sibling and not a part of the item.
    if (!TutorialItems.empty() && TutorialItems.front()) {
        Engine::GameObject* first = TutorialItems.front().Get();
        _tutorials.push_back(std::make_shared<TutorialItem>(first, true));
        Engine::Transform* parent = first->GetTransform()->GetParent();
        Engine::Transform* close = parent ? parent->Find("InputButton") : nullptr;
        _tutorialButton = close ? close->GetGameObject()->GetComponentInChildren<BigIconButtonBehavior>(true) : nullptr;
        WireButton(_tutorialButton.Get());
    }
}

void BikeSelectViewBehavior::CopyBikeInfo(const std::vector<std::shared_ptr<ModelVO>>& aModels)
{
    if (aModels.empty()) {
        return;
    }
    _bikeInfo.clear();
    for (const std::shared_ptr<ModelVO>& model : aModels) {
        // A null model gets an empty entry and is not skipped; otherwise the models after it would
        // move to a lower index and show another bike's texts.
        _bikeInfo.push_back(model ? MakeBikeInfo(*model) : BIKE_INFO{});
    }
}

void BikeSelectViewBehavior::InstantiateBikesCarousel(const std::vector<std::shared_ptr<ModelVO>>& aModels,
                                                      const std::string& aSegmentFolder,
                                                      const Render::Color& aSegmentColor, Segments aSegmentId)
{
    SegmentFolder = aSegmentFolder;
    // A live carousel is refilled in place and keeps the callbacks from its creation. This path
    // also needs the paginator; without one a new carousel is created and takes the place of the
    // old.
    if (_bikesCarousel && _bikesCarouselCmp && _paginator) {
        EnableCarouselInput(true);
        CopyBikeInfo(aModels);
        _bikesCarouselCmp->Populate(aModels);
        _paginator->Init(static_cast<int>(_bikeInfo.size()), 0);
    } else if (!BikesCarouselTemplate.empty()) {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(BikesCarouselTemplate);
        Engine::GameObject* created =
            original ? Engine::Instantiate(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
        BikesCarousel* carousel = created ? created->GetComponent<BikesCarousel>() : nullptr;
        if (carousel) {
            // The old object goes only once the new one is known to have a carousel, so a template
            // that fails to load leaves the present one in place.
            if (_bikesCarousel) {
                Engine::Destroy(_bikesCarousel.Get());
            }
            _bikesCarousel = created;
            _bikesCarouselCmp = carousel;
            // From here on a scene load does not remove the carousel; Cleanup or the replacement
            // above does.
            Engine::DontDestroyOnLoad(created);
            // The texts are copied and the callbacks set before Populate, so that a selection
            // reported while the carousel fills would already find its entry.
            CopyBikeInfo(aModels);
            // The callbacks hold a plain pointer to this view, so the carousel must not go on
            // raising them after the view is gone.
            carousel->OnSelectionChanged = [this] { HandleSelectionChanged(); };
            carousel->OnUINeedsUpdate = [this](float aAlpha) { OnUpdateUIAnimation(aAlpha); };
            carousel->OnRequestModel = [this](const std::string& aCode) { Raise(OnRequestModel, aCode); };
            // A click on the bike counts as a press of the key features button, and a click on a
            // bike that is not available as a press of download. Both ids are read at the click,
            // so SetUIData may still change them after this.
            carousel->OnModelClicked = [this] { OnButtonClickHandler(_keyFeaturesId); };
            carousel->OnModelNotAvailableClicked = [this] { OnButtonClickHandler(_downloadId); };
            carousel->OnModelMovementStopped = [this] { OnModelMovementStopped(); };
            carousel->SetSegmentColor(aSegmentColor);
            carousel->SetSegmentId(aSegmentId);
            carousel->Populate(aModels);
            if (PaginatorBehavior* paginator = _paginator.Get()) {
                paginator->Init(static_cast<int>(_bikeInfo.size()), 0);
                std::vector<Engine::GameObject*> dots;
                Engine::GameObject* cursor = nullptr;
                paginator->GetThemeableElements(dots, cursor);
                // The cursor is themed like a dot. It may be null, which the loop below checks.
                dots.push_back(cursor);
                for (Engine::GameObject* dot : dots) {
                    if (auto* themer = dot ? dot->GetComponent<SpriteThemer>() : nullptr) {
                        themer->ApplyTheme();
                    }
                }
            }
        } else if (created) {
            // An instance without a BikesCarousel is of no use here and would otherwise stay in
            // the scene.
            Engine::Destroy(created);
        }
    }
    // Serves both branches, and does nothing when there is still no carousel.
    UpdateUI();
}

void BikeSelectViewBehavior::UpdateUI()
{
    BikesCarousel* carousel = _bikesCarouselCmp.Get();
    if (!carousel) {
        return;
    }
    const int selected = carousel->GetSelected();
    if (PaginatorBehavior* paginator = _paginator.Get()) {
        paginator->SetCurrentPosition(selected);
    }
    // An index without an entry, such as -1 for no selection, leaves the labels as they are.
    if (selected < 0 || selected >= static_cast<int>(_bikeInfo.size())) {
        return;
    }
    const BIKE_INFO& info = _bikeInfo[static_cast<std::size_t>(selected)];
    if (UI::Text* title = _titleLabel.Get()) {
        title->SetText(info.title);
    }
    float excess = 0.0f;
    if (UI::Text* description = _descriptionLabel.Get()) {
        description->SetText(info.description);
        // Measured after the new text is set, since the preferred height depends on it. A height
        // of 310 gives an excess of 60, a height of 200 gives -50.
        excess = description->GetPreferredHeight() - DESCRIPTION_HEIGHT;
    }
    if (UI::Text* price = _priceLabel.Get()) {
        price->SetText(info.price);
    }
    if (UI::Text* name = _bikeNameLabel.Get()) {
        name->SetText(info.productName);
    }
    // Logo and written name exclude each other: with a sprite for this model code the logo is
    // shown, without one the name and its separator take its place.
    const std::shared_ptr<Render::Sprite> logo =
        SpriteLoaderUtility::LoadSegmentSprite("logo_left_" + info.modelCode, _segmentId, false);
    if (UI::Image* image = _bikeLogo.Get()) {
        image->GetGameObject()->SetActive(logo != nullptr);
        if (logo) {
            image->SetSprite(logo);
        }
    }
    if (UI::Text* name = _bikeNameLabel.Get()) {
        name->GetGameObject()->SetActive(!logo);
    }
    SetActive(_bikeNameSeparator, !logo);
    SetActive(_worldPremiereLogo, info.isPremiere);
    if (UI::Text* description = _descriptionLabel.Get()) {
        if (auto* rect = dynamic_cast<UI::RectTransform*>(description->GetTransform())) {
            // The lower limit of zero puts a short description back at its base position after a
            // long one had moved it up. An excess of 60 gives y = 60, one of -50 gives 0.
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, std::max(0.0f, excess)});
        }
    }
}

void BikeSelectViewBehavior::SetCurrentModel(Engine::GameObject* aModel, const std::string& aCode, bool aJump)
{
    BikesCarousel* carousel = _bikesCarouselCmp.Get();
    if (!carousel) {
        return;
    }
    WidgetData data;
    // A null model stands for a bike that is not downloaded. The same button then offers the
    // download in place of the configurator, with both its label and its id exchanged, so the
    // click handler needs no state of its own.
    if (aModel) {
        carousel->SetCurrentModel(aModel, aJump);
        data = {{"label", _configureLabel}, {"id", _configureId}};
    } else {
        carousel->SetCurrentModelNotDownloaded(aCode, aJump, SegmentTables::IsSideBySide(_segmentId));
        // The name is read after the call above, because it follows the carousel's selection,
        // which that call may change. The label has two lines, the download text and the bike's
        // name.
        data = {{"label", _downloadLabel + "\n" + GetCurrentModelName()}, {"id", _downloadId}};
    }
    if (BigIconButtonBehavior* button = _configureButton.Get()) {
        button->SetData(data);
    }
}

void BikeSelectViewBehavior::SetUIData(const UIData& aData)
{
    auto element = [&](const char* aName) -> const WidgetData* {
        const auto found = aData.elements.find(aName);
        return found == aData.elements.end() ? nullptr : &found->second;
    };
    const std::pair<BigIconButtonBehavior*, const char*> buttons[] = {
        {_configureButton.Get(), "configureButton"}, {_keyFeaturesButton.Get(), "keyFeaturesButton"},
        {_viewSpecsButton.Get(), "viewSpecsButton"}, {_galleryButton.Get(), "galleryButton"},
        {_tutorialButton.Get(), "tutorialButton"},
    };
    for (const auto& [button, name] : buttons) {
        // A button that is missing, or has no element in the data, is passed over and keeps what
        // it had.
        if (const WidgetData* data = element(name); button && data) {
            button->SetData(*data);
        }
    }
    // Stands in for elements that are absent, so that the lookups below give empty strings. The
    // references may point to it, so it must live as long as they do.
    const WidgetData none;
    const WidgetData& download = element("downloadButton") ? *element("downloadButton") : none;
    const WidgetData& configure = element("configureButton") ? *element("configureButton") : none;
    const WidgetData& keyFeatures = element("keyFeaturesButton") ? *element("keyFeaturesButton") : none;
    // Stored for SetCurrentModel, which switches the configure button between the two labels and
    // ids each time the model changes.
    _downloadLabel = UnicodeText::ToUpper(Value(download, "label"));
    _configureLabel = UnicodeText::ToUpper(Value(configure, "label"));
    _downloadId = Value(download, "id");
    _configureId = Value(configure, "id");
    _keyFeaturesId = Value(keyFeatures, "id");
    if (!aData.tutorials.empty() && !_tutorials.empty()) {
        _tutorials.front()->SetLabel(aData.tutorials.front());
        // The in-store hint shows the same text as the first tutorial, and gets it only when a
        // tutorial item was found in OnAwake.
        if (Engine::GameObject* hint = InstoreBikeSwipeArrow.Get()) {
            if (auto* text = hint->GetComponentInChildren<UI::Text>(true)) {
                text->SetText(aData.tutorials.front());
            }
        }
    }
}

void BikeSelectViewBehavior::ApplyTheme()
{
    for (const Engine::Ref<Engine::GameObject>& control : _themeableUIControls) {
        // A control destroyed since OnAwake gives null here and is skipped, as is one without a
        // themer.
        if (auto* themer = control ? control->GetComponent<BaseThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
    for (BigIconButtonBehavior* button :
         {_configureButton.Get(), _keyFeaturesButton.Get(), _viewSpecsButton.Get(), _galleryButton.Get()}) {
        if (button) {
            button->ApplyTheme();
        }
    }
    if (auto* themer = _bikeNameSeparator ? _bikeNameSeparator->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void BikeSelectViewBehavior::SetTutorialsSegmentSpecificUI(const Render::Color& aColor)
{
    TutorialItem::ReloadSegmentSpecificUI(GetGameObject(), {{std::string(ROOT) + "Tutorial_0/TutorialPanel", aColor}});
}

int BikeSelectViewBehavior::GetSelected() const
{
    // Without a carousel the answer is -1, which the range checks in this class treat as no
    // selection.
    return _bikesCarouselCmp ? _bikesCarouselCmp->GetSelected() : -1;
}

void BikeSelectViewBehavior::SetSelected(int aIndex)
{
    if (BikesCarousel* carousel = _bikesCarouselCmp.Get()) {
        carousel->SetSelected(aIndex);
    }
    // Called directly, so listeners and labels are brought up to date even when there is no
    // carousel.
    HandleSelectionChanged();
}

std::string BikeSelectViewBehavior::GetSelectedBikeModel() const
{
    return _bikesCarouselCmp ? _bikesCarouselCmp->GetBikeCodeOfSelected() : "";
}

int BikeSelectViewBehavior::GetIndexOfBikeCode(const std::string& aCode) const
{
    // Without a carousel the answer is 0 and not -1, so it does not tell whether the code was
    // found.
    return _bikesCarouselCmp ? _bikesCarouselCmp->GetIndexOfBikeCode(aCode) : 0;
}

bool BikeSelectViewBehavior::IsCurrentSelectionDownloaded() const
{
    return _bikesCarouselCmp && _bikesCarouselCmp->IsCurrentSelectionDownloaded();
}

std::string BikeSelectViewBehavior::GetCurrentModelName() const
{
    const int selected = GetSelected();
    if (selected < 0 || selected >= static_cast<int>(_bikeInfo.size())) {
        return "";
    }
    return _bikeInfo[static_cast<std::size_t>(selected)].productName;
}

void BikeSelectViewBehavior::EnableCarouselInput(bool aOn)
{
    if (BikesCarousel* carousel = _bikesCarouselCmp.Get()) {
        // Switches the component itself, while EnableCarouselInteraction below just sets a flag on
        // it.
        carousel->SetEnabled(aOn);
    }
}

void BikeSelectViewBehavior::EnableCarouselInteraction(bool aOn)
{
    if (BikesCarousel* carousel = _bikesCarouselCmp.Get()) {
        carousel->EnableInteraction = aOn;
    }
}

void BikeSelectViewBehavior::SetShowTutorial(int aIndex, bool aShow)
{
    // An index outside the list is ignored, so HandleSelectionChanged can pass 0 even when the
    // view has no tutorial.
    if (aIndex >= 0 && aIndex < static_cast<int>(_tutorials.size())) {
        _tutorials[static_cast<std::size_t>(aIndex)]->Show(aShow);
    }
}

void BikeSelectViewBehavior::SetShowSwipeArrow(bool aShow)
{
    SetActive(_swipeArrow, aShow);
}

void BikeSelectViewBehavior::SetShowInStoreSwipe(bool aShow)
{
    // This hint is a reference from the property table, unlike the swipe arrow above, which
    // OnAwake finds by path.
    SetActive(InstoreBikeSwipeArrow, aShow);
}

void BikeSelectViewBehavior::SetShowPaginator(bool aShow)
{
    if (PaginatorBehavior* paginator = _paginator.Get()) {
        paginator->GetGameObject()->SetActive(aShow);
    }
}

void BikeSelectViewBehavior::SetShowGalleryButton(bool aShow)
{
    SetActive(_galleryObject, aShow);
}

void BikeSelectViewBehavior::Cleanup()
{
    // The carousel tidies up while its object still exists; the object is destroyed after that.
    if (BikesCarousel* carousel = _bikesCarouselCmp.Get()) {
        carousel->Cleanup();
    }
    if (Engine::GameObject* created = _bikesCarousel.Get()) {
        Engine::Destroy(created);
    }
    // With both references empty, the next InstantiateBikesCarousel takes the creating branch and
    // sets its callbacks anew.
    _bikesCarousel = nullptr;
    _bikesCarouselCmp = nullptr;
    if (MultiToggleButtonBehavior* bar = multiToggle.Get()) {
        // The bar is disposed of before its reference is dropped, and a second Cleanup finds
        // nothing left to do.
        bar->Dispose();
    }
    multiToggle = nullptr;
}

void BikeSelectViewBehavior::HandleSelectionChanged()
{
    // Listeners are told first and the labels follow at the end, so changes a listener makes to
    // the selection still reach UpdateUI. A listener that reads the labels sees those of the
    // previous bike.
    Raise(OnSelectionChanged);
    // A change of selection ends the introduction: the tutorial and the in-store hint go, and the
    // plain swipe arrow comes.
    SetShowTutorial(0, false);
    SetShowSwipeArrow(true);
    SetShowInStoreSwipe(false);
    UpdateUI();
}

void BikeSelectViewBehavior::OnUpdateUIAnimation(float aAlpha)
{
    for (const Engine::Ref<UI::CanvasGroup>& group : _uiAlphaGroup) {
        // A group whose object has been destroyed is skipped; the others all get the same alpha.
        if (UI::CanvasGroup* alive = group.Get()) {
            alive->SetAlpha(aAlpha);
        }
    }
}

void BikeSelectViewBehavior::ToggleIdleAnimation()
{
    if (UI::Animator* animator = _configButtonAnimator.Get()) {
        // The flag is flipped and not set, so two calls in a row bring back the earlier state.
        animator->SetBool(PLAY_PARAMETER, !animator->GetBool(PLAY_PARAMETER));
    }
}

void BikeSelectViewBehavior::OnModelMovementStopped()
{
    ToggleIdleAnimation();
    // Starts the countdown afresh at each stop, so time already run from an earlier stop does not
    // count.
    _configButtonAnimTimer = ConfigButtonIdleAnimationTimer;
}

void BikeSelectViewBehavior::OnButtonClickHandler(const std::string& aId)
{
    Raise(OnClick, aId);
}

void BikeSelectViewBehavior::OnUpdate()
{
    // Input is switched on in the update after the flag was set, and the flag is cleared so that
    // this happens once.
    if (_enableCarouselInputNextFrame) {
        EnableCarouselInput(true);
        _enableCarouselInputNextFrame = false;
    }
    // The timer runs only while above zero, so a setting of 0 or less switches the repeat off.
    // With a setting of 5 and the flag off at first, it turns on when the bike stops, off about 5
    // seconds later and on again after about 10.
    if (_configButtonAnimTimer > 0.0f) {
        _configButtonAnimTimer -= Engine::Time::GetDeltaTime();
        if (_configButtonAnimTimer <= 0.0f) {
            // Starts again from the full value, not from what the last frame overshot, so each
            // interval may run up to one frame long.
            _configButtonAnimTimer = ConfigButtonIdleAnimationTimer;
            ToggleIdleAnimation();
        }
    }
}
