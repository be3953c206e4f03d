/*
 * Fills the price panel from a shared configuration object and turns taps on it into callbacks for
 * the owner. OnAwake finds the child widgets by path and hooks up their listeners; Refresh then
 * rebuilds the rows, and a row's index is both its place in the list and its key in _partItems.
 * Switch changes run through UpdatePrice, which recomputes the total and can write the ABS choice
 * into the configuration. Refresh also writes to it when the bundle no longer validates. The
 * segment and the texts must be set before Refresh, which reads them while building.
 */
#include "src/configurator/components/PriceListMenuBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelColorDetailsVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelPriceDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartColorDetailsVO.h"
#include "src/catalogue/PartVO.h"
#include "src/services/ConfiguratorSettingsAccess.h"
#include "src/core/ApplicationFacade.h"
#include "src/shared/themes/ButtonThemer.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>

namespace {

// The part type that marks a bundle's own entry. Refresh uses it to keep that entry out of the
// ordinary rows, FillItemData to blank its picture.
const std::string kBundleType = ModelAccessoryBundleVO::BUNDLE_PART_TYPE;

// A null parent or an unknown path gives null, so the helpers built on this one accept layouts
// that lack a child.
Engine::GameObject* ChildAt(const Engine::GameObject* aParent, const std::string& aPath)
{
    Engine::Transform* found = aParent ? aParent->GetTransform()->Find(aPath) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

// Null both when the child is absent and when it lacks a T; callers can't tell the two apart and
// treat either as an optional widget.
template <typename T>
T* ComponentAt(const Engine::GameObject* aParent, const std::string& aPath)
{
    Engine::GameObject* object = ChildAt(aParent, aPath);
    return object ? object->GetComponent<T>() : nullptr;
}

void SetTextAt(const Engine::GameObject* aParent, const std::string& aPath, const std::string& aText)
{
    if (auto* text = ComponentAt<UI::Text>(aParent, aPath)) {
        text->SetText(aText);
    }
}

// Returns a pointer so that a missing text differs from an empty one: SetUIData leaves a label
// alone for the first and blanks it for the second. The pointer refers into aData and must not
// outlive it.
const std::string* Value(const std::unordered_map<std::string, WidgetData>& aData, const std::string& aEntry,
                         const std::string& aKey)
{
    const auto entry = aData.find(aEntry);
    if (entry == aData.end()) {
        return nullptr;
    }
    const auto value = entry->second.find(aKey);
    return value == entry->second.end() ? nullptr : &value->second;
}

// Top-anchored, full-width row geometry of the list.
void PlaceInList(Engine::GameObject* aObject, float aY, float aHeight)
{
    auto* rect = aObject->GetComponent<UI::RectTransform>();
    if (!rect) {
        return;
    }
    // Pivot and both vertical anchors sit on the top edge, so aY is the distance from the list's
    // top, negative going down. The horizontal anchors span 0 to 1, and with a zero size delta the
    // row is exactly as wide as the list.
    rect->SetPivot(glm::vec2(0.5f, 1.0f));
    rect->SetAnchorMin(glm::vec2(0.0f, 1.0f));
    rect->SetAnchorMax(glm::vec2(1.0f, 1.0f));
    rect->SetSizeDelta(glm::vec2(0.0f));
    rect->SetAnchoredPosition(glm::vec2(0.0f, aY));
    aObject->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    // Must follow SetSizeDelta above, which would otherwise reset the height to zero.
    rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, aHeight);
}

float HeightOf(const Engine::GameObject* aObject)
{
    const auto* rect = aObject ? aObject->GetComponent<UI::RectTransform>() : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

void ApplyThemers(Engine::GameObject* aObject)
{
    if (!aObject) {
        return;
    }
    for (auto* themer : aObject->GetComponentsInChildren<SpriteThemer>(true)) {
        themer->ApplyTheme();
    }
}

// Null before the facade exists or when the settings proxy isn't registered; AdvanceNextTutorial
// then does nothing.
ConfiguratorSettingsAccess* Settings()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->RetrieveProxy<ConfiguratorSettingsAccess>(ConfiguratorSettingsAccess::PROXY_NAME) : nullptr;
}

} // namespace

