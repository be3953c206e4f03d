#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/catalogue/Segments.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class Sprite;
}
namespace UI {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace UI
class BlinkAnimation;

// The drop-down list: a closed bar with the selected row's text (or a
// placeholder) and a list that slides open below it by growing the middle
// section and pushing the bottom section down. A tapped row pulses; when the
// pulse ends the list closes and reports the row's index (-1 for none).
class DropDownListBehavior : public Engine::ComponentT<DropDownListBehavior> {
public:
    // A list that cannot be opened is dimmed this far; its selection still reads.
    static constexpr float DISABLED_ALPHA = 0.7f;
    static void DescribeProperties(Engine::PropertyTable<DropDownListBehavior> aTable);
    enum class STATES { IDLE = 0, EXPANDING = 1, COLLAPSING = 2 };

    struct LIST_ITEM {
        Engine::Ref<Engine::GameObject> itemObject;
        // Shown in SelectedLabel when the row is chosen.
        std::string itemData;
        Engine::Ref<BlinkAnimation> blinkAnimation;
    };

    struct MULTI_COLUMN_ITEM {
        MULTI_COLUMN_ITEM(std::vector<std::string> aColumnText, std::string aSelectedText)
            : ColumnText(std::move(aColumnText)), SelectedText(std::move(aSelectedText))
        {}
        std::vector<std::string> ColumnText;
        std::string SelectedText;
    };

    static constexpr const char* DEFAULT_PLACEHOLDER = "Select country...";

    Engine::Ref<UI::Button> ExpandButton;
    Engine::Ref<UI::Button> CollapseButton;
    Engine::Ref<UI::Text> SelectedLabel;
    Engine::Ref<UI::ScrollRect> ScrollList;
    Engine::Ref<Engine::GameObject> MiddleSection;
    Engine::Ref<Engine::GameObject> BottomSection;
    Engine::Ref<Engine::GameObject> ItemList;
    Engine::Ref<Engine::GameObject> ItemTemplate;
    Engine::Ref<Engine::GameObject> LastItemTemplate;
    bool ShowLastItem = false;
    int MaxItems = 4;
    // Canvas units per second.
    float Speed = 100.0f;
    // Rows the open list shows; every Populate recomputes it.
    int Size = 10;
    // (index) a selection became final.
    FreshOnCopy<Engine::Event<int>> OnSelectionChanged;
    FreshOnCopy<Engine::Event<>> OnExpand;
    FreshOnCopy<Engine::Event<>> OnCollapse;

    int GetSelected() const { return _selected; }
    void SetSelectedProperty(int aIndex) { SetSelected(aIndex); }
    // The list's own "Enabled" (not the component's flag): stays false while
    // the list has a single row or none.
    bool IsListEnabled() const { return _enabled; }
    void SetListEnabled(bool aEnabled);
    const std::string& GetPlaceholderText() const { return _placeholderText; }
    void SetPlaceholderText(const std::string& aText);
    const std::vector<std::string>& GetLastItemTexts() const { return _lastItemTexts; }
    void SetLastItemTexts(std::vector<std::string> aTexts) { _lastItemTexts = std::move(aTexts); }
    Engine::GameObject* GetLastItem() const { return _lastItem.Get(); }
    const std::vector<LIST_ITEM>& GetListItems() const { return _items; }
    STATES GetState() const { return _state; }

    void Populate(const std::vector<std::string>& aItems);
    void Populate(const std::vector<MULTI_COLUMN_ITEM>& aItems);
    // Bike rows: a screenshot (or the catalogue image), a logo and a name each.
    void Populate(const std::vector<std::string>& aNames, const std::vector<std::string>& aCodes,
                  const std::vector<std::string>& aBikeImgFilePaths,
                  const std::vector<std::shared_ptr<Render::Sprite>>& aBikeLogoSprites, Segments _segmentId);

    // Shows the row (or the placeholder for -1), then reports the selection,
    // also when the index was ignored.
    void SetSelected(int aIndex);
    // Shows the row or the placeholder; reports nothing; ignores invalid indexes.
    void SetSelectedLabel(int aIndex);
    void Expand();
    void Collapse(bool aImmediately = false);
    void GetThemeableElements(Engine::GameObject*& aTop, Engine::GameObject*& aMiddle, Engine::GameObject*& aBottom,
                              Engine::GameObject*& aUpButton, Engine::GameObject*& aDownButton,
                              Engine::GameObject*& aLastItemTemplate) const;
    // Rows that fit between the list and the bottom of the screen; at least 3.
    static int GetMaxItemsUntilEdgeOfScreen(const DropDownListBehavior& aList, float aYClearence = 50.0f);

    void Awake() override;
    void Update() override;

private:
    void ClearRows();
    // A copy of the template placed at row aPosition; null without template or list.
    Engine::GameObject* PlaceRow(Engine::GameObject* aTemplate, int aPosition);
    void AddRow(Engine::GameObject* aRow, int aIndex, std::string aItemData);
    Engine::GameObject* AddLastRow(int aIndex);
    void FinishRows();
    void ChooseRow(int aIndex);
    void OnPulseEnded();
    float TemplateHeight() const;
    Engine::Routine LoadBikeImage(Engine::Ref<UI::Image> aImage, std::string aPath, std::string aCode,
                                  Segments aSegment);

    int _selected = -1;
    bool _enabled = true;
    std::string _placeholderText = DEFAULT_PLACEHOLDER;
    std::vector<std::string> _lastItemTexts;
    STATES _state = STATES::IDLE;
    float _targetHeight = 0.0f;
    float _targetPos = 0.0f;
    Engine::Ref<Engine::GameObject> _lastItem;
    FreshOnCopy<std::vector<LIST_ITEM>> _items;
};
