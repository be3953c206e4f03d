/*
 * Connects the photo mode's filter widgets with the code that applies a filter. OnAwake finds the
 * child widgets and relays their events, and SetUIData fills in labels and thumbnails. A choice in
 * the radio group reaches OnFilterSelectionChanged, which updates the shown name and raises
 * OnApplyFilter. The label list from SetUIData sets the range of valid filter indices, so choices
 * made before it has run have no effect.
 */
#include "src/garage/photo/components/PhotoFilterBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"

namespace {

// Returns null when the path has no object, so a missing child does not stop the caller. aRoot
// itself must not be null.
template <class T>
T* ComponentAt(Engine::Transform* aRoot, const char* aPath)
{
    Engine::Transform* found = aRoot->Find(aPath);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

// Accepts a null object and returns null for it, so its result can go straight into
// ApplySpriteThemer, which also accepts null.
Engine::GameObject* ChildOf(Engine::GameObject* aObject, const char* aName)
{
    Engine::Transform* found = aObject ? aObject->GetTransform()->Find(aName) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

} // namespace

void PhotoFilterBehavior::DescribeProperties(Engine::PropertyTable<PhotoFilterBehavior> aTable)
{
    aTable.InternalReference("_doneButton", &PhotoFilterBehavior::_doneButton)
        .InternalReference("_bikeLogo", &PhotoFilterBehavior::_bikeLogo)
        .InternalReference("_bikeLogoBackground", &PhotoFilterBehavior::_bikeLogoBackground)
        .InternalReference("_bikeName", &PhotoFilterBehavior::_bikeName)
        .InternalReference("_filtersRadioGroup", &PhotoFilterBehavior::_filtersRadioGroup)
        .InternalReference("_filterName", &PhotoFilterBehavior::_filterName);
}

// Finds the widgets by path, so these strings must match the template's hierarchy. A widget that
// is not found leaves its reference empty, which is why the other methods test each reference
// before use.
void PhotoFilterBehavior::OnAwake()
{
    Engine::Transform* root = GetTransform();
    Engine::Transform* done = root->Find("DoneButton");
    // The button component is searched for below "DoneButton" too, so it need not sit on that
    // object itself.
    _doneButton = Engine::Ref<BigIconButtonBehavior>(
        done ? done->GetGameObject()->GetComponentInChildren<BigIconButtonBehavior>(true) : nullptr);
    _bikeLogo = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(root, "Logo/Logo"));
    _bikeLogoBackground = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(root, "Logo/Background"));
    _bikeName = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(root, "Logo/Name"));
    _filtersRadioGroup =
        Engine::Ref<RadioButtonGroupBehavior>(ComponentAt<RadioButtonGroupBehavior>(root, "FilterButtonGroup"));
    _filterName = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(root, "FilterButtonGroup/Label"));
    if (BigIconButtonBehavior* button = _doneButton.Get()) {
        button->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
    }
    if (RadioButtonGroupBehavior* group = _filtersRadioGroup.Get()) {
        group->OnSelectionChanged.AddListener([this](int aFrom, int aTo) { OnFilterSelectionChanged(aFrom, aTo); });
    }
}

void PhotoFilterBehavior::ApplySpriteThemer(Engine::GameObject* aObject)
{
    if (auto* themer = aObject ? aObject->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

// Fills the widgets and can be called again, for instance with new labels: both lists are rebuilt
// from scratch, so their indices keep matching aFilters. Without a "doneButton" entry the done
// button keeps its data but is still themed.
void PhotoFilterBehavior::SetUIData(const std::map<std::string, WidgetData>& aData, const std::vector<Filter>& aFilters)
{
    if (BigIconButtonBehavior* done = _doneButton.Get()) {
        if (const auto found = aData.find("doneButton"); found != aData.end()) {
            done->SetData(found->second);
        }
        ApplySpriteThemer(ChildOf(done->GetGameObject(), "OuterCircle"));
    }
    if (UI::Image* background = _bikeLogoBackground.Get()) {
        ApplySpriteThemer(background->GetGameObject());
    }
    // A new locale replaces the labels: they are looked up by filter index.
    _filterNames.clear();
    _filterImgs.clear();
    for (const Filter& filter : aFilters) {
        _filterNames.push_back(filter.label);
        _filterImgs.push_back(filter.path);
    }
    if (RadioButtonGroupBehavior* group = _filtersRadioGroup.Get()) {
        // Runs over the buttons the group really has, not over FILTER_COUNT. With five buttons and
        // three filters, buttons 3 and 4 are themed but keep their thumbnails, as does one whose
        // path is empty.
        for (int i = 0; i < group->GetButtonCount(); ++i) {
            Engine::GameObject* button = group->GetButton(i);
            ApplySpriteThemer(ChildOf(button, "ActiveImage"));
            if (i >= static_cast<int>(_filterImgs.size()) || _filterImgs[static_cast<std::size_t>(i)].empty()) {
                continue;
            }
            auto* image = ChildOf(button, "InactiveImage") ? ChildOf(button, "InactiveImage")->GetComponent<UI::Image>()
                                                           : nullptr;
            // The thumbnail changes only if both the image component and the sprite exist;
            // otherwise the present picture stays.
            if (auto sprite = Engine::Resources::Load<Render::Sprite>(_filterImgs[static_cast<std::size_t>(i)]);
                image && sprite) {
                image->SetSprite(sprite);
            }
        }
    }
    // Treats filter 0 as chosen, which sets its name and raises OnApplyFilter with 0. It must come
    // after the lists are filled, because the range check uses them; with no filters nothing is
    // raised.
    OnFilterSelectionChanged(-1, 0);
}

void PhotoFilterBehavior::ApplyTheme()
{
    if (BigIconButtonBehavior* done = _doneButton.Get()) {
        done->ApplyTheme();
        // The outer circle carries its own SpriteThemer, so it is themed separately, as in
        // SetUIData.
        ApplySpriteThemer(ChildOf(done->GetGameObject(), "OuterCircle"));
    }
}

// The two parts are independent: without a sprite the old logo stays, but the name is still
// replaced, even by an empty one.
void PhotoFilterBehavior::SetBikeLogo(const std::shared_ptr<Render::Sprite>& aSprite, const std::string& aName)
{
    if (UI::Image* logo = _bikeLogo.Get(); logo && aSprite) {
        logo->SetSprite(aSprite);
    }
    if (UI::Text* name = _bikeName.Get()) {
        name->SetText(aName);
    }
}

// Only passes the index to the group. The name and OnApplyFilter follow when the group reports the
// change through OnSelectionChanged.
void PhotoFilterBehavior::SetSelectedFilter(int aIndex)
{
    if (RadioButtonGroupBehavior* group = _filtersRadioGroup.Get()) {
        group->SetSelected(aIndex);
    }
}

// Accepts indices that have a label: with five filters 0 to 4 pass, while -1 and 5 return without
// changing the name or raising the event. The previous index is not used.
void PhotoFilterBehavior::OnFilterSelectionChanged(int, int aTo)
{
    if (aTo < 0 || aTo >= static_cast<int>(_filterNames.size())) {
        return;
    }
    if (UI::Text* label = _filterName.Get()) {
        label->SetText(_filterNames[static_cast<std::size_t>(aTo)]);
    }
    OnApplyFilter.Invoke(aTo);
}
