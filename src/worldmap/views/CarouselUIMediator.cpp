/*
 * Runs the bike carousel of the current segment: its cards, counter, category filter, sounds and
 * the button to the stored configurations. OnUILoaded finds the overlay's objects and leaves them
 * hidden. The carousel state then sets active, but the cards are built only when the camera
 * reports its arrival, so both steps are needed, in that order. The chosen bike lives in
 * DataProxy, which lets the list reopen on it after the cards were destroyed. A first tap on a
 * card selects it, a second one opens the bike, and any other application state hides everything
 * again.
 */
#include "src/worldmap/views/CarouselUIMediator.h"

#include "src/worldmap/DataProxy.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/InfiniteVerticalScroll.h"
#include "src/worldmap/components/SpinCountUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/CarouselNote.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

constexpr int kCounterFontSize = 60;
constexpr float kCounterHeight = 60.0f;
constexpr float kWideScreen = 1.7777778f;
constexpr int kGarageButtonSibling = 2;
constexpr float kGarageButtonLift = 50.0f;

std::shared_ptr<SoundPlayParams> Sound(const std::string& aKey, const std::string& aChannel, const char* aGroup,
                                       float aLevel)
{
    return std::make_shared<SoundPlayParams>(aKey, false, aChannel, aGroup, aLevel);
}

// Picks the digits' colour for the garage button's dot: white on these two segments, black on the
// others.
bool WhiteCount(Segments aSegment)
{
    return aSegment == Segments::STREETAX || aSegment == Segments::CIRCUITA;
}

// Takes a path from the root, where DescendantText searches the whole tree for a name. A null root
// or a missing object gives null, so callers need a single test.
UI::Text* TextAt(Engine::Transform* aRoot, const std::string& aPath)
{
    Engine::Transform* found = aRoot ? aRoot->Find(aPath) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}

UI::Text* DescendantText(Engine::Transform* aRoot, const std::string& aName)
{
    Engine::Transform* found = aRoot ? TransformFindRecursiveExtension::FindRecursive(aRoot, aName) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}

// Both filter ids and labels use the category as typed; keys want it in
// upper case with underscores for blanks.
std::string FilterKey(const std::string& aCategory)
{
    // "Street Race" becomes "STREET_RACE" and so the key "FILTER_LABEL_STREET_RACE". Only ASCII
    // letters change case.
    std::string key = Text::ToUpperAscii(aCategory);
    std::replace(key.begin(), key.end(), ' ', '_');
    return "FILTER_LABEL_" + key;
}

} // namespace

CarouselUIMediator::CarouselUIMediator() : Bikeloft::BaseViewMediator(NAME)
{}

CarouselUIMediator::~CarouselUIMediator()
{
    *_alive = false;
    // The list's and the filter bar's listeners capture this mediator, so they must not stay
    // registered after it is gone.
    Unsubscribe();
}

void CarouselUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    Bikeloft::BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [](const Engine::Ref<Engine::GameObject>&) {})
        .On(CameraNote::MOVE_TO_COMPLETE, &CarouselUIMediator::OnCameraMoveToComplete)
        .On(BikeloftNotes::API_CONFIGS_UPDATED, [this] { UpdateConfigurationCounter(); });
}

// Gives the word used in sound keys: upper case with the underscores removed, so "CITY_BIKE"
// becomes "CITYBIKE". The plural "MAXIROLLS" is the one exception and is shortened to its
// singular.
std::string CarouselUIMediator::GetSegmentName(Segments aSegment)
{
    std::string word = Text::ToUpperAscii(SegmentTables::EnumName(aSegment));
    word.erase(std::remove(word.begin(), word.end(), '_'), word.end());
    return word == "MAXIROLLS" ? "MAXIROLL" : word;
}

std::string CarouselUIMediator::GetSegmentPrettyName(Segments aSegment)
{
    // Title case word by word, the blanks then dropped.
    std::string word;
    // True at the start and after each blank or underscore: "CITY_BIKE" becomes "CityBike", and
    // "MAXIROLLS" becomes "Maxirolls", which the last line shortens. The result serves as the
    // sound channel's name, and PlayNoiseTrack compares it with "Circuita", so its letter case
    // matters.
    bool start = true;
    for (char c : SegmentTables::EnumName(aSegment)) {
        if (c == '_' || c == ' ') {
            start = true;
            continue;
        }
        word += start ? Text::ToUpperAscii(c) : Text::ToLowerAscii(c);
        start = false;
    }
    return word == "Maxirolls" ? "Maxiroll" : word;
}

