/*
 * Holds the widgets of the contact-a-dealer form and turns list positions into data. SetUIData
 * supplies the texts, PopulateConfigs and PopulateDealers fill the two lists and keep the matching
 * records in _configData and _dealerData, and GetData reads the selected positions back through
 * them, so rows and records must keep the same order. OnUpdate polls OnAskForDealerData until a
 * search result is there. User actions leave as ids through Report, and UpdateButtons opens the
 * form step by step: both lists first, then the action, then submit.
 */
#include "src/dealer/components/ContactADealerBehavior.h"

#include "src/dealer/components/DateInput.h"
#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/text/Replace.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Table = DealerFormTable;

std::string Label(const nlohmann::json& aTable, const char* aKey, const char* aEntry = "label")
{
    // A missing entry reads as empty text; HasLabel tells the two apart where the old text must
    // stay.
    return Table::Entry(aTable, aKey, aEntry).value_or("");
}

bool HasLabel(const nlohmann::json& aTable, const char* aKey)
{
    return Table::Entry(aTable, aKey).has_value();
}

void SetText(UI::Text* aText, const std::string& aValue)
{
    if (aText)
        aText->SetText(aValue);
}

Engine::GameObject* ObjectOf(Engine::Component* aComponent)
{
    return aComponent ? aComponent->GetGameObject() : nullptr;
}

Engine::GameObject* ParentOf(Engine::Component* aComponent)
{
    // A missing component and an object at the top of the hierarchy both give null.
    Engine::GameObject* object = ObjectOf(aComponent);
    Engine::Transform* parent = object ? object->GetTransform()->GetParent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

} // namespace

void ContactADealerBehavior::DescribeProperties(Engine::PropertyTable<ContactADealerBehavior> aTable)
{
    // The base class lists its own properties first. The strings below are separate from the
    // member names, so renaming a member does not rename its property.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CloseButton", &ContactADealerBehavior::CloseButton)
        .Reference("Title", &ContactADealerBehavior::Title)
        .Reference("ConfigurationList", &ContactADealerBehavior::ConfigurationList)
        .Reference("ConfigurationListLabel", &ContactADealerBehavior::ConfigurationListLabel)
        .Reference("DealerList", &ContactADealerBehavior::DealerList)
        .Reference("DealerListLabel", &ContactADealerBehavior::DealerListLabel)
        .Reference("ActionRadioGroup", &ContactADealerBehavior::ActionRadioGroup)
        .Reference("SubmitButton", &ContactADealerBehavior::SubmitButton)
        .Reference("CustomInfoLabel", &ContactADealerBehavior::CustomInfoLabel)
        .Reference("CustomInfoPhoneNo", &ContactADealerBehavior::CustomInfoPhoneNo)
        .Reference("CustomInfoQuotation", &ContactADealerBehavior::CustomInfoQuotation)
        .Reference("CustomInfoDate", &ContactADealerBehavior::CustomInfoDate);
}

const char* ContactADealerBehavior::ResultName(DEALER_RESULT aResult)
{
    switch (aResult) {
    case RESULT_PENDING:
        return "RESULT_PENDING";
    case RESULT_OK:
        return "RESULT_OK";
    case RESULT_ERROR:
        return "RESULT_ERROR";
    case RESULT_NO_GPS:
        return "RESULT_NO_GPS";
    case RESULT_NO_LOCATION:
        return "RESULT_NO_LOCATION";
    }
    return "RESULT_PENDING";
}

std::string ContactADealerBehavior::DistanceText(float aDistance, const NumberFormatInfo& aFormat)
{
    // Infinity and NaN are shown as zero. One decimal is kept, so 12.34 becomes 12.3 with the
    // separator of aFormat, followed by " KM".
    return aFormat.FormatFixed(std::isfinite(aDistance) ? aDistance : 0.0f, 1) + " KM";
}

