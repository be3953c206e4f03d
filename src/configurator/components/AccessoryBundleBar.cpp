/*
 * Builds a row of accessory bundle buttons and fills two panels: the details of the chosen bundle,
 * and its parts, stepped through one at a time. SetBundles fills the row and picks the first
 * bundle; OnBundleButtonClick makes a bundle current, fills both panels and tells the listeners.
 * The state member decides whether arrows and swipes step through bundles or parts. The bar does
 * not change the configuration itself: OnBundleChanged reports the click, and SetCurrentConfig
 * brings in the configuration against which CheckCurrentConfig redraws marks and prices. Awake has
 * to come before SetBundles, as it finds the container for the buttons.
 */
#include "src/configurator/components/AccessoryBundleBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/PartVO.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/toolkit/input/InputController.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Alpha of the buttons whose bundle is not the one shown.
constexpr float kInactiveAlpha = 0.4f;

// Uses the transform's own Find, while Below searches recursively. A null parent gives null, so
// lookups can be nested: if the explore panel is missing, so is its buy button and so are that
// button's children.
Engine::GameObject* Child(const Engine::GameObject* aParent, const std::string& aName)
{
    if (!aParent) {
        return nullptr;
    }
    Engine::Transform* found = aParent->GetTransform()->Find(aName);
    return found ? found->GetGameObject() : nullptr;
}

Engine::GameObject* Below(const Engine::GameObject* aParent, const std::string& aName)
{
    if (!aParent) {
        return nullptr;
    }
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aParent->GetTransform(), aName);
    return found ? found->GetGameObject() : nullptr;
}

UI::Text* FirstText(const Engine::GameObject* aObject)
{
    return aObject ? aObject->GetComponentInChildren<UI::Text>(true) : nullptr;
}

// Does nothing when the object or its text is missing, so callers can pass a lookup straight in.
void SetFirstText(const Engine::GameObject* aObject, const std::string& aText)
{
    if (UI::Text* text = FirstText(aObject)) {
        text->SetText(aText);
    }
}

void Show(Engine::GameObject* aObject, bool aShow)
{
    if (aObject) {
        aObject->SetActive(aShow);
    }
}

// Reaches the groups further down as well: dimming a bundle button also dims its price and its
// "Added" mark, which CheckCurrentConfig raises again where needed.
void SetGroupsAlpha(const Engine::GameObject* aObject, float aAlpha)
{
    if (!aObject) {
        return;
    }
    for (UI::CanvasGroup* group : aObject->GetComponentsInChildren<UI::CanvasGroup>(true)) {
        group->SetAlpha(aAlpha);
    }
}

// The search goes on behind the inserted value, so a value that contains the token is not replaced
// again: "{0}{0}" with "a{0}" for "{0}" gives "a{0}a{0}". aToken must not be empty, since an empty
// one matches everywhere and the loop would not end.
std::string Replace(std::string aText, const std::string& aToken, const std::string& aValue)
{
    for (std::size_t at = aText.find(aToken); at != std::string::npos; at = aText.find(aToken, at + aValue.size())) {
        aText.replace(at, aToken.size(), aValue);
    }
    return aText;
}

// aFound tells a label that is present but empty from one that is missing; both return an empty
// string.
std::string LabelOf(const std::unordered_map<std::string, WidgetData>& aData, const std::string& aKey, bool& aFound)
{
    // Reset on each call, because SetUIData uses one flag for all its lookups.
    aFound = false;
    const auto entry = aData.find(aKey);
    if (entry == aData.end()) {
        return {};
    }
    const auto label = entry->second.find("label");
    if (label == entry->second.end()) {
        return {};
    }
    aFound = true;
    return label->second;
}

// Wires a button found below aRoot to aAction on the bar (which may be gone
// by the time the click comes).
void Wire(Engine::GameObject* aObject, Engine::Ref<AccessoryBundleBar> aBar, void (AccessoryBundleBar::*aAction)())
{
    // An object that is missing or has no button is passed over, so a layout may leave out one of
    // the controls.
    UI::Button* button = aObject ? aObject->GetComponent<UI::Button>() : nullptr;
    if (!button) {
        return;
    }
    button->GetOnClick().AddListener([aBar, aAction] {
        if (AccessoryBundleBar* bar = aBar.Get()) {
            (bar->*aAction)();
        }
    });
}

} // namespace

