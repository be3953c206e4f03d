#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
} // namespace Engine
namespace UI {
class Image;
class Text;
class Toggle;
} // namespace UI
class SmallIconButtonBehavior;

// The download hub's popup of one segment's bike groups: a row per group
// with a check box and its size, an all-box, and a download or a delete
// button that is grey and inert while nothing selectable is ticked. The
// ticks are written to the groups' `Selected`. Reports "back", "download",
// "delete" and "checkbox_toggled" (after every tick) through OnClick.
class DownloadDeleteModelsBehavior : public Engine::ComponentT<DownloadDeleteModelsBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DownloadDeleteModelsBehavior> aTable);
    using MODE = DownloadDeleteModelsMode;
    using TextTable = std::unordered_map<std::string, WidgetData>;

    // One row of the list.
    struct ListItem {
        Engine::Ref<Engine::GameObject> Item;
        Engine::Ref<UI::Image> Background;
        Engine::Ref<UI::Toggle> Checkbox;
        Engine::Ref<UI::Text> BikeName;
        Engine::Ref<UI::Text> SizeLabel;
        Engine::Ref<UI::Text> AvailableLabel;
    };

    // (id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<Engine::GameObject> ItemList;
    // An inactive child of ItemList, copied once per row.
    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> Header;
    Engine::Ref<UI::Text> SegmentName;
    Engine::Ref<UI::Toggle> AllCheckbox;
    Engine::Ref<SmallIconButtonBehavior> BackButton;
    Engine::Ref<SmallIconButtonBehavior> DownloadButton;
    Engine::Ref<SmallIconButtonBehavior> DeleteButton;
    // The all-box's label and the line an empty list shows.
    Engine::Ref<UI::Text> AllLabel;
    Engine::Ref<UI::Text> NoBikesAvailableLabel;

    // Button entries "backButton", "downloadButton", "deleteButton"; labels
    // "downloadTitle", "deleteTitle", "downloadHeader", "downloadExtraHeader"
    // and "deleteHeader" ("{0}" a size text), "availableLabel", "allLabel",
    // "noBikesAvailableLabel".
    void SetUIData(const TextTable& aData);
    void Init(std::shared_ptr<DownloadDeleteModelsParams> aParams);
    void PopulateList();
    void AddItem(Engine::GameObject* aRow, int aIndex);
    void SelectItem(const ListItem& aItem);
    void ApplyCheckboxTheme(UI::Toggle* aToggle, bool aOn);
    void UpdateButtons();
    void OnItemButtonClicked(const std::string& aId);
    void OnItemToggled(int aIndex);
    void OnAllToggled();
    void OnButtonClick(const std::string& aId);

    // In download mode a group not stored yet; in delete mode a stored one.
    bool IsSelectable(const BikeAssetsStatusVO& aGroup) const;
    // Selectable rows whose box is on.
    int CountSelected() const;
    const std::vector<ListItem>& GetItems() const { return _items; }
    const std::shared_ptr<DownloadDeleteModelsParams>& GetInitData() const { return _initData; }

    static inline const Render::Color DISABLED_COLOR{64.0f / 255.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f};
    static inline const Render::Color UNSELECTED_TEXT_COLOR{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    // A disabled button's label and icon: dimmed, still readable on DISABLED_COLOR.
    static inline const Render::Color DISABLED_CONTENT_COLOR{153.0f / 255.0f, 153.0f / 255.0f, 153.0f / 255.0f, 1.0f};

protected:
    void OnStart() override;

private:
    bool IsDownloadMode() const;
    // The group of row aIndex, or null outside the list.
    BikeAssetsStatusVO* GroupAt(int aIndex) const;
    void ApplyButtonLook(SmallIconButtonBehavior* aButton, bool aEnabled);

    std::string _downloadTitle;
    std::string _deleteTitle;
    std::string _downloadHeader;
    std::string _downloadExtraHeader;
    std::string _deleteHeader;
    std::string _availableLabel;
    std::shared_ptr<DownloadDeleteModelsParams> _initData;
    std::vector<ListItem> _items;
};