Segments CarouselUIMediator::CurrentSegment() const
{
    return dataProxy ? dataProxy->GetCurrentSegment() : Segments::NONE;
}

Engine::Transform* CarouselUIMediator::GetContent() const
{
    return content.Get();
}

InfiniteVerticalScroll* CarouselUIMediator::GetList() const
{
    return carouselComponent.Get();
}

SpinCountUIComponent* CarouselUIMediator::GetBikeCount() const
{
    return bikeCount.Get();
}

MultiToggleButtonBehavior* CarouselUIMediator::GetFilter() const
{
    return multiToggle.Get();
}

std::vector<CarouselUIComponent*> CarouselUIMediator::GetShownCards() const
{
    std::vector<CarouselUIComponent*> cards;
    if (Engine::Transform* parent = content.Get()) {
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->GetGameObject();
            auto* card = child->GetComponent<CarouselUIComponent>();
            // Children without the card component are passed over, and so are cards that are
            // switched off or already due for destruction though still listed under the parent.
            if (card && child->IsActiveSelf() && !child->IsDestroyDue()) {
                cards.push_back(card);
            }
        }
    }
    return cards;
}

void CarouselUIMediator::Unsubscribe()
{
    if (InfiniteVerticalScroll* list = carouselComponent.Get()) {
        // The handles are matched by position: item added, drag start, drag end, the order in
        // which OnUILoaded stores them. The size test skips the case where no list was hooked up.
        if (_listListeners.size() == 3) {
            list->OnItemAdded.RemoveListener(_listListeners[0]);
            list->OnDragStart.RemoveListener(_listListeners[1]);
            list->OnDragEnd.RemoveListener(_listListeners[2]);
        }
    }
    _listListeners.clear();
    // A handle of 0 stands for no listener, so calling this twice in a row does no harm.
    if (MultiToggleButtonBehavior* bar = multiToggle.Get(); bar && _filterListener) {
        bar->OnToggled.RemoveListener(_filterListener);
    }
    _filterListener = 0;
}