void AccessoryBundleBar::DescribeProperties(Engine::PropertyTable<AccessoryBundleBar> aTable)
{
    // Each STATE value is paired with its name in the property data. The array has a fixed size,
    // so a new state needs an entry here and a larger count.
    static const std::array<std::pair<const char*, STATE>, 3> states = {
        {{"NONE", STATE::NONE}, {"DETAIL", STATE::DETAIL}, {"EXPLORE", STATE::EXPLORE}}};
    aTable.Enum("state", &AccessoryBundleBar::state, states)
        .Reference("buttonTemplate", &AccessoryBundleBar::buttonTemplate)
        .Reference("bundleItemTemplate", &AccessoryBundleBar::bundleItemTemplate)
        .Reference("detailsContainer", &AccessoryBundleBar::detailsContainer)
        .Reference("exploreContainer", &AccessoryBundleBar::exploreContainer)
        .InternalReference("buttonsContainer", &AccessoryBundleBar::buttonsContainer)
        .InternalReference("nextButton", &AccessoryBundleBar::nextButton)
        .InternalReference("previousButton", &AccessoryBundleBar::previousButton)
        .Field("priceString", &AccessoryBundleBar::priceString)
        .Field("originalPriceString", &AccessoryBundleBar::originalPriceString)
        .Field("ChangeSelectionLimit", &AccessoryBundleBar::ChangeSelectionLimit);
}

// Finds the button container and the arrows and wires the controls of the details panel. Both
// panels come from the property table and must be set by now. The explore panel's buy button is
// not wired here but in OnBundleButtonClick, each time a bundle is chosen.
void AccessoryBundleBar::Awake()
{
    Engine::GameObject* self = GetGameObject();
    buttonsContainer = Engine::Ref<Engine::GameObject>(Child(self, "ButtonsContainer"));
    Engine::GameObject* details = detailsContainer.Get();
    const Engine::Ref<AccessoryBundleBar> bar(this);
    Wire(Child(details, "Explore Button"), bar, &AccessoryBundleBar::OnExploreButtonClick);
    Wire(Child(details, "Buy Button"), bar, &AccessoryBundleBar::OnAddBundleClick);
    Engine::GameObject* next = Below(details, "NextButton");
    Engine::GameObject* previous = Below(details, "PreviousButton");
    nextButton = Engine::Ref<UI::Button>(next ? next->GetComponent<UI::Button>() : nullptr);
    previousButton = Engine::Ref<UI::Button>(previous ? previous->GetComponent<UI::Button>() : nullptr);
    Wire(next, bar, &AccessoryBundleBar::NextItem);
    Wire(previous, bar, &AccessoryBundleBar::PreviousItem);
    ShowPanels(false, false);
    // In NONE, Step ignores arrows and swipes until a bundle has been chosen.
    state = STATE::NONE;
}

void AccessoryBundleBar::OnEnable()
{
    Subscribe(true);
}

void AccessoryBundleBar::OnDisable()
{
    Subscribe(false);
}

void AccessoryBundleBar::OnDestroy()
{
    // Does nothing when OnDisable has already unsubscribed, thanks to the flag in Subscribe.
    Subscribe(false);
    state = STATE::NONE;
}

// The flag keeps the handler from being added twice, which would make one swipe move two steps. It
// changes only once the controller has been reached, so a subscription that found no controller is
// tried again at the next enable.
void AccessoryBundleBar::Subscribe(bool aSubscribe)
{
    using SwipeDelegate = Delegate<Input::GestureRecognizer*>;
    if (aSubscribe == _subscribed) {
        return;
    }
    InputController* controller = InputController::Instance();
    if (!controller) {
        return;
    }
    // Bound to the same object and method for both cases, so that Remove looks for the delegate
    // that Add was given.
    const SwipeDelegate handler = SwipeDelegate::Bind(this, &AccessoryBundleBar::OnSwipeHandler);
    if (aSubscribe) {
        controller->OnSwipe.Add(handler);
    } else {
        controller->OnSwipe.Remove(handler);
    }
    _subscribed = aSubscribe;
}

