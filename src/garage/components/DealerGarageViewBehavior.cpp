/*
 * Shows the dealer's and the customers' configurations as two tabbed lists that can be sorted and
 * marked as favourites. PopulateConfigLists takes over the row data and builds one object per row,
 * and from then on sorting reorders the data and moves the existing objects to match. The sort
 * index and direction are shared by both lists, but just the active list is sorted at a time.
 * Favourite changes are held in the rows as a difference between IsFavourite and OldIsFavorite
 * until UpdateFavouriteConfigs accepts them. SetUIData should come before PopulateConfigLists,
 * since the dealer rows use the accessory label it stores.
 */
#include "src/garage/components/DealerGarageViewBehavior.h"

#include "src/garage/components/GarageViewParts.h"
#include "src/services/ConfigDateText.h"
#include "src/garage/components/ConfigListRows.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/CultureCompare.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

using ConfigListItem = DealerGarageViewBehavior::ConfigListItem;

// Turns an unset reference into a null object, so call sites can pass optional parts along without
// a test of their own.
Engine::GameObject* ObjectOf(const Engine::Component* aComponent)
{
    return aComponent ? aComponent->GetGameObject() : nullptr;
}

// A button without an entry under aKey keeps its present content and theme. The theme is applied
// after the data, so it acts on the new content.
void SetButton(BigIconButtonBehavior* aButton, const GarageUIData& aData, const char* aKey)
{
    const WidgetData* entry = aData.Find(aKey);
    if (aButton && entry) {
        aButton->SetData(*entry);
        aButton->ApplyTheme();
    }
}

// Descending order swaps the operands instead of changing the result's sign, so equal texts still
// compare as 0. A direction of 0 counts as descending.
int TextOrder(const CultureCompare& aCollation, const std::string& aLeft, const std::string& aRight, int aDirection)
{
    return aDirection > 0 ? aCollation.Compare(aLeft, aRight) : aCollation.Compare(aRight, aLeft);
}

} // namespace

void DealerGarageViewBehavior::DescribeProperties(Engine::PropertyTable<DealerGarageViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("AddNewBikeButton", &DealerGarageViewBehavior::AddNewBikeButton)
        .Reference("UpdateFavouritesButton", &DealerGarageViewBehavior::UpdateFavouritesButton)
        .Reference("Title", &DealerGarageViewBehavior::Title)
        .Reference("TopListLine", &DealerGarageViewBehavior::TopListLine)
        .Reference("BottomListLine", &DealerGarageViewBehavior::BottomListLine)
        .Reference("DealerConfigsButton", &DealerGarageViewBehavior::DealerConfigsButton)
        .Reference("CustomersConfigsButton", &DealerGarageViewBehavior::CustomersConfigsButton)
        .Reference("DealerConfigsSelection", &DealerGarageViewBehavior::DealerConfigsSelection)
        .Reference("CustomersConfigsSelection", &DealerGarageViewBehavior::CustomersConfigsSelection)
        .Reference("FavouritesCount", &DealerGarageViewBehavior::FavouritesCount)
        .Reference("FavouritesLabel", &DealerGarageViewBehavior::FavouritesLabel)
        .Reference("FavouritesIcon", &DealerGarageViewBehavior::FavouritesIcon)
        .Reference("OrderByList", &DealerGarageViewBehavior::OrderByList)
        .Reference("DealerConfigList", &DealerGarageViewBehavior::DealerConfigList)
        .Reference("DealerConfigItemTemplate", &DealerGarageViewBehavior::DealerConfigItemTemplate)
        .Reference("CustomersConfigList", &DealerGarageViewBehavior::CustomersConfigList)
        .Reference("CustomersConfigItemTemplate", &DealerGarageViewBehavior::CustomersConfigItemTemplate)
        .Field("MaxGarageConfigs", &DealerGarageViewBehavior::MaxGarageConfigs);
}