// Instantiate copies the panel through this table. A new template field needs an entry here, or a
// place in CopyState, to reach the copy.
void PriceListMenuBehavior::DescribeProperties(Engine::PropertyTable<PriceListMenuBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("ItemTemplate", &PriceListMenuBehavior::ItemTemplate)
        .Reference("SubItemTemplate", &PriceListMenuBehavior::SubItemTemplate)
        .Reference("DisclaimerTemplate", &PriceListMenuBehavior::DisclaimerTemplate)
        .Reference("ItemList", &PriceListMenuBehavior::ItemList)
        .Reference("TutorialItems", &PriceListMenuBehavior::TutorialItems);
}

// Looks every widget up by its path below the panel, so renaming a child in the layout leaves the
// matching reference empty. The other methods check these references before use, and a panel with
// fewer widgets still works.
void PriceListMenuBehavior::OnAwake()
{
    Engine::GameObject* self = GetGameObject();
    // The listeners capture this reference instead of the bare pointer and check it on each call,
    // so a click that arrives when the panel is no longer there is dropped.
    const Engine::Ref<PriceListMenuBehavior> owner(this);
    auto raiseClick = [owner](const std::string& aId) {
        if (PriceListMenuBehavior* panel = owner.Get()) {
            panel->OnButtonClick(aId);
        }
    };
    _closeButtonCmp = Engine::Ref<SmallIconButtonBehavior>(ComponentAt<SmallIconButtonBehavior>(self, "CloseButton"));
    if (SmallIconButtonBehavior* close = _closeButtonCmp.Get()) {
        close->OnClick.AddListener(raiseClick);
    }
    _titleLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "Title"));
    _bikeLogo = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(self, "BikeInfo/BikeLogo"));
    _bikeColorLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "BikeInfo/BikeColor"));
    _partCountLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "ConfigInfo/PartCount"));
    _accessoriesLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "ConfigInfo/PartCount/AccessoryLabel"));
    _priceLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "ConfigInfo/PriceLabel"));
    _bikePriceToggleButton = Engine::Ref<ToggleButtonBehavior>(
        ComponentAt<ToggleButtonBehavior>(self, "ToggleButtons/BikePriceToggleButton"));
    _absToggleButton =
        Engine::Ref<ToggleButtonBehavior>(ComponentAt<ToggleButtonBehavior>(self, "ToggleButtons/AbsToggleButton"));
    // Both switches share one handler. It needs no hint which of them moved, because UpdatePrice
    // reads the state of both.
    for (ToggleButtonBehavior* toggle : {_bikePriceToggleButton.Get(), _absToggleButton.Get()}) {
        if (toggle) {
            toggle->OnToggled.AddListener([owner](std::uint32_t aState) {
                if (PriceListMenuBehavior* panel = owner.Get()) {
                    panel->OnToggledButtonChanged(aState);
                }
            });
        }
    }
    _bikePriceToggleLabel =
        Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "ToggleButtons/BikePriceToggleButton/Label"));
    _absToggleLabel = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(self, "ToggleButtons/AbsToggleButton/Label"));
    _topSeparator = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(self, "ToggleButtons/TopSeparator"));
    _bottomSeparator = Engine::Ref<UI::Image>(ComponentAt<UI::Image>(self, "ToggleButtons/BottomSeparator"));

    _tutorials.clear();
    // The bubbles come as a pair: with fewer than two template entries _tutorials stays empty, and
    // SetShowTutorial and AdvanceNextTutorial then find no valid index. Entries beyond the second
    // are ignored.
    if (TutorialItems.size() >= 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            Engine::GameObject* bubble = TutorialItems[i].Get();
            _tutorials.emplace_back(bubble, true);
            // The button that belongs to a bubble is its sibling, so it is searched from the
            // bubble's parent and not from the bubble.
            Engine::Transform* parent = bubble ? bubble->GetTransform()->GetParent() : nullptr;
            auto* button =
                parent ? ComponentAt<BigIconButtonBehavior>(parent->GetGameObject(), "InputButton") : nullptr;
            (i == 0 ? _tutorialButton_0 : _tutorialButton_1) = Engine::Ref<BigIconButtonBehavior>(button);
            if (button) {
                button->OnClick.AddListener(raiseClick);
            }
        }
    }
}