void AccessoryBundleBar::ShowPanels(bool aDetails, bool aExplore)
{
    Show(detailsContainer.Get(), aDetails);
    Show(exploreContainer.Get(), aExplore);
}

// Objects that are already gone give null and are passed over. The list is emptied at once, so
// later loops do not meet objects that are waiting to be destroyed.
void AccessoryBundleBar::Clear(std::vector<Entry>& aEntries)
{
    // Hidden at once: the destroy falls due only at the end of the frame.
    for (Entry& entry : aEntries) {
        if (Engine::GameObject* object = entry.object.Get()) {
            object->SetActive(false);
            Engine::Destroy(object);
        }
    }
    aEntries.clear();
}

// Replaces the whole row: the old buttons go, one is made for each bundle, and the first bundle
// becomes the current one, which also tells the OnBundleSelected listeners.
void AccessoryBundleBar::SetBundles(std::vector<std::shared_ptr<ModelAccessoryBundleVO>> aBundles)
{
    _bundles = std::move(aBundles);
    // Null bundles are dropped here, because OnBundleButtonClick and Step read the ID of each list
    // entry without checking it.
    _bundles.erase(std::remove(_bundles.begin(), _bundles.end(), nullptr), _bundles.end());
    Clear(_buttons);
    if (Engine::GameObject* container = buttonsContainer.Get()) {
        // Whatever the template placed there as a sample goes too.
        for (int i = container->GetTransform()->GetChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = container->GetTransform()->GetChild(i)->GetGameObject();
            child->SetActive(false);
            Engine::Destroy(child);
        }
    }
    if (!_bundles.empty()) {
        for (const auto& bundle : _bundles) {
            AddAccessoryBundleItem(bundle);
        }
        // Comes after the loop, since choosing a bundle marks its button and dims the others, and
        // for that all of them must exist.
        OnBundleButtonClick(_bundles.front()->ID);
    }
    // Matters for an empty list, where no bundle was chosen and so nothing has shown the panel
    // yet.
    Show(detailsContainer.Get(), true);
}

void AccessoryBundleBar::SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig)
{
    _currentConfig = std::move(aConfig);
    CheckCurrentConfig();
}

// Clones the template for one bundle, fills in name and price, and records the clone with the
// bundle's ID, by which the other methods match button and bundle.
void AccessoryBundleBar::AddAccessoryBundleItem(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle)
{
    Engine::GameObject* templateObject = buttonTemplate.Get();
    if (templateObject && aBundle) {
        // Without a button container the clone goes directly under the bar.
        Engine::GameObject* button = Engine::Instantiate(
            templateObject, buttonsContainer.Get() ? buttonsContainer->GetTransform() : GetTransform());
        button->SetName(aBundle->ID);
        button->SetActive(true);
        button->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        SetFirstText(Below(button, "Text"), aBundle->Name);
        SetFirstText(Below(button, "Price"), aBundle->GetPriceString());
        // Both marks start hidden; OnBundleButtonClick and CheckCurrentConfig show them where they
        // apply.
        Show(Below(button, "Marker"), false);
        Show(Below(button, "Added"), false);
        if (auto* uiButton = button->GetComponent<UI::Button>()) {
            const Engine::Ref<AccessoryBundleBar> bar(this);
            // The listener keeps its own copy of the ID and looks the bundle up on the click, so
            // it holds no pointer to the bundle.
            const std::string id = aBundle->ID;
            uiButton->GetOnClick().AddListener([bar, id] {
                if (AccessoryBundleBar* self = bar.Get()) {
                    self->OnBundleButtonClick(id);
                }
            });
        }
        _buttons.push_back({Engine::Ref<Engine::GameObject>(button), aBundle->ID});
    }
    // Run after cloning, so that themers on the new button are applied too.
    ApplyTheme();
}