void DealerGarageViewBehavior::OnStart()
{
    for (BigIconButtonBehavior* button : {AddNewBikeButton.Get(), UpdateFavouritesButton.Get(),
                                          DealerConfigsButton.Get(), CustomersConfigsButton.Get()}) {
        if (button) {
            // The four buttons share one handler and are told apart by the id they send. The
            // listener holds a bare this pointer, so the view must outlive any click it can still
            // receive.
            button->OnClick.AddListener([this](const std::string& aId) { OnButtonClick(aId); });
        }
    }
    if (DropDownListBehavior* list = OrderByList.Get()) {
        list->OnSelectionChanged.AddListener([this](int aIndex) { OnOrderByItemSelected(aIndex); });
    }
}

void DealerGarageViewBehavior::OnUpdate()
{
    // The flag turns a request into a single ResizeTabs call on the next update, so the text
    // widths are measured then and not at the time of the request.
    if (NeedsListItemsResize) {
        NeedsListItemsResize = false;
        ResizeTabs();
    }
}

// Fits each tab button and its selection marker to the width of the button's text. The dealer tab
// is measured first because its width also enters the position of the customers' marker.
void DealerGarageViewBehavior::ResizeTabs()
{
    float dealerTextWidth = 0.0f;
    BigIconButtonBehavior* dealer = DealerConfigsButton.Get();
    UI::Text* dealerText = dealer ? dealer->GetButtonText() : nullptr;
    Engine::GameObject* dealerMarker = ObjectOf(DealerConfigsSelection.Get());
    if (dealer && dealerText && dealerMarker) {
        dealerTextWidth = WidgetUtility::GetWidth(dealerText->GetGameObject());
        WidgetUtility::SetWidth(dealer->GetGameObject(), dealerTextWidth);
        WidgetUtility::SetWidth(dealerMarker, dealerTextWidth);
    }
    BigIconButtonBehavior* customers = CustomersConfigsButton.Get();
    UI::Text* customersText = customers ? customers->GetButtonText() : nullptr;
    if (!customers || !customersText) {
        return;
    }
    WidgetUtility::SetWidth(customers->GetGameObject(), WidgetUtility::GetWidth(customersText->GetGameObject()));
    Engine::GameObject* customersMarker = ObjectOf(CustomersConfigsSelection.Get());
    if (UI::RectTransform* marker = WidgetUtility::RectOf(customersMarker)) {
        WidgetUtility::SetWidth(customersMarker, WidgetUtility::GetWidth(customers->GetGameObject()));
        const UI::RectTransform* button = WidgetUtility::RectOf(customers->GetGameObject());
        const float x = button ? button->GetAnchoredPosition().x : 0.0f;
        // With a dealer text 120 wide and the customers' button at x 30, the marker goes to x 150.
        // If the dealer tab is incomplete its width stays 0 and the marker takes the button's own
        // x.
        marker->SetAnchoredPosition({dealerTextWidth + x, 0.0f});
    }
}