// The common exit for the close button and both tutorial buttons; the owner tells them apart by
// the id.
void PriceListMenuBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Applies only the entries that are present, so a partial map updates some texts and keeps the
// rest.
void PriceListMenuBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    if (const auto close = aData.find("closeButton"); close != aData.end() && _closeButtonCmp) {
        _closeButtonCmp->SetData(close->second);
    }
    const std::pair<const char*, UI::Text*> labels[] = {{"title", _titleLabel.Get()},
                                                        {"accessoriesAdded", _accessoriesLabel.Get()},
                                                        {"bikePriceToggle", _bikePriceToggleLabel.Get()},
                                                        {"absToggle", _absToggleLabel.Get()}};
    for (const auto& [key, label] : labels) {
        if (const std::string* text = Value(aData, key, "label"); text && label) {
            label->SetText(*text);
        }
    }
    // Both switches get the same pair of side labels from the single "toggleButton" entry.
    for (ToggleButtonBehavior* toggle : {_bikePriceToggleButton.Get(), _absToggleButton.Get()}) {
        if (!toggle) {
            continue;
        }
        if (const std::string* left = Value(aData, "toggleButton", "left_label")) {
            toggle->SetLeftSideString(*left);
        }
        if (const std::string* right = Value(aData, "toggleButton", "right_label")) {
            toggle->SetRightSideString(*right);
        }
    }
    // Only stored here. FillItemData copies it into each row as it is made, so rows already in the
    // list keep the earlier text until the next Refresh.
    if (const std::string* excluded = Value(aData, "partExcluedDescription", "label")) {
        _partExcludedString = *excluded;
    }
    // The keys are the bubble indices as text, "0" and "1".
    for (std::size_t i = 0; i < _tutorials.size(); ++i) {
        if (const std::string* text = Value(aData, "tutorials", std::to_string(i))) {
            _tutorials[i].SetLabel(*text);
        }
    }
    const std::pair<const char*, BigIconButtonBehavior*> buttons[] = {{"tutorialButton_0", _tutorialButton_0.Get()},
                                                                      {"tutorialButton_1", _tutorialButton_1.Get()}};
    for (const auto& [key, button] : buttons) {
        if (const auto entry = aData.find(key); entry != aData.end() && button) {
            button->SetData(entry->second);
        }
    }
}

// Each object is switched off before Destroy, so it can't show beside the new rows even if its
// removal takes effect later. Clearing _partItems also makes the range checks in the row handlers
// reject a late event with an old index.
void PriceListMenuBehavior::ClearRows()
{
    if (Engine::GameObject* disclaimer = _disclaimer.Get()) {
        disclaimer->SetActive(false);
        Engine::Destroy(disclaimer);
    }
    _disclaimer = {};
    for (PART_ITEM& item : _partItems) {
        if (Engine::GameObject* row = item.gameObject.Get()) {
            row->SetActive(false);
            Engine::Destroy(row);
        }
    }
    _partItems.clear();
}