// Makes the bundle with this ID current: marks its button, switches to the details panel, fills
// both panels and tells the listeners. An ID that is not in the list leaves state, panels and
// current bundle alone, but the marks are still updated, which leaves every active button dimmed.
void AccessoryBundleBar::OnBundleButtonClick(const std::string& aBundleId)
{
    for (const Entry& entry : _buttons) {
        Engine::GameObject* button = entry.object.Get();
        if (!button || !button->IsActiveInHierarchy()) {
            continue;
        }
        const bool shown = entry.id == aBundleId;
        Show(Below(button, "Marker"), shown);
        SetGroupsAlpha(button, shown ? 1.0f : kInactiveAlpha);
    }
    const auto found = std::find_if(_bundles.begin(), _bundles.end(),
                                    [&aBundleId](const auto& aBundle) { return aBundle->ID == aBundleId; });
    if (found != _bundles.end()) {
        // A pointer of its own keeps the bundle alive if a listener called below replaces the
        // list.
        const std::shared_ptr<ModelAccessoryBundleVO> bundle = *found;
        state = STATE::DETAIL;
        ShowPanels(true, false);
        currentBundle = bundle;
        // Kept in step with the chosen button, so that the arrows go on from here and not from the
        // bundle they reached last.
        currentBundleIndex = static_cast<int>(found - _bundles.begin());

        Engine::GameObject* details = detailsContainer.Get();
        SetFirstText(Child(details, "BundleName"), bundle->Name);
        // "{0}" is the price and "{1}" the number of parts: "{0} for {1} parts" with a price of
        // "90" and three parts reads "90 for 3 parts".
        SetFirstText(Child(details, "Price"), Replace(Replace(priceString, "{0}", bundle->GetPriceString()), "{1}",
                                                      std::to_string(bundle->Parts.size())));
        SetFirstText(Child(details, "OriginalPrice"),
                     Replace(originalPriceString, "{0}", bundle->GetOriginalPriceString()));

        Engine::GameObject* explore = exploreContainer.Get();
        Engine::GameObject* content = Below(explore, "Content");
        // The part items belong to the bundle shown before, so they are removed before new ones
        // are made.
        Clear(_items);
        SetFirstText(Below(explore, "BundleName"), bundle->Name);
        Engine::GameObject* itemTemplate = bundleItemTemplate.Get();
        for (const auto& part : bundle->Parts) {
            // Null parts get no item, and without a template or a content object no items are made
            // at all.
            if (!part || !itemTemplate || !content) {
                continue;
            }
            Engine::GameObject* item = Engine::Instantiate(itemTemplate, content->GetTransform());
            item->SetName(part->ID);
            item->SetActive(true);
            item->GetTransform()->SetLocalScale(glm::vec3(1.0f));
            SetFirstText(item, part->Name);
            if (auto* button = item->GetComponentInChildren<UI::Button>(true)) {
                const Engine::Ref<AccessoryBundleBar> bar(this);
                // The listener shares ownership of the part, so a click still has its data when
                // the bundle has since been replaced.
                const std::shared_ptr<PartVO> shownPart = part;
                button->GetOnClick().AddListener([bar, shownPart] {
                    if (AccessoryBundleBar* self = bar.Get()) {
                        self->OnSingleItemClick(shownPart);
                    }
                });
            }
            _items.push_back({Engine::Ref<Engine::GameObject>(item), part->ID});
        }
        if (auto* buy = Below(explore, "BuyButton")) {
            if (auto* button = buy->GetComponent<UI::Button>()) {
                // This code runs at each choice of a bundle on the same button. Without the
                // removal, a click after three choices would call OnAddBundleClick three times,
                // adding and removing the bundle in turn.
                button->GetOnClick().RemoveAllListeners();
                const Engine::Ref<AccessoryBundleBar> bar(this);
                button->GetOnClick().AddListener([bar] {
                    if (AccessoryBundleBar* self = bar.Get()) {
                        self->OnAddBundleClick();
                    }
                });
            }
        }
        // Sent once both panels are filled and currentBundle is set, so a listener that calls back
        // into the bar meets the new bundle.
        OnBundleSelected.Invoke(bundle, false);
    }
    // Has to follow the dimming above, as it raises the price and the mark of a bundle in the
    // configuration back to full alpha. It also sets the buy buttons for the new current bundle.
    CheckCurrentConfig();
}