void DealerGarageViewBehavior::SetUIData(const GarageUIData& aData)
{
    if (UI::Text* title = Title.Get()) {
        title->SetText(aData.Label("title"));
    }
    // Kept for BuildList, which writes it into the dealer rows. Rows already built keep the text
    // they were given until the lists are populated again.
    _accesoryLabel = aData.Label("accessoryLabel");
    if (UI::Text* label = FavouritesLabel.Get()) {
        label->SetText(aData.Label("favouritesLabel"));
    }
    SetButton(DealerConfigsButton.Get(), aData, "dealerConfigsButton");
    SetButton(CustomersConfigsButton.Get(), aData, "customersConfigsButton");
    SetButton(AddNewBikeButton.Get(), aData, "addNewBikeButton");
    SetButton(UpdateFavouritesButton.Get(), aData, "updateFavouritesButton");
    // Hidden at first; CheckShowUpdateFavouritesButton brings it up once a favourite differs from
    // its accepted value.
    WidgetUtility::SetActive(ObjectOf(UpdateFavouritesButton.Get()), false);
    GarageViewParts::ApplyLabelTheme(ObjectOf(FavouritesCount.Get()));
    GarageViewParts::ApplyLabelTheme(ObjectOf(FavouritesLabel.Get()));
    for (const UI::Image* image : {FavouritesIcon.Get(), TopListLine.Get(), BottomListLine.Get(),
                                   DealerConfigsSelection.Get(), CustomersConfigsSelection.Get()}) {
        GarageViewParts::ApplySpriteTheme(ObjectOf(image));
    }
    if (const DropDownListBehavior* list = OrderByList.Get()) {
        Engine::GameObject* parts[6] = {};
        // The six pointers are filled in by the list and start as null, so a part it leaves unset
        // is not a stray address.
        list->GetThemeableElements(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
        for (Engine::GameObject* part : parts) {
            GarageViewParts::ApplySpriteTheme(part);
        }
    }
}

void DealerGarageViewBehavior::PopulateOrderByList(const std::string& aPlaceholder,
                                                   const std::vector<std::string>& aTexts)
{
    if (DropDownListBehavior* list = OrderByList.Get()) {
        list->SetPlaceholderText(aPlaceholder);
        list->Populate(aTexts);
    }
}

// Takes both lists over by value and replaces the old rows. The new rows appear in the order
// given; sorting waits for the next SetActiveList or ordering call.
void DealerGarageViewBehavior::PopulateConfigLists(ConfigList aDealerRows, ConfigList aCustomerRows)
{
    _dealerConfigs = std::move(aDealerRows);
    _customerConfigs = std::move(aCustomerRows);
    SetFavoritesCount(MaxGarageConfigs);
    BuildList(_dealerConfigs, DealerConfigList.Get(), DealerConfigItemTemplate.Get(), false);
    BuildList(_customerConfigs, CustomersConfigList.Get(), CustomersConfigItemTemplate.Get(), true);
}

// Links each data row to its new object through ListItem, which later sorting and favourite
// changes rely on. Without a container or a template nothing is built and the links stay as they
// came in.
void DealerGarageViewBehavior::BuildList(ConfigList& aRows, Engine::GameObject* aContainer,
                                         Engine::GameObject* aTemplate, bool aCustomers)
{
    if (!aContainer || !aTemplate) {
        return;
    }
    ConfigListRows::Clear(aContainer, aTemplate);
    for (std::size_t i = 0; i < aRows.size(); ++i) {
        ConfigListItem& row = aRows[i];
        Engine::GameObject* object = ConfigListRows::Place(aContainer, aTemplate, static_cast<int>(i));
        row.ListItem = Engine::Ref<Engine::GameObject>(object);
        // A row that could not be copied keeps an empty ListItem, yet still uses up its place and
        // counts towards the container's height.
        if (!object) {
            continue;
        }
        if (aCustomers) {
            GarageViewParts::SetChildText(object, "CustomerName", row.CustomerName);
            GarageViewParts::SetChildText(object, "ConfigName", row.ConfigName);
            GarageViewParts::SetChildText(object, "ConfigDate", row.Date);
            GarageViewParts::SetChildText(object, "ModelName", row.ModelName);
            GarageViewParts::SetChildText(object, "Price", row.Price);
        } else {
            GarageViewParts::SetChildText(object, "ModelName", row.ModelName);
            GarageViewParts::SetChildText(object, "ConfigDate", row.Date);
            GarageViewParts::SetChildText(object, "AccessoryCount",
                                          std::to_string(row.AccesssoryCount) + " " + _accesoryLabel);
        }
        GarageViewParts::ApplySpriteTheme(WidgetUtility::FindChild(object, "ActiveFavouriteIcon"));
        GarageViewParts::ApplySpriteTheme(WidgetUtility::FindChild(object, "InactiveFavouriteIcon"));
        SetItemFavourite(row);
        // The listeners capture the configuration's index by value. Sorting moves the items around
        // inside the vector, so a captured reference to row would soon stand for a different
        // configuration.
        const int slot = row.ConfigIndex;
        if (auto* input = WidgetUtility::FindChildComponent<UI::Button>(object, "InputButton")) {
            input->GetOnClick().AddListener([this, slot] { OnConfigClicked(slot); });
        }
        if (auto* favourite = WidgetUtility::FindChildComponent<UI::Button>(object, "FavoriteInputButton")) {
            favourite->GetOnClick().AddListener([this, slot] { OnFavoriteToggled(slot); });
        }
    }
    ConfigListRows::FitContainer(aContainer, aTemplate, static_cast<int>(aRows.size()));
}

void DealerGarageViewBehavior::SetItemFavourite(const ConfigListItem& aRow) const
{
    Engine::GameObject* object = aRow.ListItem.Get();
    WidgetUtility::SetActive(WidgetUtility::FindChild(object, "ActiveFavouriteIcon"), aRow.IsFavourite);
    WidgetUtility::SetActive(WidgetUtility::FindChild(object, "InactiveFavouriteIcon"), !aRow.IsFavourite);
}

// Stores the settings and updates the drop-down's label without sorting; the order takes effect
// with the next OrderCurrentList, for instance through SetActiveList.
void DealerGarageViewBehavior::SetOrderSettings(int aIndex, int aDirection)
{
    _orderByIndex = aIndex;
    _orderByDir = aDirection;
    if (DropDownListBehavior* list = OrderByList.Get()) {
        list->SetSelectedLabel(aIndex);
    }
}

void DealerGarageViewBehavior::SetActiveList(ConfigListType aType)
{
    // Any other type leaves the active list and the visible tab alone, and the call then amounts
    // to sorting the current list again.
    if (aType == ConfigListType::TYPE_CUSTOMERS || aType == ConfigListType::TYPE_DEALER) {
        const bool customers = aType == ConfigListType::TYPE_CUSTOMERS;
        _activeList = aType;
        WidgetUtility::SetActive(ObjectOf(DealerConfigsSelection.Get()), !customers);
        WidgetUtility::SetActive(ObjectOf(CustomersConfigsSelection.Get()), customers);
        for (auto [list, show] :
             {std::pair{DealerConfigList.Get(), !customers}, {CustomersConfigList.Get(), customers}}) {
            // The list's parent is switched rather than the list itself, so whatever else sits
            // under that parent appears and disappears with it.
            Engine::Transform* parent = list ? list->GetTransform()->GetParent() : nullptr;
            WidgetUtility::SetActive(parent ? parent->GetGameObject() : nullptr, show);
        }
    }
    OrderCurrentList();
}

void DealerGarageViewBehavior::ShowAddNewBikeButton(bool aShow)
{
    WidgetUtility::SetActive(ObjectOf(AddNewBikeButton.Get()), aShow);
}

void DealerGarageViewBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// Choosing the current order again reverses it, while a different one starts ascending. From name
// ascending, picking name gives direction -1, and picking date after that gives date with
// direction 1. An index outside the range changes nothing.
void DealerGarageViewBehavior::SelectOrdering(int aIndex)
{
    if (aIndex < ORDER_BY_NAME || aIndex > ORDER_BY_DATE) {
        return;
    }
    if (aIndex == _orderByIndex) {
        _orderByDir = -_orderByDir;
    } else {
        _orderByIndex = aIndex;
        _orderByDir = 1;
    }
    OrderCurrentList();
}

void DealerGarageViewBehavior::OnOrderByItemSelected(int aIndex)
{
    SelectOrdering(aIndex);
    // Raised after the rows have moved, and also for an index that SelectOrdering ignored.
    if (OnOrderByOptionSelected) {
        OnOrderByOptionSelected(aIndex);
    }
}

// Goes through SelectOrdering like a pick from the drop-down, so a second call in a row reverses
// the order, but OnOrderByOptionSelected is not raised.
void DealerGarageViewBehavior::OrderByName()
{
    SelectOrdering(ORDER_BY_NAME);
}

void DealerGarageViewBehavior::OrderByModel()
{
    SelectOrdering(ORDER_BY_MODEL);
}

void DealerGarageViewBehavior::OrderByDate()
{
    SelectOrdering(ORDER_BY_DATE);
}

// Sets the direction outright, so unlike the overload without a parameter it gives the same order
// however often it is called.
void DealerGarageViewBehavior::OrderByDate(int aDirection)
{
    _orderByIndex = ORDER_BY_DATE;
    _orderByDir = aDirection;
    OrderCurrentList();
}

// Sorts the given rows in place and leaves their objects to the caller. The sorts are stable, so
// equal rows keep their previous relative order. Ordering the dealer list by name matches neither
// branch and leaves it as it was.
void DealerGarageViewBehavior::Order(ConfigList& aRows, ConfigListType aType, int aOrderIndex, int aDirection)
{
    if (aType == ConfigListType::TYPE_INIT) {
        return;
    }
    // The dealer list has no names of its own to order by.
    const bool byName = aOrderIndex == ORDER_BY_NAME && aType == ConfigListType::TYPE_CUSTOMERS;
    if (byName || aOrderIndex == ORDER_BY_MODEL) {
        const CultureCompare collation;
        std::stable_sort(aRows.begin(), aRows.end(), [&](const ConfigListItem& aLeft, const ConfigListItem& aRight) {
            return byName ? TextOrder(collation, aLeft.ConfigName, aRight.ConfigName, aDirection) < 0
                          : TextOrder(collation, aLeft.ModelName, aRight.ModelName, aDirection) < 0;
        });
    } else if (aOrderIndex == ORDER_BY_DATE) {
        // Parsed once; an undated row must not compare equal to every other
        // one, which would leave the sort without a consistent order.
        std::vector<std::pair<std::optional<DateTime>, ConfigListItem>> keyed;
        keyed.reserve(aRows.size());
        for (ConfigListItem& row : aRows) {
            // The date is read from the row before its contents move: std::move is just a cast,
            // and the pair is built after TryParse has returned.
            keyed.emplace_back(ConfigDateText::TryParse(row.APIDate), std::move(row));
        }
        std::stable_sort(keyed.begin(), keyed.end(), [aDirection](const auto& aLeft, const auto& aRight) {
            if (!aLeft.first || !aRight.first) {
                // Dated rows come before undated ones in both directions, and two undated rows
                // count as equal. Descending, the rows May, undated, June become June, May,
                // undated.
                return aLeft.first.has_value() && !aRight.first.has_value();
            }
            return aDirection > 0 ? *aLeft.first < *aRight.first : *aRight.first < *aLeft.first;
        });
        // Each entry of aRows was moved from above, so all of them have to be written back, not
        // just those that changed place.
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            aRows[i] = std::move(keyed[i].second);
        }
    }
}

