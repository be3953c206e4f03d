/*
 * Builds one row object per stored configuration and passes taps on to whoever has set the
 * callbacks. PopulateConfigs copies the rows and Build turns them into objects; RemoveListItem
 * drops one row and runs Build again. A row is known by two numbers that must not be mixed up: its
 * position in _configs, which changes on removal, and its ConfigIndex, the slot that goes out in
 * the reports. A tap on delete only reports; the row stays until RemoveListItem is called.
 */
#include "src/garage/components/UserConfigListBehavior.h"

#include "src/garage/components/GarageViewParts.h"
#include "src/garage/components/ConfigListRows.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <charconv>
#include <optional>

void UserConfigListBehavior::DescribeProperties(Engine::PropertyTable<UserConfigListBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CloseButton", &UserConfigListBehavior::CloseButton)
        .Reference("Title", &UserConfigListBehavior::Title)
        .Reference("TopListLine", &UserConfigListBehavior::TopListLine)
        .Reference("BottomListLine", &UserConfigListBehavior::BottomListLine)
        .Reference("ConfigList", &UserConfigListBehavior::ConfigList)
        .Reference("ConfigItemTemplate", &UserConfigListBehavior::ConfigItemTemplate);
}

// Only the close button is connected here, once for the popup. The buttons inside the rows get
// their listeners in Build, because they are placed anew each time.
void UserConfigListBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener([this](const std::string& aId) { OnButtonClick(aId); });
    }
}

void UserConfigListBehavior::SetUIData(const GarageUIData& aData)
{
    if (UI::Text* title = Title.Get()) {
        title->SetText(aData.Label("title"));
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        // Without a closeButton entry the button keeps the data it has, but it is still themed
        // below.
        if (const WidgetData* entry = aData.Find("closeButton")) {
            close->SetData(*entry);
        }
        close->ApplyTheme();
    }
    for (const UI::Image* line : {TopListLine.Get(), BottomListLine.Get()}) {
        GarageViewParts::ApplySpriteTheme(line ? line->GetGameObject() : nullptr);
    }
}

// The rows are copied because Build writes each row's ListItem, which must not reach the caller's
// list.
void UserConfigListBehavior::PopulateConfigs(const DealerGarageViewBehavior::ConfigList& aRows)
{
    _configs = aRows;
    _hasRows = true;
    Build();
}