// Rebuilds the whole panel for aConfig and keeps a shared hold on it for later price updates. The
// configuration isn't only read: a bundle that fails validation is removed from it. Row switches
// are not carried over, since every row is cloned anew from its template. A null aConfig leaves an
// empty list and a count of "0".
void PriceListMenuBehavior::Refresh(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    _config = aConfig;
    ModelConfigVO* config = _config.get();
    const ModelVO* model = config ? config->ModelData.get() : nullptr;
    if (UI::Image* logo = _bikeLogo.Get(); logo && config) {
        logo->SetSprite(SpriteLoaderUtility::LoadSegmentSprite(config->GetBikeLogoPath(), _segmentId));
    }
    if (UI::Text* colorLabel = _bikeColorLabel.Get()) {
        // Stays empty when the model, the colour key or the matching colour is missing, which
        // clears the name left by the previous bike.
        std::string name;
        if (config && model && config->ModelColor) {
            if (const auto color = model->GetModelColorOfKey(*config->ModelColor)) {
                name = UnicodeText::ToUpper(color->Name);
            }
        }
        colorLabel->SetText(name);
        if (auto* themer = colorLabel->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
    }
    if (UI::Text* count = _partCountLabel.Get()) {
        count->SetText(config ? std::to_string(config->GetAccessoryCount()) : "0");
    }
    // Not UpdatePrice: _partItems still holds the previous rows at this point, and their switches
    // would be taken into the new total.
    ShowFreshTotal();
    if (ToggleButtonBehavior* abs = _absToggleButton.Get()) {
        const bool shown = model && model->HasAbsOption();
        abs->GetGameObject()->SetActive(shown);
        if (shown) {
            // The OFF side of this switch stands for ABS. UpdatePrice reads it back by the same
            // rule, so the two must change together.
            abs->SetState(config->IsABSModel ? ToggleButtonBehavior::TOGGLE_STATE_OFF
                                             : ToggleButtonBehavior::TOGGLE_STATE_ON);
        }
    }
    // Comes before the early return below, so a panel without templates or configuration shows no
    // leftover rows.
    ClearRows();
    Engine::GameObject* list = ItemList.Get();
    if (!ItemTemplate || !SubItemTemplate || !list || !config) {
        return;
    }
    // One height serves both row templates. Rows made from SubItemTemplate are sized to it as
    // well, which lets an index alone determine a row's position.
    const float h = HeightOf(ItemTemplate.Get());
    // Index of the next row. It has to equal _partItems.size() at each push, because the row's
    // listeners capture it and look their item up with it. With a bundle of A and B and a further
    // part C, the rows are 0 bundle, 1 A, 2 B, 3 C.
    int k = 0;
    AppLogger::Log("PriceListMenuBehavior::Refresh -> _config.Bundle : " +
                   (config->Bundle ? config->Bundle->ToString() : std::string()));
    const bool bundleValid = config->ValidateBundle(config->Bundle);
    AppLogger::Log(std::string("PriceListMenuBehavior::Refresh -> _config.ValidateBundle : ") +
                   (bundleValid ? "True" : "False"));
    // IDs of the parts listed under the bundle, so that the loop over config->Parts doesn't list
    // them a second time. The match is by ID, since the two lists may hold different objects for
    // one part.
    std::vector<std::string> bundlePartIds;
    if (bundleValid) {
        _partItems.push_back(FillItemData(MakeRow(ItemTemplate.Get(), k, h), config->Bundle->GetBundlePart(), k, true));
        k = 1;
        for (const auto& part : config->Bundle->Parts) {
            if (!part || part->DefaultPart || part->PartType == kBundleType) {
                continue;
            }
            Engine::GameObject* row = MakeRow(SubItemTemplate.Get(), k, h);
            _partItems.push_back(FillItemData(row, part, k, false));
            // The bundle's row carries the price of all its parts.
            SetTextAt(row, "PartDescription/PriceLabel", "");
            ++k;
            bundlePartIds.push_back(part->ID);
        }
    } else {
        const auto entry = std::find_if(config->Parts.begin(), config->Parts.end(),
                                        [](const auto& aPart) { return aPart && aPart->PartType == kBundleType; });
        // Taken before the entry is erased and Bundle is reset, as both tests would fail
        // afterwards. A configuration that never had a bundle gives false and isn't marked as
        // changed.
        const bool dropped = entry != config->Parts.end() || config->Bundle;
        if (entry != config->Parts.end()) {
            config->Parts.erase(entry);
        }
        config->Bundle = nullptr;
        // The configuration lost its bundle: back must ask and a save must upload it.
        if (dropped) {
            config->IsChanged = true;
            config->IsSaved = false;
            // The total shown above still held the bundle's price.
            ShowFreshTotal();
        }
    }
    // Default parts get no row, here as in the bundle, and neither does a bundle entry. Skipped
    // parts don't advance k, so the list has no gaps.
    for (const auto& part : config->Parts) {
        if (!part || part->DefaultPart || part->PartType == kBundleType) {
            continue;
        }
        if (config->Bundle && std::find(bundlePartIds.begin(), bundlePartIds.end(), part->ID) != bundlePartIds.end()) {
            continue;
        }
        _partItems.push_back(FillItemData(MakeRow(ItemTemplate.Get(), k, h), part, k, false));
        ++k;
    }
    // Remains 0 without a disclaimer template or a text in it, and the list is then exactly as
    // tall as its rows.
    float d = 0.0f;
    if (Engine::GameObject* disclaimerTemplate = DisclaimerTemplate.Get()) {
        Engine::GameObject* disclaimer = Engine::Instantiate(disclaimerTemplate, list->GetTransform());
        disclaimer->SetActive(true);
        _disclaimer = Engine::Ref<Engine::GameObject>(disclaimer);
        if (auto* text = disclaimer->GetComponentInChildren<UI::Text>(true)) {
            text->SetText(model && model->PriceDetails ? model->PriceDetails->Description : std::string());
            d = HeightOf(disclaimer);
            // Sits directly below the last row: with three rows of 80 it starts at -240. An empty
            // list puts it at the top.
            PlaceInList(disclaimer, k == 0 ? 0.0f : -h * static_cast<float>(k), d);
        }
    }
    if (auto* rect = list->GetComponent<UI::RectTransform>()) {
        // The content height covers rows and disclaimer: three rows of 80 and a disclaimer of 40
        // give 280.
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, d + h * static_cast<float>(k));
    }
}