// Compares IDs and not pointers, so another object for the same bundle counts as well. Without a
// configuration, or with one that has no bundle, the answer is no.
bool AccessoryBundleBar::IsInConfiguration(const std::string& aBundleId) const
{
    return _currentConfig && _currentConfig->Bundle && _currentConfig->Bundle->ID == aBundleId;
}

// Brings marks, prices and buy buttons in line with the configuration. It can be called at any
// time: without a current bundle it stops after the row of buttons.
void AccessoryBundleBar::CheckCurrentConfig()
{
    // The theme comes first, so that the price colour set below is not overwritten by a themer.
    ApplyTheme();
    for (const Entry& entry : _buttons) {
        Engine::GameObject* button = entry.object.Get();
        if (!button || !button->IsActiveInHierarchy()) {
            continue;
        }
        Engine::GameObject* price = Below(button, "Price");
        Engine::GameObject* added = Below(button, "Added");
        const bool inConfig = IsInConfiguration(entry.id);
        Show(added, inConfig);
        // A bundle in the configuration keeps its price and mark at full alpha even while another
        // one is shown and its button is dimmed.
        if (inConfig) {
            SetGroupsAlpha(price, 1.0f);
            SetGroupsAlpha(added, 1.0f);
        } else if (UI::Text* text = FirstText(price)) {
            // Only the colour turns white; the text keeps the alpha it had.
            text->SetColor(Render::Color(1.0f, 1.0f, 1.0f, text->GetColor().a));
        }
    }
    if (!currentBundle) {
        return;
    }
    // The buy button works both ways: a bundle priced "90" reads "+ 90" while it can be added and
    // "- 90" once it is in the configuration.
    const bool remove = IsInConfiguration(currentBundle->ID);
    const std::string sign = remove ? "-" : "+";
    const std::string signedPrice = sign + " " + currentBundle->GetPriceString();
    Engine::GameObject* detailsBuy = Child(detailsContainer.Get(), "Buy Button");
    SetFirstText(Child(detailsBuy, "Image"), sign);
    Engine::GameObject* exploreBuy = Below(exploreContainer.Get(), "BuyButton");
    Show(Child(exploreBuy, "AddButton"), !remove);
    Show(Child(exploreBuy, "RemoveButton"), remove);
    SetFirstText(Child(exploreBuy, "Image"), sign);
    SetFirstText(Child(exploreBuy, "Text"), signedPrice);
    SetFirstText(detailsBuy, signedPrice);
}

void AccessoryBundleBar::ApplyTheme()
{
    for (BaseThemer* themer : GetGameObject()->GetComponentsInChildren<BaseThemer>(true)) {
        themer->ApplyTheme();
    }
}

// Serves the buy buttons of both panels and returns to the details panel. State stays NONE when
// there is no current bundle, so stepping is off until one is chosen; otherwise the final
// OnBundleButtonClick sets DETAIL again.
void AccessoryBundleBar::OnAddBundleClick()
{
    state = STATE::NONE;
    ShowPanels(true, false);
    if (!currentBundle) {
        return;
    }
    // Held: a listener may replace the shown bundle.
    const std::shared_ptr<ModelAccessoryBundleVO> bundle = currentBundle;
    // The flag is true when the bundle is already in the configuration, so that this click means
    // removing it. It is read before the listeners run, as they may change the configuration.
    OnBundleChanged.Invoke(bundle, IsInConfiguration(bundle->ID));
    CheckCurrentConfig();
    // Choosing the bundle anew restores marks and panel, and also sends OnBundleSelected a second
    // time for the same bundle.
    OnBundleButtonClick(bundle->ID);
}

// Switches to the part view and selects the first part. The panel has to be shown before that,
// because OnSingleItemClick passes over items that are not active in the hierarchy.
void AccessoryBundleBar::OnExploreButtonClick()
{
    state = STATE::EXPLORE;
    ShowPanels(false, true);
    Engine::GameObject* explore = exploreContainer.Get();
    StartCoroutine(RepositionItemCode(Below(explore, "ItemCode"), Below(explore, "ItemName")));
    const std::size_t count = currentBundle ? currentBundle->Parts.size() : 0;
    if (count > 0) {
        OnSingleItemClick(currentBundle->Parts.front());
        SetFirstText(Child(explore, "CurrentItem"), "1");
    } else {
        // A bundle without parts: nothing to show, and nothing is selected.
        SetFirstText(Below(explore, "ItemName"), "");
        SetFirstText(Below(explore, "ItemCode"), "");
        SetFirstText(Child(explore, "CurrentItem"), "0");
    }
    // Written with its slash, to stand beside the current position: the third of five parts reads
    // "3" and "/5".
    SetFirstText(Child(explore, "TotalItems"), "/" + std::to_string(count));
    CheckCurrentConfig();
}