// Positions are fixed into the delete ids and the tap listeners, so any change to _configs needs a
// full rebuild. Without a container or a row template no object is made, yet _configs is kept and
// still counted.
void UserConfigListBehavior::Build()
{
    Engine::GameObject* container = ConfigList.Get();
    Engine::GameObject* rowTemplate = ConfigItemTemplate.Get();
    if (!container || !rowTemplate) {
        return;
    }
    ConfigListRows::Clear(container, rowTemplate);
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        ConfigListItem& row = _configs[i];
        const int position = static_cast<int>(i);
        Engine::GameObject* object = ConfigListRows::Place(container, rowTemplate, position);
        // Stored even when null, so that a row never keeps a reference to its object from an
        // earlier build.
        row.ListItem = Engine::Ref<Engine::GameObject>(object);
        if (!object) {
            continue;
        }
        GarageViewParts::SetChildText(object, "ConfigName", row.ConfigName);
        GarageViewParts::SetChildText(object, "ConfigDate", row.Date);
        GarageViewParts::SetChildText(object, "ModelName", row.ModelName);
        GarageViewParts::SetChildText(object, "DealerName", row.DealerName);
        GarageViewParts::SetChildText(object, "Price", row.Price);
        if (Engine::GameObject* marker = WidgetUtility::FindChild(object, "DealerConfigMarker")) {
            GarageViewParts::ApplySpriteTheme(marker);
            marker->SetActive(!row.DealerName.empty());
        }
        // The buttons are found before either is renamed by its id.
        auto* download = WidgetUtility::FindChildComponent<SmallIconButtonBehavior>(object, "DownloadButton");
        auto* remove = WidgetUtility::FindChildComponent<SmallIconButtonBehavior>(object, "DeleteButton");
        if (download) {
            // The two buttons carry different numbers: download the slot, delete the row position.
            // For the row at position 2 with ConfigIndex 7, download gets "7" and delete gets "2".
            download->SetData({{"id", std::to_string(row.ConfigIndex)}});
            download->OnClick.AddListener([this](const std::string& aId) { OnDownloadClicked(aId); });
            download->ApplyTheme();
            download->GetGameObject()->SetActive(row.IsMissingAssets);
        }
        if (remove) {
            // The position lets OnDeleteClicked find the row and report both numbers, which the
            // slot alone would not do without a search.
            remove->SetData({{"id", std::to_string(position)}});
            remove->OnClick.AddListener([this](const std::string& aId) { OnDeleteClicked(aId); });
            remove->ApplyTheme();
            remove->GetGameObject()->SetActive(row.IsMissingAssets);
        }
        if (auto* input = WidgetUtility::FindChildComponent<UI::Button>(object, "InputButton")) {
            // The position is captured by value, since the loop's variable is gone by the time of
            // a tap.
            input->GetOnClick().AddListener([this, position] { OnConfigClicked(position); });
        }
        // The last row has nothing below it to be separated from. With three rows this holds at i
        // = 2; after a removal the rebuild picks the new last row.
        if (i + 1 == _configs.size()) {
            WidgetUtility::SetActive(WidgetUtility::FindChild(object, "Separator"), false);
        }
    }
    ConfigListRows::FitContainer(container, rowTemplate, static_cast<int>(_configs.size()));
}

// The object is destroyed before the erase, which discards the only reference the list holds to
// it. Build then renumbers the rest: with slots 5, 7, 9, removing position 1 leaves 5, 9, and slot
// 9 moves from position 2 to 1.
void UserConfigListBehavior::RemoveListItem(int aPosition)
{
    if (aPosition < 0 || aPosition >= static_cast<int>(_configs.size())) {
        return;
    }
    if (Engine::GameObject* object = _configs[static_cast<std::size_t>(aPosition)].ListItem.Get()) {
        Engine::DestroyImmediate(object);
    }
    _configs.erase(_configs.begin() + aPosition);
    Build();
}

int UserConfigListBehavior::GetListItemsCount() const
{
    return _hasRows ? static_cast<int>(_configs.size()) : 0;
}

void UserConfigListBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

void UserConfigListBehavior::OnConfigClicked(int aPosition)
{
    // The callback is tested along with the range, because calling an empty std::function throws.
    if (aPosition < 0 || aPosition >= static_cast<int>(_configs.size()) || !OnBikeSelected) {
        return;
    }
    const ConfigListItem& row = _configs[static_cast<std::size_t>(aPosition)];
    OnBikeSelected("", row.ConfigIndex, row.IsMissingAssets);
}

// The id is a slot, not a row position, so it is not compared with the number of rows. An id that
// is not a number is dropped.
void UserConfigListBehavior::OnDownloadClicked(const std::string& aId)
{
    if (const std::optional<int> slot = GarageViewParts::ParseId(aId); slot && OnConfigDownload) {
        OnConfigDownload(*slot);
    }
}

// The id is a row position and is checked before it indexes _configs. Following the example in
// Build, "2" finds the row with ConfigIndex 7 and reports (7, 2), so the receiver knows both the
// slot to delete and the row to remove.
void UserConfigListBehavior::OnDeleteClicked(const std::string& aId)
{
    const std::optional<int> position = GarageViewParts::ParseId(aId);
    if (!position || *position < 0 || *position >= static_cast<int>(_configs.size()) || !OnConfigDelete) {
        return;
    }
    OnConfigDelete(_configs[static_cast<std::size_t>(*position)].ConfigIndex, *position);
}