void CarouselUIMediator::OnUILoaded()
{
    // Must come before the references below are replaced, because the old listeners are removed
    // through the old references.
    Unsubscribe();
    dataProxy = Retrieve<DataProxy>();
    Engine::GameObject* root = Engine::GameObject::Find(CAROUSEL);
    gameObject = Engine::Ref<Engine::GameObject>(root);
    // Emptied first, so that an object the new overlay lacks is null afterwards and not the one
    // from the overlay before.
    content = {};
    carouselComponent = {};
    bikeCount = {};
    multiToggle = {};
    if (root) {
        if (Engine::Transform* found = root->GetTransform()->Find(CONTENT)) {
            content = Engine::Ref<Engine::Transform>(found);
        }
        if (Engine::Transform* count =
                TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), BIKE_COUNT)) {
            // The counter is built here in code under the overlay's count object. It gets its font
            // and size before LoadBikes gives it a first number.
            Engine::GameObject* spin = Engine::GameObject::Create("Spin Counter");
            spin->AddComponent<UI::RectTransform>();
            spin->GetTransform()->SetParent(count, false);
            spin->GetTransform()->SetPosition({0, 0, 0});
            auto* counter = spin->AddComponent<SpinCountUIComponent>();
            bikeCount = Engine::Ref<SpinCountUIComponent>(counter);
            if (dataProxy) {
                counter->SetFont(dataProxy->GetFont("Play"));
            }
            counter->SetFontSize(kCounterFontSize);
            spin->GetTransform()->SetLocalPosition({0, kCounterHeight, 0});
        }
        auto* list = root->GetComponent<InfiniteVerticalScroll>();
        carouselComponent = Engine::Ref<InfiniteVerticalScroll>(list);
        if (list) {
            _listListeners = {
                list->OnItemAdded.AddListener([this](Engine::GameObject* aCopy) { CarouselItemAdded(aCopy); }),
                list->OnDragStart.AddListener([this] { OnDragStart(); }),
                list->OnDragEnd.AddListener([this] { OnDragEnd(); })};
        }
    } else {
        AppLogger::LogWarning("CarouselUIMediator: the overlay has no \"{0}\"", CAROUSEL);
    }
    if (Engine::GameObject* barObject = Engine::GameObject::Find(FILTER_PATH)) {
        if (auto* bar = barObject->GetComponent<MultiToggleButtonBehavior>()) {
            multiToggle = Engine::Ref<MultiToggleButtonBehavior>(bar);
            barObject->SetActive(false);
            _filterListener =
                bar->OnToggled.AddListener([this](int aIndex, const std::string& aId) { OnFilterToggle(aIndex, aId); });
            if (Engine::GameObject* canvas = Engine::GameObject::Find("Screen Space UI Canvas")) {
                // Dividing by the canvas scale cancels it, so the bar ends up at the UI scale
                // alone: a UI scale of 2 on a canvas scaled by 0.5 gives a local scale of 4. A
                // canvas scale of 0 is left out, as it would divide by zero.
                const float canvasScale = canvas->GetTransform()->GetLocalScale().x;
                if (canvasScale != 0.0f) {
                    barObject->GetTransform()->SetLocalScale(glm::vec3(DPIUtility::UIScale() / canvasScale));
                }
            }
        }
    }
    // Hidden once the lookups under it are done; OnCameraMoveToComplete shows it again.
    if (root) {
        root->SetActive(false);
    }
    // The button of an earlier overlay moved under the views' canvas and outlived its scene.
    if (Engine::GameObject* old = bikeLoftButton.Get()) {
        // Destroyed at once and before the lookup below, which could otherwise return this old
        // button in place of the new overlay's.
        Engine::DestroyImmediate(old);
    }
    bikeLoftButton = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(GARAGE_BUTTON));
    if (Engine::GameObject* button = bikeLoftButton.Get()) {
        button->SetActive(false);
        if (auto* clickable = button->GetComponent<UI::Button>()) {
            clickable->GetOnClick().AddListener([this] { OnBikeloftClick(); });
        }
    }
    HandleLocaleUpdated();
}

void CarouselUIMediator::HandleLocaleUpdated()
{
    Bikeloft::BaseViewMediator::HandleLocaleUpdated();
    if (Engine::GameObject* root = gameObject.Get()) {
        // The label is tried by its direct path first; if the count object lies deeper in the
        // overlay, it is searched for by name and the label taken from under it.
        const std::string path = std::string(BIKE_COUNT) + "/Text";
        if (UI::Text* label = TextAt(root->GetTransform(), path)) {
            label->SetText(TextFor("WORLD_MAP_CAROUSEL_BIKES"));
        } else if (Engine::Transform* count =
                       TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), BIKE_COUNT)) {
            if (UI::Text* nested = TextAt(count, "Text")) {
                nested->SetText(TextFor("WORLD_MAP_CAROUSEL_BIKES"));
            }
        }
    }
    if (Engine::GameObject* button = bikeLoftButton.Get()) {
        if (UI::Text* label = DescendantText(button->GetTransform(), "Text")) {
            label->SetText(TextFor("MAIN_MENU_BIKE_LOFT"));
        }
    }
}

void CarouselUIMediator::FadeOutNoise()
{
    SendNotification(BikeloftNotes::CROSSFADE_SOUND, Sound("", "", "Noise", -1.0f));
}

void CarouselUIMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    Bikeloft::BaseViewMediator::HandleApplicationStateUpdated(aState);
    if (!aState) {
        return;
    }
    if (aState->State == ApplicationState::HOME && aState->SubState == ApplicationSubState::CITY_CAROUSEL) {
        // Only marks the carousel as wanted. The cards wait for OnCameraMoveToComplete, which does
        // nothing but reset the list while this is false.
        active = true;
        FadeOutNoise();
        const std::shared_ptr<AppStateVO>& before = aState->PreviousState;
        if (before && before->SubState == ApplicationSubState::CITY_OVERVIEW && dataProxy) {
            // A segment opened from the overview starts on its default bike.
            dataProxy->SetCurrentBikeCarouselID(0);
            // With no code stored, LoadBikes picks the default when it next builds the cards.
            // Coming from another sub-state, such as the info, keeps the stored bike and the list
            // reopens on it.
            dataProxy->SetCurrentSegmentBikeCode("");
        }
        UpdateConfigurationCounter();
        return;
    }
    // Later updates outside the carousel stop here, so the sound request and the hiding below run
    // once for each time the carousel is left.
    if (!active) {
        return;
    }
    FadeOutNoise();
    active = false;
    // The objects are hidden and not destroyed, so the references stay usable for the next visit.
    // Each may be null if the overlay did not have it.
    for (Engine::GameObject* object :
         {gameObject.Get(), bikeLoftButton.Get(), multiToggle ? multiToggle->GetGameObject() : nullptr}) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void CarouselUIMediator::OnCameraMoveToComplete()
{
    if (active) {
        if (Engine::GameObject* root = gameObject.Get()) {
            root->SetActive(true);
        }
        // The filter bar is built anew for the segment before the cards, and the cards then load
        // without a category, so each arrival starts unfiltered.
        UpdateCategoryFilterButton();
        LoadCarousel(std::nullopt);
        const Segments segment = CurrentSegment();
        // This segment alone starts its noise on arrival, at a level of its own; for the others it
        // starts when a bike is opened.
        if (segment == Segments::CIRCUITA) {
            PlayNoiseTrack(ARRIVAL_NOISE_LEVEL);
        }
        SendNotification(BikeloftNotes::CROSSFADE_SOUND, Sound("MUSIC_WORLDMAP_" + GetSegmentName(segment),
                                                               GetSegmentPrettyName(segment), "Music", -1.0f));
        return;
    }
    // Arrived elsewhere (the info position): the cards go until the next arrival here.
    InfiniteVerticalScroll* list = carouselComponent.Get();
    Engine::Transform* parent = content.Get();
    if (list && parent && parent->GetChildCount() > 0) {
        list->initAtBikeIndex = dataProxy ? dataProxy->GetCurrentBikeCarouselID() : 0;
        list->InitReset();
    }
}

// Rebuilds the whole list, optionally for one category. The steps depend on each other: reset the
// list, remove the old cards, create the new ones, hand over the start position, then Init.
void CarouselUIMediator::LoadCarousel(const std::optional<std::string>& aCategory)
{
    InfiniteVerticalScroll* list = carouselComponent.Get();
    if (list) {
        list->InitReset();
    }
    if (Engine::Transform* parent = content.Get()) {
        // The loop ends on the child count, so the cards must go immediately; with a destruction
        // put off to a later time the count would stay above 0 and the loop would not end.
        while (parent->GetChildCount() > 0) {
            Engine::DestroyImmediate(parent->GetChild(0)->GetGameObject());
        }
    }
    // Comes before the start index and code are read below, because LoadBikes may store a default
    // bike in dataProxy.
    LoadBikes(GetBikes(aCategory));
    if (!list) {
        return;
    }
    if (dataProxy) {
        list->initAtBikeIndex = dataProxy->GetCurrentBikeCarouselID();
        list->initAtBikeCode = dataProxy->GetCurrentSegmentBikeCode();
    }
    list->SetEnabled(true);
    // Snapping is on only for a filtered list; the full list passes no category.
    list->SetSnapToMiddle(aCategory.has_value());
    list->Init();
}

// Returns the models in reverse order, and LoadBikes walks the result backwards again: models A,
// B, C come back as C, B, A, and card 0 is A once more. Changing one of the two loops alone would
// turn the cards around. Without a segment the result is empty.
std::vector<std::shared_ptr<ModelVO>> CarouselUIMediator::GetBikes(const std::optional<std::string>& aCategory) const
{
    std::vector<std::shared_ptr<ModelVO>> bikes;
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetSegmentByEnum(CurrentSegment()) : nullptr;
    if (!segment) {
        AppLogger::LogWarning("LoadBikes: Current SegmentVO is null");
        return bikes;
    }
    // An empty category counts as none. Since this is tested first, the comparison below reads
    // aCategory only when it holds a value.
    const bool all = !aCategory || aCategory->empty();
    for (auto it = segment->Models.rbegin(); it != segment->Models.rend(); ++it) {
        const std::shared_ptr<ModelVO>& model = *it;
        if (!model) {
            continue;
        }
        const std::string type = model->ModelDetails ? model->ModelDetails->ProductType : std::string();
        // A model without a product type passes every filter, so it stays visible whichever
        // category is chosen.
        if (all || type.empty() || type == *aCategory) {
            bikes.push_back(model);
        }
    }
    return bikes;
}

