#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/frame/TutorialItem.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BigIconButtonBehavior;
class ModelConfigVO;
class PartVO;
class SmallIconButtonBehavior;
class ToggleButtonBehavior;
namespace UI {
class Image;
class Text;
class Toggle;
} // namespace UI

// The configurator's price list: the bike, the accessory count, a row per
// priced item (the bundle and its parts first, then the other added parts),
// the total under the bike-price and ABS switches, and the price disclaimer.
// A row's switch takes it out of the total only; its delete button asks the
// owner to remove it. The panel also holds the main screen's two first-use
// tutorial bubbles.
class PriceListMenuBehavior : public Engine::ComponentT<PriceListMenuBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<PriceListMenuBehavior> aTable);

    static constexpr const char* TUTORIAL_WHEEL = "TUTORIAL_CONFIGURATOR_WHEEL";
    static constexpr const char* TUTORIAL_PRICE_LIST = "TUTORIAL_CONFIGURATOR_PRICE_LIST";

    using OnButtonClickType = std::function<void(const std::string&)>;
    using OnPartItemClickedType = std::function<void(const std::shared_ptr<PartVO>&)>;
    using OnDeleteItemType = std::function<void(const std::shared_ptr<PartVO>&)>;
    using OnChanged = std::function<void(const std::string&)>;

    struct PART_ITEM {
        Engine::Ref<Engine::GameObject> gameObject;
        std::shared_ptr<PartVO> partVO;
        Engine::Ref<UI::Image> partImg;
        Engine::Ref<UI::Toggle> onOffButton;
        Engine::Ref<Engine::GameObject> description;
        Engine::Ref<Engine::GameObject> partExcludedDescription;
        bool isBundlePart = false;
    };

    // Template values.
    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<Engine::GameObject> SubItemTemplate;
    Engine::Ref<Engine::GameObject> DisclaimerTemplate;
    Engine::Ref<Engine::GameObject> ItemList;
    std::vector<Engine::Ref<Engine::GameObject>> TutorialItems;

    FreshOnCopy<OnButtonClickType> OnClick;
    FreshOnCopy<OnPartItemClickedType> OnPartItemClicked;
    FreshOnCopy<OnDeleteItemType> OnDeleteItem;
    // Always "toggle".
    FreshOnCopy<OnChanged> OnSelectionChanged;

    PriceListMenuBehavior() = default;
    // Copied by its property table (Instantiate): rows and tutorials made at run time stay with the original.
    PriceListMenuBehavior(const PriceListMenuBehavior&) = delete;

    // Entries with "label" (and "left_label"/"right_label" for "toggleButton"),
    // button data for "closeButton", "tutorialButton_0" and "tutorialButton_1",
    // and "tutorials" with the labels of tutorial "0" and "1".
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }
    void Refresh(const std::shared_ptr<ModelConfigVO>& aConfig);
    // Shows or hides the close button; the slide is the owner's.
    void Open(bool aOpen);
    void ApplyTheme();

    void SetTutorialsSegmentSpecificUI(const Render::Color& aColor);
    void AdvanceNextTutorial(bool aListMode, bool aButtonGroupOpen);
    void CloseCurrentTutorial();
    void SetShowTutorial(int aIndex, bool aShow);
    int GetCurrentTutorial() const { return _currentTutorial; }

    const std::vector<PART_ITEM>& GetPartItems() const { return _partItems; }
    ToggleButtonBehavior* GetBikePriceToggle() const { return _bikePriceToggleButton.Get(); }
    ToggleButtonBehavior* GetAbsToggle() const { return _absToggleButton.Get(); }

    void OnToggledButtonChanged(std::uint32_t aState);
    void OnOffToggled(int aIndex);
    void OnItemClicked(int aIndex);
    void OnDeleteClicked(int aIndex);
    void UpdatePrice();

protected:
    void OnAwake() override;

private:
    void OnButtonClick(const std::string& aId);
    Engine::GameObject* MakeRow(Engine::GameObject* aTemplate, int aIndex, float aHeight);
    PART_ITEM FillItemData(Engine::GameObject* aRow, const std::shared_ptr<PartVO>& aPart, int aIndex,
                           bool aIsBundlePart);
    void ClearRows();
    // The total with no row excluded.
    void ShowFreshTotal();

    Engine::Ref<SmallIconButtonBehavior> _closeButtonCmp;
    Engine::Ref<UI::Text> _titleLabel;
    Engine::Ref<UI::Image> _bikeLogo;
    Engine::Ref<UI::Text> _bikeColorLabel;
    Engine::Ref<UI::Text> _partCountLabel;
    Engine::Ref<UI::Text> _accessoriesLabel;
    Engine::Ref<UI::Text> _priceLabel;
    Engine::Ref<ToggleButtonBehavior> _bikePriceToggleButton;
    Engine::Ref<ToggleButtonBehavior> _absToggleButton;
    Engine::Ref<UI::Text> _bikePriceToggleLabel;
    Engine::Ref<UI::Text> _absToggleLabel;
    Engine::Ref<UI::Image> _topSeparator;
    Engine::Ref<UI::Image> _bottomSeparator;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton_0;
    Engine::Ref<BigIconButtonBehavior> _tutorialButton_1;

    std::vector<TutorialItem> _tutorials;
    int _currentTutorial = -1;
    std::vector<PART_ITEM> _partItems;
    std::shared_ptr<ModelConfigVO> _config;
    std::string _partExcludedString = "I ALREADY HAVE THIS ITEM";
    Segments _segmentId = Segments::NONE;
    Engine::Ref<Engine::GameObject> _disclaimer;

protected:
    // A copy keeps its segment and texts, besides its properties.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &PriceListMenuBehavior::_partExcludedString,
                            &PriceListMenuBehavior::_segmentId);
    }
};
