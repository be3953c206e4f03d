#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ModelVO;
class MultiToggleButtonBehavior;
class RadioButtonGroupBehavior;
class SmallIconButtonBehavior;
namespace UI {
class CanvasGroup;
class ScrollRect;
class Text;
class Toggle;
} // namespace UI

// The range overview: every bike of the segment as a card in a horizontal
// strip, narrowed by licence (unmatched cards dim and explain why behind an
// info button) and ordered by engine type (matching cards slide to the
// front). The strip eases to its scroll target; a thumb follows it.
class RangeOverviewBehavior : public Engine::ComponentT<RangeOverviewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<RangeOverviewBehavior> aTable);

    static constexpr float ITEM_SPACING = 20.0f;
    static constexpr float MIN_SCROLLING_STOP_DISTANCE = 0.001f;
    static constexpr float LICENCE_BUTTON_WIDTH = 75.0f;
    static constexpr float LICENCE_BUTTON_GAP = 25.0f;
    static constexpr float DIMMED_ALPHA = 0.5f;

    struct BikeItem {
        std::shared_ptr<ModelVO> data;
        Engine::Ref<Engine::GameObject> item;
        Engine::Ref<UI::CanvasGroup> canvasGroup;
        Engine::Ref<UI::Toggle> iButtonCmp;
        Engine::Ref<Engine::GameObject> popup;
        glm::vec2 currentOffset{0.0f};
        glm::vec2 targetOffset{0.0f};
        bool selectable = true;
        int filterIndex = -1;
    };
    // Element -> key -> text: "label" for texts, "id" for the close button,
    // "labels" (one text per engine button index, "" for none) in engineLabels.
    struct UIData {
        std::map<std::string, std::map<std::string, std::string>> elements;
        std::vector<std::string> engineLabels;
    };

    RangeOverviewBehavior() = default;
    // Copied by its property table (Instantiate).
    RangeOverviewBehavior(const RangeOverviewBehavior&) = delete;

    // Template values.
    float ScrollSpeed = 0.5f;
    float SortSpeed = 0.5f;
    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<Engine::GameObject> ItemList;
    Engine::Ref<MultiToggleButtonBehavior> multiToggle;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void(const std::string&)>> OnItemClicked;
    FreshOnCopy<std::function<void(const std::string&)>> OnSelectionChanged;

    // Horizontal place of the k-th of n licence buttons in a group W wide.
    static float LicenceButtonX(float aGroupWidth, int aCount, int aIndex);
    // Display order after choosing an engine button: the matching cards first,
    // in reverse list order, then the others in list order.
    static std::vector<int> EngineOrder(const std::vector<int>& aFilterIndices, int aIndex);
    // Normalised scroll that brings a display position into view; 0 when all
    // cards fit on one screen.
    static float ScrollTargetFor(int aCount, float aPerScreen, int aPosition);

    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }
    void SetLicenseMapping(const std::map<std::string, int>& aMapping) { _licenseMapping = aMapping; }
    void InstantiateBikesCarousel(const std::vector<std::shared_ptr<ModelVO>>& aModels);
    void SetLicenceVisibility(const std::vector<int>& aActive, const std::vector<int>& aInactive);
    void SetFiltersVisibility(const std::vector<int>& aIndices);
    void UpdateFilterButtonsPosition();
    // Licence button index -> code (stored mapping first, else the segment's
    // list), and every card matched against it.
    void FilterItemsByLicense(int aIndex);
    void FilterItemsByEngine(int aIndex);
    void UpdateBikeItems();
    void SetUIData(const UIData& aData);
    void Cleanup();
    void ApplyTheme() {}
    // Info popup of one card open (when its toggle is on), every other closed.
    void OniButtonToggled(int aIndex);
    // The segment's licence codes the licence filter falls back on.
    void SetSegmentLicenses(const std::vector<std::string>& aCodes) { _segmentLicenses = aCodes; }

    const std::vector<BikeItem>& GetBikes() const { return _bikes; }
    const std::vector<int>& GetIndices() const { return _indices; }
    float GetItemSize() const { return _itemSize; }
    float GetItemsPerScreen() const { return _itemsPerScreen; }
    float GetCursorSize() const { return _cursorSize; }
    float GetCursorXMin() const { return _cursorXMin; }
    float GetCursorXMax() const { return _cursorXMax; }
    float GetScrollTarget() const { return _targetNormalizedPosition; }
    bool IsScrolling() const { return _isScrolling; }
    RadioButtonGroupBehavior* GetLicenceGroup() const { return _licenseButtonGroup.Get(); }
    RadioButtonGroupBehavior* GetEngineGroup() const { return _engineButtonGroup.Get(); }
    MultiToggleButtonBehavior* GetCategoryBar() const { return multiToggle.Get(); }
    const std::string& GetPowerLabel() const { return _powerLabelStr; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Engine::GameObject* FindObject(const std::string& aPath) const;
    void SetData(const std::shared_ptr<ModelVO>& aModel, Engine::GameObject* aCard, int aIndex, int aFilterIndex);
    void OnLicenseSelectionChanged(int aFrom, int aTo);
    void OnEngineSelectionChanged(int aFrom, int aTo);
    void CloseInfoPopups();
    void ScrollToFirstSelectable();
    void PlaceCursor();
    void Raise(const FreshOnCopy<std::function<void(const std::string&)>>& aEvent, const std::string& aValue);

    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<SmallIconButtonBehavior> _closeButtonCmp;
    Engine::Ref<UI::Text> _headerText;
    Engine::Ref<UI::Text> _headerBody;
    Engine::Ref<UI::Text> _licenseLabel;
    Engine::Ref<UI::Text> _engineTypeLabel;
    Engine::Ref<RadioButtonGroupBehavior> _licenseButtonGroup;
    Engine::Ref<RadioButtonGroupBehavior> _engineButtonGroup;
    Engine::Ref<Engine::GameObject> _itemsContainer;
    Engine::Ref<UI::ScrollRect> _scrollRectCmp;
    Engine::Ref<Engine::GameObject> _cursorBckg;
    Engine::Ref<Engine::GameObject> _cursor;
    float _itemSize = 480.0f;
    float _itemsPerScreen = 0.0f;
    float _cursorSize = 0.0f;
    float _cursorXMin = 0.0f;
    float _cursorXMax = 0.0f;
    float _targetNormalizedPosition = 0.0f;
    bool _isScrolling = false;
    std::string _powerLabelStr;
    std::string _ccLabelStr;
    // The units after the cards' figures ("kW (hp)", "cc"); none when empty.
    std::string _powerUnitStr;
    std::string _ccUnitStr;
    std::string _iPopupStr;
    std::map<std::string, int> _licenseMapping;
    std::vector<std::string> _segmentLicenses;
    std::vector<BikeItem> _bikes;
    std::vector<int> _indices;
    Segments _segmentId = Segments::NONE;
};