void CarouselUIMediator::LoadBikes(const std::vector<std::shared_ptr<ModelVO>>& aBikes)
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetSegmentByEnum(CurrentSegment()) : nullptr;
    auto* assets = Retrieve<SegmentAssetsProxy>();
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(CarouselUIComponent::TEMPLATE_PATH);
    Engine::Transform* parent = content.Get();
    if (!original) {
        AppLogger::LogWarning("CarouselUIMediator: no card template \"{0}\"", CarouselUIComponent::TEMPLATE_PATH);
    }
    // The height is raised to at least 1 so that the division is defined even without a screen
    // size.
    const float aspect =
        static_cast<float>(Engine::Screen::GetWidth()) / static_cast<float>(std::max(1, Engine::Screen::GetHeight()));
    // Cards shrink on screens wider than 16:9 (0.8 at 20:9).
    const float scaleOffset = std::min(1.0f, kWideScreen / aspect);
    int number = 0;
    // A missing template or content object gives no cards, yet the counter and the default bike
    // below are still brought up to date.
    for (auto it = aBikes.rbegin(); original && parent && it != aBikes.rend(); ++it, ++number) {
        const ModelVO& model = **it;
        Engine::GameObject* object = Engine::Instantiate(original, parent);
        object->SetName(InfiniteScroll::ITEM_PREFIX + std::to_string(number));
        auto* card = object->AddComponent<CarouselUIComponent>();
        card->SetData(model);
        card->bikeIndex = number;
        card->OnButtonClick.AddListener([this](CarouselUIComponent* aCard) { OnCarouselButtonClick(aCard); });
        if (assets && segment) {
            card->SetImage(assets->GetImageAsset("bikeimage_" + model.Code, segment->SegmentID, true));
        }
        card->SetLabel(model.ModelDetails ? model.ModelDetails->ProductName : std::string());
        card->SetCurrentSelected(false);
        card->scaleOffset = scaleOffset;
        if (UI::LayoutElement* layout = card->layoutElement.Get()) {
            // The layout is given the smaller size as well, so that the space a card takes up
            // shrinks by the same factor as the card's own scaleOffset.
            layout->SetPreferredWidth(layout->GetPreferredWidth() * scaleOffset);
            layout->SetPreferredHeight(layout->GetPreferredHeight() * scaleOffset);
        }
    }
    if (SpinCountUIComponent* counter = bikeCount.Get()) {
        // Counts the bikes passed in, so under a filter it shows the size of that category and not
        // of the segment.
        counter->SetNumber(static_cast<int>(aBikes.size()));
    }
    // Applies only while no bike is stored, so choosing a filter does not replace a bike the user
    // has opened before.
    if (dataProxy && dataProxy->GetCurrentSegmentBikeCode().empty() && !aBikes.empty()) {
        // The default bike: the segment's first model, card 0.
        dataProxy->SetCurrentBikeCarouselID(static_cast<int>(aBikes.size()) - 1);
        dataProxy->SetCurrentSegmentBikeCode(aBikes.back()->Code);
    }
}

// Answers the list's OnItemAdded. The object reported there gets its own click listener and the
// segment's colour, and starts unselected like the cards from LoadBikes. Objects without the card
// component are ignored.
void CarouselUIMediator::CarouselItemAdded(Engine::GameObject* aCopy)
{
    auto* card = aCopy ? aCopy->GetComponent<CarouselUIComponent>() : nullptr;
    if (!card) {
        return;
    }
    card->OnButtonClick.AddListener([this](CarouselUIComponent* aCard) { OnCarouselButtonClick(aCard); });
    if (dataProxy) {
        card->SetColour(Render::Color32(dataProxy->GetCurrentSegmentColour(0)));
    }
    card->SetCurrentSelected(false);
}