// Shows one part in the explore panel: marks its item, writes name, code and position, and sends
// its category and type to the listeners. A null part changes nothing.
void AccessoryBundleBar::OnSingleItemClick(const std::shared_ptr<PartVO>& aPart)
{
    if (!aPart) {
        return;
    }
    for (const Entry& entry : _items) {
        Engine::GameObject* item = entry.object.Get();
        if (!item || !item->IsActiveInHierarchy()) {
            continue;
        }
        // Items are matched by part ID, so a part that occurs twice in the bundle has both of its
        // items marked.
        const bool shown = entry.id == aPart->ID;
        if (auto* image = item->GetComponent<UI::Image>()) {
            image->SetEnabled(shown);
        }
        Show(Below(item, "Marker"), shown);
    }
    Engine::GameObject* explore = exploreContainer.Get();
    Engine::GameObject* name = Below(explore, "ItemName");
    Engine::GameObject* code = Below(explore, "ItemCode");
    SetFirstText(name, aPart->Name);
    SetFirstText(code, aPart->ID);
    int position = 0;
    if (currentBundle) {
        const auto& parts = currentBundle->Parts;
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [&aPart](const auto& aOther) { return aOther && aOther->ID == aPart->ID; });
        // Counted from one for display: the part at index 2 gives 3. Zero means that the current
        // bundle does not hold the part.
        position = found == parts.end() ? 0 : static_cast<int>(found - parts.begin()) + 1;
    }
    SetFirstText(Child(explore, "CurrentItem"), std::to_string(position));
    // The new name may take more or fewer lines than the last one, so the code below it has to be
    // placed again.
    StartCoroutine(RepositionItemCode(code, name));
    OnSingleItemSelected.Invoke(aPart->PartCategory, aPart->PartType);
    ApplyTheme();
}

// Moves the code under the name once the frame is over. The height is not read at once, because
// callers have only just changed the name's text or shown the panel.
Engine::Routine AccessoryBundleBar::RepositionItemCode(Engine::GameObject* aItemCode, Engine::GameObject* aItemName)
{
    // References are taken before the wait, since either object may be destroyed until the frame
    // ends. After the wait only these are used, not the raw pointers.
    const Engine::Ref<Engine::GameObject> code(aItemCode);
    const Engine::Ref<Engine::GameObject> name(aItemName);
    co_await Engine::WaitForEndOfFrame{};
    Engine::GameObject* codeObject = code.Get();
    Engine::GameObject* nameObject = name.Get();
    auto* nameRect = nameObject ? nameObject->GetComponent<UI::RectTransform>() : nullptr;
    if (!codeObject || !nameRect) {
        co_return;
    }
    // Right below the name, however many lines the name takes.
    Engine::Transform* transform = codeObject->GetTransform();
    // A name 48 units high puts the code at y = -48; x stays as it was.
    transform->SetLocalPosition(glm::vec3(transform->GetLocalPosition().x, -nameRect->GetRect().height, 0.0f));
}

void AccessoryBundleBar::NextItem()
{
    Step(1);
}

void AccessoryBundleBar::PreviousItem()
{
    Step(-1);
}