const NumberFormatInfo& ContactADealerBehavior::DeviceNumberFormat()
{
    // The languages of the cultures we format in; others read as en-US.
    static const std::map<std::string, std::string> cultures = {
        {"German", "de-DE"},  {"Dutch", "nl-NL"},     {"French", "fr-FR"},  {"Italian", "it-IT"},
        {"Spanish", "es-ES"}, {"Slovenian", "sl-SI"}, {"English", "en-US"},
    };
    const auto found = cultures.find(Engine::Application::GetSystemLanguage());
    // When the lookup gives no culture, the current one supplies the number format.
    const CultureInfo* culture = CultureInfo::GetCultureInfo(found != cultures.end() ? found->second : "en-US");
    return culture ? culture->NumberFormat : CultureInfo::CurrentCulture().NumberFormat;
}

// Decides which dealers are shown and which row starts selected. A dealer chosen by vicinity id
// takes precedence; the last used one is looked at just when no id is given. For example, 3
// dealers under a limit of at least 3 give RowCount 3; a chosen map dealer that is not among them
// goes in front, so 4 rows are shown with row 0 selected.
ContactADealerBehavior::Preselection
ContactADealerBehavior::Preselect(DealerDataList aDealers, const std::optional<DEALER_DATA>& aLastUsedDealer,
                                  const std::string& aSelectedDealerVicinityId,
                                  const std::optional<DealerInfoVO>& aMapDealer)
{
    Preselection result;
    // Dealers beyond RowCount stay in the result, so the list can be longer than the rows shown.
    result.RowCount = std::min(MAX_RECENT_DEALERS, static_cast<int>(aDealers.size()));
    // The first match counts when an id occurs twice; -1 means not found.
    auto positionOf = [&aDealers](const std::string& aVicinityId) {
        const auto found = std::find_if(aDealers.begin(), aDealers.end(),
                                        [&](const DEALER_DATA& aDealer) { return aDealer.VicinityId == aVicinityId; });
        return found == aDealers.end() ? -1 : static_cast<int>(found - aDealers.begin());
    };
    // The parameter is a copy because the argument can be an element of aDealers, and the
    // insertion shifts or reallocates that storage. RowCount grows by one, so the dealer in front
    // comes on top of the limit instead of pushing a row out.
    auto putFirst = [&](DEALER_DATA aDealer) {
        aDealers.insert(aDealers.begin(), std::move(aDealer));
        ++result.RowCount;
        result.Selected = 0;
    };
    if (!aSelectedDealerVicinityId.empty()) {
        const int k = positionOf(aSelectedDealerVicinityId);
        // An id the search did not return is filled from the map dealer, and MapDealerUsed makes
        // PopulateDealers call OnResetMapDealerData.
        if (k == -1 && aMapDealer) {
            putFirst(DEALER_DATA(0, aMapDealer->vicinityId, aMapDealer->name, aMapDealer->address, aMapDealer->city,
                                 static_cast<float>(aMapDealer->distance)));
            result.MapDealerUsed = true;
        } else if (k == -1) {
            result.Selected = -1;
        } else if (k < result.RowCount) {
            result.Selected = k;
        } else {
            // Stays in the list too: the row in front is a copy.
            putFirst(aDealers[static_cast<std::size_t>(k)]);
        }
    } else if (aLastUsedDealer) {
        const int k = positionOf(aLastUsedDealer->VicinityId);
        // An absent dealer and one beyond the shown rows are handled alike: the stored record goes
        // in front. With RowCount 5 and position 7, the dealer becomes row 0 of 6.
        if (k == -1 || k >= result.RowCount)
            putFirst(*aLastUsedDealer);
        else
            result.Selected = k;
    }
    result.Dealers = std::move(aDealers);
    return result;
}

void ContactADealerBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get())
        close->OnClick.AddListener([this](const std::string&) { Report("close"); });
    if (BigIconButtonBehavior* submit = SubmitButton.Get())
        submit->OnClick.AddListener([this](const std::string&) { Report("submit"); });
    DropDownListBehavior* configs = ConfigurationList.Get();
    DropDownListBehavior* dealers = DealerList.Get();
    if (configs) {
        configs->OnSelectionChanged.AddListener([this](int aIndex) { OnConfigurationSelected(aIndex); });
        // Expanding one list collapses the other, so the two do not stay open together. The other
        // list is looked up when the event comes, not captured.
        configs->OnExpand.AddListener([this] {
            if (DropDownListBehavior* other = DealerList.Get())
                other->Collapse(true);
        });
    }
    if (dealers) {
        dealers->OnSelectionChanged.AddListener([this](int aIndex) { OnDealerSelected(aIndex); });
        dealers->OnExpand.AddListener([this] {
            if (DropDownListBehavior* other = ConfigurationList.Get())
                other->Collapse(true);
        });
    }
    if (RadioButtonGroupBehavior* actions = ActionRadioGroup.Get()) {
        actions->OnSelectionChanged.AddListener([this](int aFrom, int aTo) { OnActionSelectionChanged(aFrom, aTo); });
        // -1 means no action; when it reaches OnActionSelectionChanged it fails the range check
        // and hides the inputs.
        actions->SetSelected(-1);
    }
    UpdateButtons();
}

void ContactADealerBehavior::Report(const std::string& aId)
{
    if (OnClick)
        OnClick(aId);
}