// Sorts the data first and then gives each object the place of its row's new index. The hidden
// list keeps its old order until SetActiveList selects it.
void DealerGarageViewBehavior::OrderCurrentList()
{
    if (_activeList == ConfigListType::TYPE_INIT) {
        return;
    }
    ConfigList& rows = _activeList == ConfigListType::TYPE_CUSTOMERS ? _customerConfigs : _dealerConfigs;
    Order(rows, _activeList, _orderByIndex, _orderByDir);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ConfigListRows::MoveTo(rows[i].ListItem.Get(), static_cast<int>(i));
    }
}

void DealerGarageViewBehavior::OnConfigClicked(int aConfigIndex)
{
    if (OnBikeSelected) {
        OnBikeSelected("", aConfigIndex);
    }
}

// Counts over both lists, so the dealer's and the customers' favourites share the one limit of
// MaxGarageConfigs.
int DealerGarageViewBehavior::CountFavourites() const
{
    const auto count = [](const ConfigList& aRows) {
        return static_cast<int>(
            std::count_if(aRows.begin(), aRows.end(), [](const ConfigListItem& aRow) { return aRow.IsFavourite; }));
    };
    return count(_dealerConfigs) + count(_customerConfigs);
}

void DealerGarageViewBehavior::OnFavoriteToggled(int aConfigIndex)
{
    // Taken before the callback, so the limit below is tested against the count at the moment of
    // the click, whatever the callback does to the rows.
    const int before = CountFavourites();
    if (OnConfigToggleFavorite) {
        OnConfigToggleFavorite(aConfigIndex);
    }
    // The row is looked up after the callback returns; a pointer taken earlier would dangle if the
    // callback populated the lists anew.
    ConfigList* active = _activeList == ConfigListType::TYPE_CUSTOMERS ? &_customerConfigs
                         : _activeList == ConfigListType::TYPE_DEALER  ? &_dealerConfigs
                                                                       : nullptr;
    ConfigListItem* row = nullptr;
    if (active) {
        const auto found = std::find_if(active->begin(), active->end(), [aConfigIndex](const ConfigListItem& aRow) {
            return aRow.ConfigIndex == aConfigIndex;
        });
        row = found == active->end() ? nullptr : &*found;
    }
    // The limit blocks adding but not removing: with a limit of 8 and 8 marked, a ninth is refused
    // and the counter turns red, while clicking one of the 8 still unmarks it.
    if (row && before >= MaxGarageConfigs && !row->IsFavourite) {
        SetMaxFavouritesCounterColor(true);
        return;
    }
    if (row) {
        SetMaxFavouritesCounterColor(false);
        row->IsFavourite = !row->IsFavourite;
        SetItemFavourite(*row);
    }
    // The counter turns red on reaching the limit, not just on a refused click: with a limit of 8,
    // going from 7 to 8 is enough.
    SetMaxFavouritesCounterColor(CountFavourites() >= MaxGarageConfigs);
    CheckShowUpdateFavouritesButton();
    SetFavoritesCount(MaxGarageConfigs);
}