// Moves by aDelta through the bundles in DETAIL and through the current bundle's parts in EXPLORE,
// wrapping at both ends. In NONE it does nothing.
void AccessoryBundleBar::Step(int aDelta)
{
    if (state == STATE::DETAIL) {
        const int count = static_cast<int>(_bundles.size());
        if (count == 0) {
            return;
        }
        // Adding count keeps the result from being negative: of three bundles, one step back from
        // index 0 gives (-1 % 3 + 3) % 3 = 2, and one step on from 2 gives 0.
        currentBundleIndex = ((currentBundleIndex + aDelta) % count + count) % count;
        OnBundleButtonClick(_bundles[static_cast<std::size_t>(currentBundleIndex)]->ID);
    } else if (state == STATE::EXPLORE) {
        const int count = currentBundle ? static_cast<int>(currentBundle->Parts.size()) : 0;
        if (count == 0) {
            return;
        }
        // The position survives a change of bundle: bring it into this one's range first.
        exploreCurrentItem = std::clamp(exploreCurrentItem, 0, count - 1);
        // With the position left at 4 and a bundle of three parts, the clamp gives 2, and a step
        // forward then wraps to 0.
        exploreCurrentItem = ((exploreCurrentItem + aDelta) % count + count) % count;
        OnSingleItemClick(currentBundle->Parts[static_cast<std::size_t>(exploreCurrentItem)]);
    }
}

// Turns a finished swipe into one step, whatever its length beyond the limit. Whether it moves
// bundles or parts is left to Step.
void AccessoryBundleBar::OnSwipeHandler(Input::GestureRecognizer* aGesture)
{
    if (!aGesture) {
        return;
    }
    using State = Input::GestureRecognizerState;
    if (aGesture->GetState() == State::Began) {
        _startSwipePosition = glm::vec2(aGesture->GetStartFocusX(), aGesture->GetStartFocusY());
    } else if (aGesture->GetState() == State::Ended) {
        // The swipe recogniser reports only its end; its start point is the
        // one a Began would have given.
        _startSwipePosition = glm::vec2(aGesture->GetStartFocusX(), aGesture->GetStartFocusY());
        _currentSwipePosition = glm::vec2(aGesture->GetFocusX(), aGesture->GetFocusY());
        _diffSwipePosition = _currentSwipePosition - _startSwipePosition;
        const float width = static_cast<float>(Engine::Screen::GetWidth());
        // The limit is a share of the screen width, so it feels alike on different resolutions: on
        // a width of 1000, a swipe of 300 across and 400 down is 500 long and counts as 0.5. The
        // width is checked first to avoid dividing by zero.
        if (width > 0.0f && glm::length(_diffSwipePosition) / width >= ChangeSelectionLimit) {
            if (_diffSwipePosition.x >= 0.0f) {
                NextItem();
            } else {
                PreviousItem();
            }
        }
    }
}

// Returns the live buttons in the order of the bundles. Destroyed ones are left out, so an index
// here need not match the one in the bundle list.
std::vector<Engine::GameObject*> AccessoryBundleBar::GetBundleButtons() const
{
    std::vector<Engine::GameObject*> objects;
    for (const Entry& entry : _buttons) {
        if (Engine::GameObject* object = entry.object.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

// Items of the bundle chosen last, in the order of its parts, without destroyed ones.
std::vector<Engine::GameObject*> AccessoryBundleBar::GetExploreItems() const
{
    std::vector<Engine::GameObject*> objects;
    for (const Entry& entry : _items) {
        if (Engine::GameObject* object = entry.object.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

// Takes over the labels that are present and leaves the text as it is for those that are missing.
void AccessoryBundleBar::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    bool found = false;
    std::string label = LabelOf(aData, "priceLabel", found);
    if (found) {
        // Only stored here: both price patterns are used when OnBundleButtonClick next fills the
        // details panel, so labels set before SetBundles show from the start.
        priceString = label;
    }
    label = LabelOf(aData, "originalPriceLabel", found);
    if (found) {
        originalPriceString = label;
    }
    label = LabelOf(aData, "exploreButton", found);
    if (found) {
        SetFirstText(Child(detailsContainer.Get(), "Explore Button"), UnicodeText::ToUpper(label));
    }
    Engine::GameObject* exploreBuy = Below(exploreContainer.Get(), "BuyButton");
    label = LabelOf(aData, "addButton", found);
    if (found) {
        // The add and remove labels are both set now, and CheckCurrentConfig later shows the one
        // that fits the configuration.
        SetFirstText(Child(exploreBuy, "AddButton"), label);
    }
    label = LabelOf(aData, "removeButton", found);
    if (found) {
        SetFirstText(Child(exploreBuy, "RemoveButton"), label);
    }
}