// Clones the template into the list and stacks it by index: with a height of 80, row 2 lies at
// -160. Needs a valid ItemList, which Refresh has checked. The clone is switched on explicitly, so
// the template itself may be inactive.
Engine::GameObject* PriceListMenuBehavior::MakeRow(Engine::GameObject* aTemplate, int aIndex, float aHeight)
{
    Engine::GameObject* row = Engine::Instantiate(aTemplate, ItemList->GetTransform());
    row->SetName("Item_" + std::to_string(aIndex));
    row->SetActive(true);
    PlaceInList(row, -aHeight * static_cast<float>(aIndex), aHeight);
    return row;
}

// Writes the part's data into a new row, connects its controls and returns the record that the
// handlers use later. aIndex must be the position at which the caller appends that record to
// _partItems. Children the template lacks are skipped and leave empty references in the record.
PriceListMenuBehavior::PART_ITEM PriceListMenuBehavior::FillItemData(Engine::GameObject* aRow,
                                                                     const std::shared_ptr<PartVO>& aPart, int aIndex,
                                                                     bool aIsBundlePart)
{
    SetTextAt(aRow, "PartExcludedDescription", _partExcludedString);
    SetTextAt(aRow, "PartDescription/NameLabel", aPart->Name);
    // A part with a single colour counts as uncoloured and is shown by its plain ID. From two
    // colours on, the selected one supplies the number, as variation code, space and colour name,
    // and also the name of the picture.
    const bool colored = aPart->Colors.size() > 1;
    const PartColorDetailsVO* color =
        colored ? aPart->Colors[static_cast<std::size_t>(aPart->GetSelectedColorIndex())].get() : nullptr;
    SetTextAt(aRow, "PartDescription/PartNumberLabel",
              color ? color->VariationPartCode + " " + color->Name : aPart->ID);
    SetTextAt(aRow, "PartDescription/PriceLabel", aPart->GetPriceString());
    auto* image = ComponentAt<UI::Image>(aRow, "PartMaskedImage/PartImage");
    if (image) {
        // The bundle has its own row but shows no part picture: zero alpha hides the image and
        // leaves the layout as it is.
        if (aPart->PartType == kBundleType) {
            image->SetColor(Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
        }
        const std::string name = color ? color->VariationPartCode : aPart->ID;
        // Part pictures are requested with Segments::NONE, unlike the bike logo, which is loaded
        // for the panel's segment.
        auto sprite = SpriteLoaderUtility::LoadSegmentSprite(name, Segments::NONE);
        if (!sprite) {
            AppLogger::Log("2D image for part not found: {0} : {1}", name, "no such image");
        }
        image->SetSprite(sprite);
    }
    // The listeners go on a freshly cloned row, so each is added once per row and a Refresh can't
    // pile them up.
    const Engine::Ref<PriceListMenuBehavior> owner(this);
    if (auto* input = ComponentAt<UI::Button>(aRow, "ItemInputButton")) {
        input->GetOnClick().AddListener([owner, aIndex] {
            if (PriceListMenuBehavior* panel = owner.Get()) {
                panel->OnItemClicked(aIndex);
            }
        });
    }
    auto* onOff = ComponentAt<UI::Toggle>(aRow, "ButtonContainer/OnOffButton");
    if (onOff) {
        onOff->GetOnValueChanged().AddListener([owner, aIndex](bool) {
            if (PriceListMenuBehavior* panel = owner.Get()) {
                panel->OnOffToggled(aIndex);
            }
        });
        ApplyThemers(ChildAt(onOff->GetGameObject(), "Background"));
    }
    if (Engine::GameObject* deleteButton = ChildAt(aRow, "ButtonContainer/DeleteButton")) {
        if (auto* button = deleteButton->GetComponent<UI::Button>()) {
            button->GetOnClick().AddListener([owner, aIndex] {
                if (PriceListMenuBehavior* panel = owner.Get()) {
                    panel->OnDeleteClicked(aIndex);
                }
            });
        }
        if (auto* themer = deleteButton->GetComponent<ButtonThemer>()) {
            themer->ApplyTheme();
        }
    }
    PART_ITEM item;
    item.gameObject = Engine::Ref<Engine::GameObject>(aRow);
    item.partVO = aPart;
    item.partImg = Engine::Ref<UI::Image>(image);
    item.onOffButton = Engine::Ref<UI::Toggle>(onOff);
    item.description = Engine::Ref<Engine::GameObject>(ChildAt(aRow, "PartDescription"));
    item.partExcludedDescription = Engine::Ref<Engine::GameObject>(ChildAt(aRow, "PartExcludedDescription"));
    item.isBundlePart = aIsBundlePart;
    return item;
}

void PriceListMenuBehavior::Open(bool aOpen)
{
    if (SmallIconButtonBehavior* close = _closeButtonCmp.Get()) {
        close->GetGameObject()->SetActive(aOpen);
    }
}

// Rows and the bike colour label aren't covered here; they are themed while Refresh fills them.
// After a theme change the owner needs both calls.
void PriceListMenuBehavior::ApplyTheme()
{
    if (SmallIconButtonBehavior* close = _closeButtonCmp.Get()) {
        close->ApplyTheme();
    }
    if (auto* themer = _accessoriesLabel ? _accessoriesLabel->GetGameObject()->GetComponent<LabelThemer>() : nullptr) {
        themer->ApplyTheme();
    }
    std::vector<Engine::GameObject*> themed;
    for (ToggleButtonBehavior* toggle : {_bikePriceToggleButton.Get(), _absToggleButton.Get()}) {
        if (toggle) {
            // Start as null because GetThemeableElements reports through them; null entries may
            // enter the list and are skipped in the loop at the end.
            Engine::GameObject* frame = nullptr;
            Engine::GameObject* cursor = nullptr;
            toggle->GetThemeableElements(frame, cursor);
            themed.push_back(frame);
            themed.push_back(cursor);
        }
    }
    for (UI::Image* separator : {_topSeparator.Get(), _bottomSeparator.Get()}) {
        themed.push_back(separator ? separator->GetGameObject() : nullptr);
    }
    for (Engine::GameObject* object : themed) {
        if (auto* themer = object ? object->GetComponent<SpriteThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
}

// The total is updated before the callback, so a listener already sees the new price and ABS
// choice.
void PriceListMenuBehavior::OnToggledButtonChanged(std::uint32_t)
{
    UpdatePrice();
    if (OnSelectionChanged) {
        OnSelectionChanged("toggle");
    }
}

// Brings a row in line with its switch: on shows the description and a full picture, off shows the
// excluded text and a picture at half alpha. The part stays in the configuration; only the
// displayed total changes.
void PriceListMenuBehavior::OnOffToggled(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_partItems.size())) {
        return;
    }
    PART_ITEM& item = _partItems[static_cast<std::size_t>(aIndex)];
    UI::Toggle* onOff = item.onOffButton.Get();
    if (!onOff) {
        return;
    }
    const bool on = onOff->IsOn();
    if (Engine::GameObject* description = item.description.Get()) {
        description->SetActive(on);
    }
    if (Engine::GameObject* excluded = item.partExcludedDescription.Get()) {
        excluded->SetActive(!on);
    }
    if (UI::Image* image = item.partImg.Get()) {
        Render::Color color = image->GetColor();
        color.a = on ? 1.0f : 0.5f;
        image->SetColor(color);
    }
    UpdatePrice();
    // Comes last because an owner may answer with Refresh, which clears _partItems and so ends the
    // life of item.
    if (OnSelectionChanged) {
        OnSelectionChanged("toggle");
    }
}

void PriceListMenuBehavior::OnItemClicked(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_partItems.size()) || !OnPartItemClicked) {
        return;
    }
    OnPartItemClicked(_partItems[static_cast<std::size_t>(aIndex)].partVO);
}