void DealerGarageViewBehavior::SetFavoritesCount(int aTotal)
{
    if (UI::Text* count = FavouritesCount.Get()) {
        count->SetText(std::to_string(CountFavourites()) + " / " + std::to_string(aTotal));
    }
}

void DealerGarageViewBehavior::SetMaxFavouritesCounterColor(bool aRed)
{
    for (UI::Text* text : {FavouritesLabel.Get(), FavouritesCount.Get()}) {
        if (!text) {
            continue;
        }
        if (aRed) {
            text->SetColor(Render::Color(1.0f, 0.0f, 0.0f, 1.0f));
        } else {
            // The normal colour isn't remembered anywhere; applying the label theme again is what
            // takes the red away.
            GarageViewParts::ApplyLabelTheme(text->GetGameObject());
        }
    }
}

// Compares against the accepted values instead of noting that a click happened, so marking a row
// and unmarking it again hides the button.
void DealerGarageViewBehavior::CheckShowUpdateFavouritesButton()
{
    std::vector<int> indices;
    std::vector<bool> values;
    GetChangedFavouriteConfigs(indices, values);
    WidgetUtility::SetActive(ObjectOf(UpdateFavouritesButton.Get()), !indices.empty());
}

// Fills two parallel lists, dealer rows first: aValues[i] is the new favourite state of the
// configuration aIndices[i]. Earlier contents are discarded, and both come back empty when nothing
// changed.
void DealerGarageViewBehavior::GetChangedFavouriteConfigs(std::vector<int>& aIndices, std::vector<bool>& aValues) const
{
    aIndices.clear();
    aValues.clear();
    for (const ConfigList* list : {&_dealerConfigs, &_customerConfigs}) {
        for (const ConfigListItem& row : *list) {
            if (row.IsFavourite != row.OldIsFavorite) {
                aIndices.push_back(row.ConfigIndex);
                aValues.push_back(row.IsFavourite);
            }
        }
    }
}

// Accepts the current favourites of both lists as the new baseline. No difference can remain after
// that, so the button is hidden without a check.
void DealerGarageViewBehavior::UpdateFavouriteConfigs()
{
    for (ConfigList* list : {&_dealerConfigs, &_customerConfigs}) {
        for (ConfigListItem& row : *list) {
            row.OldIsFavorite = row.IsFavourite;
        }
    }
    WidgetUtility::SetActive(ObjectOf(UpdateFavouritesButton.Get()), false);
}

// Accepts just the listed configurations. If 2 and 5 were changed and only 2 is passed, 5 still
// counts as changed, so the button is checked again and stays visible.
void DealerGarageViewBehavior::UpdateFavouriteConfigs(const std::vector<int>& aCommittedSlots)
{
    for (ConfigList* list : {&_dealerConfigs, &_customerConfigs}) {
        for (ConfigListItem& row : *list) {
            if (std::find(aCommittedSlots.begin(), aCommittedSlots.end(), row.ConfigIndex) != aCommittedSlots.end()) {
                row.OldIsFavorite = row.IsFavourite;
            }
        }
    }
    CheckShowUpdateFavouritesButton();
}