void CarouselUIMediator::OnCarouselButtonClick(CarouselUIComponent* aCard)
{
    if (!aCard) {
        return;
    }
    // First tap: the card is brought to its place and marked, and nothing opens. Only a tap on a
    // card that is already selected goes on to the code below.
    if (!aCard->IsSelected()) {
        if (InfiniteVerticalScroll* list = carouselComponent.Get()) {
            list->SnapToItem(aCard->GetTransform());
        }
        aCard->SetCurrentSelected(true);
        return;
    }
    // The choice is stored before any notification goes out, so receivers that ask dataProxy get
    // the tapped bike, and a later LoadCarousel can start on it.
    if (dataProxy) {
        dataProxy->SetCurrentSegmentBike(aCard->GetLabel());
        dataProxy->SetCurrentBikeCarouselID(aCard->bikeIndex);
        dataProxy->SetCurrentSegmentBikeCode(aCard->bikeCode);
    }
    // Until the list is built again, taps on cards do nothing.
    if (Engine::GameObject* root = gameObject.Get()) {
        for (CarouselUIComponent* card : root->GetComponentsInChildren<CarouselUIComponent>()) {
            card->OnButtonClick.RemoveAllListeners();
        }
    }
    const Segments segment = CurrentSegment();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    const std::string code = aCard->bikeCode;
    // An available bike is entered directly: its code goes out first, then the enter note. For any
    // other the info state is requested, and the clicked card is sent along with the note.
    if (assets && assets->IsBikeAvailable(segment, code)) {
        SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, code);
        SendNotification(InfoNote::ON_ENTER_CLICK);
    } else {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_INFO));
        SendNotification(CarouselNote::CAROUSEL_BUTTON_CLICKED,
                         Engine::Ref<Engine::GameObject>(aCard->GetGameObject()));
    }
    SendNotification(CoreNotes::PLAY_SOUND, Sound("CONFIGURATOR_GENERIC", "", "Music", -1.0f));
    PlayNoiseTrack(-1.0f);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CITY, TrackerUtil::ACTION_CAROUSEL, aCard->modelSKU);
}

// The key takes the upper case word and the channel the title case one. For "Circuita" a second
// track follows on the same channel and group, so the keys are "NOISE_WORLDMAP_CIRCUITA" and
// "NOISE_WORLDMAP_CIRCUITA_RACE".
void CarouselUIMediator::PlayNoiseTrack(float aLevel)
{
    const Segments segment = CurrentSegment();
    const std::string word = GetSegmentName(segment);
    const std::string channel = GetSegmentPrettyName(segment);
    SendNotification(BikeloftNotes::CROSSFADE_SOUND, Sound("NOISE_WORLDMAP_" + word, channel, "Noise", aLevel));
    if (channel == "Circuita") {
        SendNotification(BikeloftNotes::CROSSFADE_SOUND,
                         Sound("NOISE_WORLDMAP_" + word + "_RACE", channel, "Noise", aLevel));
    }
}

// Runs on entering the carousel and whenever the stored configurations change. Outside the
// carousel it does nothing, so such a change cannot bring the button up over another view.
void CarouselUIMediator::UpdateConfigurationCounter()
{
    Engine::GameObject* button = bikeLoftButton.Get();
    if (!active || !button) {
        return;
    }
    const Segments segment = CurrentSegment();
    auto* profile = Retrieve<UserProfileProxy>();
    // A missing profile counts as 0, which hides the button like a segment without stored
    // configurations.
    const int count = profile ? profile->GetStoredConfigurationCount(segment) : 0;
    if (count <= 0) {
        button->SetActive(false);
        return;
    }
    Engine::Transform* transform = button->GetTransform();
    if (Engine::Transform* found = transform->Find("Dot/Count")) {
        if (auto* label = found->GetGameObject()->GetComponent<UI::Text>()) {
            label->SetText(std::to_string(count));
            label->SetColor(WhiteCount(segment) ? Render::Color(1, 1, 1, 1) : Render::Color(0, 0, 0, 1));
        }
    }
    if (dataProxy) {
        const Render::Color colour = dataProxy->GetSegmentColour(segment, 0);
        // Colours the first direct child of each name and stops there; a second child with the
        // same name would keep its colour.
        for (const char* part : {"ConfigureShape", "Dot"}) {
            for (int i = 0; i < transform->GetChildCount(); ++i) {
                Engine::GameObject* child = transform->GetChild(i)->GetGameObject();
                if (child->GetName() != part) {
                    continue;
                }
                if (auto* image = child->GetComponent<UI::Image>()) {
                    image->SetColor(colour);
                }
                break;
            }
        }
    }
    // The button moves out of the overlay to the "UI" object. Sibling index and anchored position
    // are relative to the parent, so they are set after SetParent. Doing this again on a later
    // update gives the same result.
    if (Engine::GameObject* views = Engine::GameObject::Find("UI")) {
        transform->SetParent(views->GetTransform(), false);
        transform->SetLocalScale({1, 1, 1});
        transform->SetSiblingIndex(kGarageButtonSibling);
        if (auto* rect = dynamic_cast<UI::RectTransform*>(transform)) {
            rect->SetAnchoredPosition({0.0f, kGarageButtonLift});
        }
    }
    if (auto* application = Retrieve<ApplicationProxy>()) {
        // The routine runs on ApplicationProxy and may still be pending when this mediator is
        // destroyed. The weak pointer lets it notice that before it touches a member.
        std::weak_ptr<bool> alive = _alive;
        application->StartCoroutine(Engine::RoutineFactory([this, alive]() -> Engine::Routine {
            if (alive.expired()) {
                return Engine::Routine();
            }
            return ShowBikeloftButtonDelayed();
        }));
    }
}