// Labels missing from the table keep their current text, while missing placeholder texts are set
// to empty. A table that is no JSON object changes nothing.
void ContactADealerBehavior::SetUIData(const nlohmann::json& aTable)
{
    if (!aTable.is_object())
        return;
    if (SmallIconButtonBehavior* close = CloseButton.Get(); close && aTable.contains("closeButton")) {
        close->SetData(Table::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (HasLabel(aTable, "title"))
        SetText(Title.Get(), Label(aTable, "title"));
    auto themeList = [](DropDownListBehavior* aList) {
        Engine::GameObject* parts[6] = {};
        aList->GetThemeableElements(parts[1], parts[2], parts[3], parts[4], parts[5], parts[0]);
        Table::Theme(aList->GetGameObject());
        for (Engine::GameObject* part : parts)
            Table::Theme(part);
    };
    if (DropDownListBehavior* configs = ConfigurationList.Get()) {
        configs->SetPlaceholderText(Label(aTable, "defaultConfigurationSelectedText"));
        themeList(configs);
    }
    if (HasLabel(aTable, "configurationListLabel"))
        SetText(ConfigurationListLabel.Get(), Label(aTable, "configurationListLabel"));
    if (DropDownListBehavior* dealers = DealerList.Get()) {
        dealers->SetPlaceholderText(Label(aTable, "defaultDealerSelectedText"));
        dealers->SetLastItemTexts({Label(aTable, "dealerListFindDealerItem", "leftLabel"),
                                   Label(aTable, "dealerListFindDealerItem", "rightLabel"),
                                   Label(aTable, "dealerListFindDealerItem", "noGPSlabel")});
        themeList(dealers);
    }
    if (HasLabel(aTable, "dealerListLabel"))
        SetText(DealerListLabel.Get(), Label(aTable, "dealerListLabel"));
    if (const auto actions = aTable.find("actionButtons"); actions != aTable.end() && actions->is_object()) {
        if (RadioButtonGroupBehavior* group = ActionRadioGroup.Get()) {
            group->SetLabels(Table::Entries(aTable, "actionButtons", "labels"));
            group->ApplyTheme();
        }
        // Both lists are looked up by radio index later, the first in OnActionSelectionChanged and
        // the second in GetData, so their entries must follow the order of the radio buttons.
        _customInfoList = Table::Entries(aTable, "actionButtons", "customInfo");
        _dealerActionMessages = Table::Entries(aTable, "actionButtons", "dealerMessageTexts");
    }
    if (BigIconButtonBehavior* submit = SubmitButton.Get()) {
        submit->SetData(Table::Widget(aTable, "submitButton"));
        submit->ApplyTheme();
    }
    for (UI::InputField* input : {CustomInfoPhoneNo.Get(), CustomInfoQuotation.Get()})
        Table::ThemeChildren(ParentOf(input), {"Top", "Middle", "Bottom"});
    if (DateInput* date = CustomInfoDate.Get()) {
        Table::ThemeChildren(date->GetGameObject(), {"Day", "Month", "Year"});
        date->SetPlaceholders(Label(aTable, "datePlaceholders", "day"), Label(aTable, "datePlaceholders", "month"),
                              Label(aTable, "datePlaceholders", "year"));
    }
}

// Limits the list to the rows that fit below it in the form. Take a form height of 1000, parent y
// 0, list y 200, list height 40, bottom section 50 and rows of 50: 1000 - (500 - 0 - 200) leaves
// 700, less 2 * 40 + 50 + 10 = 140 gives 560, and 560 / 50 is rounded down to 11 rows.
void ContactADealerBehavior::SetListSize(DropDownListBehavior* aList)
{
    if (!aList || !aList->ItemTemplate || !aList->BottomSection)
        return;
    const UI::RectTransform* form = WidgetUtility::RectOf(GetGameObject());
    const UI::RectTransform* list = WidgetUtility::RectOf(aList->GetGameObject());
    const UI::RectTransform* parent = list ? dynamic_cast<const UI::RectTransform*>(list->GetParent()) : nullptr;
    // This height is the divisor below, so a template without a height leaves MaxItems as it was.
    const float rowHeight = WidgetUtility::GetHeight(aList->ItemTemplate.Get());
    if (!form || !list || rowHeight <= 0.0f)
        return;
    const float height = form->GetRect().height;
    const float parentY = parent ? parent->GetLocalPosition().y : 0.0f;
    const float free = height - (height * 0.5f - parentY - list->GetLocalPosition().y) -
                       (2.0f * WidgetUtility::GetHeight(aList->GetGameObject()) +
                        WidgetUtility::GetHeight(aList->BottomSection.Get()) + 10.0f);
    aList->MaxItems = static_cast<int>(std::floor(free / rowHeight));
}

void ContactADealerBehavior::PopulateConfigs(const std::vector<BIKE_CONFIG_DATA>& aConfigs, int aSelected)
{
    _configData = aConfigs;
    DropDownListBehavior* list = ConfigurationList.Get();
    if (!list)
        return;
    SetListSize(list);
    std::vector<std::string> names;
    std::vector<std::string> codes;
    std::vector<std::string> screenshots;
    std::vector<std::shared_ptr<Render::Sprite>> logos;
    // The four lists run in parallel, so one entry goes into each per configuration; the null logo
    // keeps the lengths equal.
    for (const BIKE_CONFIG_DATA& config : _configData) {
        names.push_back(config.Name);
        codes.push_back(config.Code);
        screenshots.push_back(config.ScreenshotFilePath);
        logos.push_back(nullptr);
    }
    list->Populate(names, codes, screenshots, logos, _segmentId);
    list->SetSelected(aSelected);
    for (const auto& item : list->GetListItems())
        Table::Theme(WidgetUtility::FindChild(item.itemObject.Get(), "BikeLogoName/BikeName"));
}

void ContactADealerBehavior::PopulateDealers(const DealerDataList& aDealers,
                                             const std::optional<DEALER_DATA>& aLastUsedDealer,
                                             const std::string& aSelectedDealerVicinityId, bool aLocationAvailable,
                                             const std::optional<DealerInfoVO>& aMapDealer)
{
    Preselection chosen = Preselect(aDealers, aLastUsedDealer, aSelectedDealerVicinityId, aMapDealer);
    // The full list is kept, not just the rows shown. Dealer row i is element i, which lets
    // GetData use the selected row as an index.
    _dealerData = std::move(chosen.Dealers);
    if (chosen.MapDealerUsed && OnResetMapDealerData)
        OnResetMapDealerData();
    DropDownListBehavior* list = DealerList.Get();
    if (!list)
        return;
    SetListSize(list);
    const NumberFormatInfo& format = DeviceNumberFormat();
    std::vector<DropDownListBehavior::MULTI_COLUMN_ITEM> rows;
    for (int i = 0; i < chosen.RowCount; ++i) {
        const DEALER_DATA& dealer = _dealerData[static_cast<std::size_t>(i)];
        const std::string distance = DistanceText(dealer.Distance, format);
        rows.emplace_back(std::vector<std::string>{distance, dealer.Name + " - " + dealer.Address + ", " + dealer.City},
                          distance + " " + dealer.Name);
    }
    list->Populate(rows);
    list->SetSelected(chosen.Selected);
    const auto& items = list->GetListItems();
    const int count = static_cast<int>(items.size());
    for (int j = 0; j < count; ++j) {
        Engine::GameObject* separator =
            WidgetUtility::FindChild(items[static_cast<std::size_t>(j)].itemObject.Get(), "Separator");
        if (!separator)
            continue;
        // The list ends with the find-dealer item. With 5 items the separators of rows 0 to 2 are
        // shown, while those of the last dealer and of the find-dealer item are hidden.
        separator->SetActive(j < count - 2);
        if (j < count - 2)
            Table::Theme(separator);
    }
    SetLastItemToGPSNotEnabled(!aLocationAvailable);
}

void ContactADealerBehavior::SetLastItemToGPSNotEnabled(bool aNoGps)
{
    Engine::GameObject* last = DealerList ? DealerList->GetLastItem() : nullptr;
    if (!last)
        return;
    // The two labels take turns: LeftLabel with a location, Label without one.
    WidgetUtility::SetActive(WidgetUtility::FindChild(last, "LeftLabel"), !aNoGps);
    WidgetUtility::SetActive(WidgetUtility::FindChild(last, "Label"), aNoGps);
}

// Polls on each update while the wait flag is set. A pending answer keeps the flag, so the
// question is asked again next time; another result fills the list and ends the polling.
void ContactADealerBehavior::OnUpdate()
{
    if (!_waitForDealerData || !OnAskForDealerData)
        return;
    const DealerQuery query = OnAskForDealerData();
    if (query.Result == RESULT_PENDING)
        return;
    const DealerDataList none;
    // A missing list is treated as empty, so the last used or map dealer can still be offered.
    const DealerDataList& dealers = query.Dealers ? *query.Dealers : none;
    AppLogger::Log("Get dealers : result = " + std::string(ResultName(query.Result)) +
                   " dealers = " + std::to_string(dealers.size()));
    // A failed search counts as located too: RESULT_ERROR is separate from the results for no GPS
    // and no location, so the find-dealer row keeps its LeftLabel.
    const bool located = query.Result == RESULT_OK || query.Result == RESULT_ERROR;
    PopulateDealers(dealers, query.LastUsedDealer, query.SelectedDealerVicinityId, located, query.MapDealer);
    _waitForDealerData = false;
}

void ContactADealerBehavior::OnConfigurationSelected(int)
{
    Report("config_selected");
    UpdateButtons();
}

void ContactADealerBehavior::OnDealerSelected(int aIndex)
{
    Report("dealer_selected");
    const DropDownListBehavior* list = DealerList.Get();
    // The last item is the find-dealer row: with 5 items that is index 4. Both ids are reported
    // for it, dealer_selected first.
    if (list && list->GetLastItem() && aIndex >= 0 && aIndex == static_cast<int>(list->GetListItems().size()) - 1)
        Report("find_dealer");
    UpdateButtons();
}

void ContactADealerBehavior::OnActionSelectionChanged(int, int aTo)
{
    // An index of -1 or past _customInfoList hides the inputs and the label; so does a choice made
    // before SetUIData has filled that list.
    const bool valid = aTo >= 0 && aTo < static_cast<int>(_customInfoList.size());
    if (valid) {
        Report("action_selected");
        std::string info = _customInfoList[static_cast<std::size_t>(aTo)];
        // {0} in the info text becomes the user's address, or nothing when no callback is set; the
        // text for a call is left as it is.
        if (aTo != ACTION_CALL)
            info = Text::ReplaceAll(info, "{0}", OnAskUserEmail ? OnAskUserEmail() : std::string());
        SetText(CustomInfoLabel.Get(), info);
        // Choosing an action clears its own input, so text from an earlier choice does not slip
        // into the message.
        if (aTo == ACTION_CALL && CustomInfoPhoneNo)
            CustomInfoPhoneNo->SetText("");
        if (aTo == ACTION_QUOTATION && CustomInfoQuotation)
            CustomInfoQuotation->SetText("");
        if (aTo == ACTION_TEST_RIDE && CustomInfoDate)
            CustomInfoDate->Reset();
    }
    // The two input fields are switched together with their parent object, the date and the label
    // by themselves.
    WidgetUtility::SetActive(ParentOf(CustomInfoPhoneNo.Get()), valid && aTo == ACTION_CALL);
    WidgetUtility::SetActive(ParentOf(CustomInfoQuotation.Get()), valid && aTo == ACTION_QUOTATION);
    WidgetUtility::SetActive(ObjectOf(CustomInfoDate.Get()), valid && aTo == ACTION_TEST_RIDE);
    WidgetUtility::SetActive(ObjectOf(CustomInfoLabel.Get()), valid);
    UpdateButtons();
}

void ContactADealerBehavior::UpdateButtons()
{
    // Positions count from 0, so -1 keeps the next step closed, and a missing widget counts as not
    // chosen.
    const bool listsChosen =
        ConfigurationList && DealerList && ConfigurationList->GetSelected() >= 0 && DealerList->GetSelected() >= 0;
    const bool actionChosen = ActionRadioGroup && ActionRadioGroup->GetSelected() >= 0;
    if (RadioButtonGroupBehavior* group = ActionRadioGroup.Get())
        group->SetInteractable(listsChosen);
    if (BigIconButtonBehavior* submit = SubmitButton.Get())
        submit->SetInteractable(listsChosen && actionChosen);
}

ContactADealerBehavior::FormData ContactADealerBehavior::GetData() const
{
    FormData data;
    // A position outside the kept records, such as the -1 used for a missing widget, leaves the
    // field at its default.
    const int config = ConfigurationList ? ConfigurationList->GetSelected() : -1;
    if (config >= 0 && config < static_cast<int>(_configData.size()))
        data.Configuration = _configData[static_cast<std::size_t>(config)];
    const int dealer = DealerList ? DealerList->GetSelected() : -1;
    if (dealer >= 0 && dealer < static_cast<int>(_dealerData.size()))
        data.Dealer = _dealerData[static_cast<std::size_t>(dealer)];
    const int action = ActionRadioGroup ? ActionRadioGroup->GetSelected() : -1;
    // The radio index counts from 0, while the enumeration has a value for no action, so the index
    // moves up by one: index 0 becomes value 1. An index outside 0 to ACTION_TEST_RIDE gives
    // ACTION_NONE, and the message is then not set.
    data.Action = action >= 0 && action <= ACTION_TEST_RIDE ? static_cast<CONTACT_ACTION>(action + 1)
                                                            : CONTACT_ACTION::ACTION_NONE;
    // Puts the user's input in place of {0}: "Call me at {0}" with "555" gives "Call me at 555".
    // An index past the stored texts gives an empty message.
    auto message = [this](int aIndex, const std::string& aValue) {
        return aIndex < static_cast<int>(_dealerActionMessages.size())
                   ? Text::ReplaceAll(_dealerActionMessages[static_cast<std::size_t>(aIndex)], "{0}", aValue)
                   : std::string();
    };
    switch (data.Action) {
    case CONTACT_ACTION::ACTION_CALL_ME:
        data.Message = message(ACTION_CALL, CustomInfoPhoneNo ? CustomInfoPhoneNo->GetText() : std::string());
        break;
    case CONTACT_ACTION::ACTION_REQUEST_QUOTATION:
        data.Message = message(ACTION_QUOTATION, CustomInfoQuotation ? CustomInfoQuotation->GetText() : std::string());
        break;
    case CONTACT_ACTION::ACTION_TEST_RIDE:
        data.Message = message(ACTION_TEST_RIDE, CustomInfoDate ? CustomInfoDate->GetDisplayedDate() : std::string());
        break;
    case CONTACT_ACTION::ACTION_NONE:
        break;
    }
    return data;
}