// Only passes the wish on. The row stays until the owner has changed the configuration and calls
// Refresh.
void PriceListMenuBehavior::OnDeleteClicked(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_partItems.size()) || !_config || !OnDeleteItem) {
        return;
    }
    OnDeleteItem(_partItems[static_cast<std::size_t>(aIndex)].partVO);
}

// Ignores the row switches, unlike UpdatePrice, and never writes to the configuration. That fits
// Refresh, whose rows are not built yet or are about to be replaced. Without a price label, price
// switch or configuration the text stays as it is.
void PriceListMenuBehavior::ShowFreshTotal()
{
    UI::Text* price = _priceLabel.Get();
    if (price && _bikePriceToggleButton && _config) {
        price->SetText(_config->GetPrice(_bikePriceToggleButton->GetState() == ToggleButtonBehavior::TOGGLE_STATE_OFF));
    }
}

// Recomputes the total from both switches and the row switches. It needs both toggle widgets and a
// configuration, and otherwise leaves price and ABS choice untouched.
void PriceListMenuBehavior::UpdatePrice()
{
    if (!_bikePriceToggleButton || !_absToggleButton || !_config) {
        return;
    }
    const bool abs = _absToggleButton->GetState() == ToggleButtonBehavior::TOGGLE_STATE_OFF;
    // A new ABS choice is a change of the configuration like any other.
    if (_config->IsABSModel != abs) {
        _config->IsABSModel = abs;
        _config->IsChanged = true;
        _config->IsSaved = false;
    }
    std::vector<std::shared_ptr<PartVO>> excluded;
    for (const PART_ITEM& item : _partItems) {
        const UI::Toggle* onOff = item.onOffButton.Get();
        // A bundle's head row is put on this list whatever its switch says, so the list can hold
        // more than the rows switched off. Rows without a switch count as on.
        if ((onOff && !onOff->IsOn()) || item.isBundlePart) {
            excluded.push_back(item.partVO);
        }
    }
    if (UI::Text* price = _priceLabel.Get()) {
        price->SetText(
            _config->GetPrice(_bikePriceToggleButton->GetState() == ToggleButtonBehavior::TOGGLE_STATE_OFF, excluded));
    }
}

