#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/components/BasePartsCarousel.h"
#include "src/configurator/components/PartsCarousel2DVerticalItem.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

class PartVO;
namespace UI {
class Button;
class ScrollRect;
} // namespace UI

// The part configurator's list of optional parts: a scrollable column of
// rows, one per part; a tap highlights a row, the highlighted row's action
// button asks to add or remove its part ("part_add", "part_remove"), and a
// scroll button pages down while more rows lie below. It is filled once.
class PartsCarousel2DVertical : public Engine::ComponentT<PartsCarousel2DVertical, BasePartsCarousel> {
public:
    static void DescribeProperties(Engine::PropertyTable<PartsCarousel2DVertical> aTable);

    static constexpr float MIN_SCROLLING_STOP_DISTANCE = 0.002f;
    static constexpr float MIN_DISTANCE_BUTTON_VISIBLE = 0.1f;
    // Share of the remaining scroll covered per frame.
    static constexpr float SCROLL_EASING = 0.15f;

    enum class STATES : int { IDLE = 0, SCROLLING = 1, SWIPING = 2, END_SWIPING = 3, SNAP_TO_ITEM = 4 };

    struct BIKE_PART_2D : BASE_BIKE_PART {
        Engine::Ref<PartsCarousel2DVerticalItem> item;
        glm::vec2 Size{0.0f};
    };

    // ("part_add" or "part_remove")
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;

    void Populate(const std::vector<std::shared_ptr<PartVO>>& aParts, const Render::Color& aThemeColor, int aSelected);
    void SetItemInUse(int aIndex, bool aInUse);
    int GetDisplayedSelected() const override;
    // The first highlighted row, or -1.
    int GetHighlightedItem() const;
    void SetHighlightedItem(int aIndex);
    // The list's scroll area reports its drags here (bound in the template).
    void OnBeginSwipe();
    void OnEndSwipe();
    void OnScrollButtonClickedHandler();

    STATES GetState() const { return _state; }
    float GetTargetNormalizedPosition() const { return _targetNormalizedPosition; }
    bool IsMeasured() const { return !_validateSize; }
    PartsCarousel2DVerticalItem* GetItem(int aIndex) const;

    void Awake() override;
    void LateUpdate() override;

private:
    void UpdateScrollButtonState();
    void OnItemClick(int aIndex);
    void OnItemAction(PartsCarousel2DVerticalItem::Action aAction);

    Engine::Ref<Engine::GameObject> _itemList;
    Engine::Ref<Engine::GameObject> _itemTemplate;
    Engine::Ref<UI::ScrollRect> _scrollRectCmp;
    Engine::Ref<UI::Button> _scrollButtonCmp;
    float _targetNormalizedPosition = 0.0f;
    float _sizeDelta = 0.0f;
    float _maskHeight = 0.0f;
    bool _validateSize = false;
    STATES _state = STATES::IDLE;
};