Engine::Routine CarouselUIMediator::ShowBikeloftButtonDelayed()
{
    std::weak_ptr<bool> alive = _alive;
    co_await Engine::WaitForSeconds{GARAGE_BUTTON_DELAY};
    // Tested again after the wait, since the mediator may have gone in the meantime.
    if (alive.expired()) {
        co_return;
    }
    // The carousel may have been left, or the button replaced, during the delay, so both are read
    // afresh and not carried over from before it.
    if (Engine::GameObject* button = bikeLoftButton.Get(); button && active) {
        button->SetActive(true);
    }
    co_await Engine::WaitForNextFrame{};
}

// Names the segment first, then asks for the world map to be unloaded, and requests the loft's
// state last.
void CarouselUIMediator::OnBikeloftClick()
{
    SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, CurrentSegment());
    SendNotification(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_LOFT, "default"));
}

void CarouselUIMediator::UpdateCategoryFilterButton()
{
    MultiToggleButtonBehavior* bar = multiToggle.Get();
    if (!bar) {
        return;
    }
    // The bar is reused from segment to segment, so the old items are disposed of before new ones
    // are added; Init follows once the list is complete.
    bar->Dispose();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetSegmentByEnum(CurrentSegment()) : nullptr;
    const std::vector<std::string> categories =
        catalogue ? catalogue->GetModelCategoriesOfSegment(segment) : std::vector<std::string>{};
    // A filter needs at least two categories to choose from, and only segments marked side by side
    // have one. With two categories the bar gets three items, the one for all included.
    if (categories.size() < 2 || !segment || !SegmentTables::IsSideBySide(segment->SegmentID)) {
        bar->GetGameObject()->SetActive(false);
        return;
    }
    bar->GetGameObject()->SetActive(true);
    if (dataProxy) {
        bar->ThemeColor = dataProxy->GetSegmentColour(CurrentSegment(), 0);
    }
    // Must stay the first item, because OnFilterToggle takes index 0 to mean no filter.
    bar->AddItem(TextFor(FilterKey(FILTER_ALL), FILTER_ALL), FILTER_ALL);
    for (const std::string& category : categories) {
        bar->AddItem(TextFor(FilterKey(category), category), category);
    }
    bar->Init();
}

void CarouselUIMediator::OnFilterToggle(int aIndex, const std::string& aId)
{
    // Index 0 loads the whole segment whatever its id; any other id is the category as typed,
    // which GetBikes compares with the product type letter for letter.
    LoadCarousel(aIndex == 0 ? std::nullopt : std::optional<std::string>(aId));
}

// The drag events are passed on as notes, so other mediators can react without knowing the list.
void CarouselUIMediator::OnDragStart()
{
    SendNotification(CarouselNote::CAROUSEL_DRAG_START);
}

void CarouselUIMediator::OnDragEnd()
{
    SendNotification(CarouselNote::CAROUSEL_DRAG_END);
}

} // namespace WorldMapView