// An index outside the list is ignored, which covers both the initial -1 of _currentTutorial and a
// panel without bubbles.
void PriceListMenuBehavior::SetShowTutorial(int aIndex, bool aShow)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_tutorials.size())) {
        _tutorials[static_cast<std::size_t>(aIndex)].Show(aShow);
    }
}

// Hides the bubble but keeps the index, so GetCurrentTutorial still names the last one shown.
void PriceListMenuBehavior::CloseCurrentTutorial()
{
    SetShowTutorial(_currentTutorial, false);
}

// Shows at most one bubble per call, the wheel's before the price list's. A blocked wheel bubble
// doesn't hold up the other: in list mode with the button group closed, an unseen price list
// bubble comes first and the wheel's remains for a later call. An earlier bubble isn't hidden
// here, and CloseCurrentTutorial afterwards reaches only the new one.
void PriceListMenuBehavior::AdvanceNextTutorial(bool aListMode, bool aButtonGroupOpen)
{
    ConfiguratorSettingsAccess* settings = Settings();
    if (!settings) {
        return;
    }
    int index = -1;
    const char* name = nullptr;
    if (!settings->WasTutorialShown(TUTORIAL_WHEEL) && !aListMode) {
        index = 0;
        name = TUTORIAL_WHEEL;
    } else if (!settings->WasTutorialShown(TUTORIAL_PRICE_LIST) && !aButtonGroupOpen) {
        index = 1;
        name = TUTORIAL_PRICE_LIST;
    } else {
        return;
    }
    // A tutorial the panel lacks is neither shown nor marked.
    if (index >= static_cast<int>(_tutorials.size()) || !_tutorials[static_cast<std::size_t>(index)].GetPopup()) {
        return;
    }
    SetShowTutorial(index, true);
    _currentTutorial = index;
    // Marked and saved as soon as the bubble appears, not when it is closed, so leaving the app
    // while it is open doesn't bring it back.
    settings->SetTutorialShown(name, true);
    settings->SaveSettings();
}

// The bubble paths start at the panel's parent, not at the panel, hence the step up before the
// lookup.
void PriceListMenuBehavior::SetTutorialsSegmentSpecificUI(const Render::Color& aColor)
{
    Engine::Transform* parent = GetTransform()->GetParent();
    TutorialItem::ReloadSegmentSpecificUI(parent ? parent->GetGameObject() : nullptr,
                                          {{"Tutorial_0/TutorialPanel", aColor},
                                           {"Tutorial_0/TutorialPanel/ArrowDown", aColor},
                                           {"Tutorial_1/TutorialPanel", aColor},
                                           {"Tutorial_1/TutorialPanel/ArrowDown", aColor}});
}
