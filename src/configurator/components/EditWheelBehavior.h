/*
 * Declares a wheel that its owner fills with SetData and hears back from through callbacks. Every
 * way of choosing, by drag, dot or call, ends in UpdateSelection, which keeps the index, while
 * Update moves the angles and the column towards their targets. Indexes run from 0 to _numDots,
 * and index 0 belongs to StartDot instead of a generated dot. The callbacks and most object
 * references are tested before use, so an owner can set just those it needs.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

class EditWheelAnimation;
namespace UI {
class Image;
class RectTransform;
} // namespace UI

// The configurator's rotary selector: a handle on an arc of at most 270
// degrees, a dot per category after the first, a column of titles that
// scrolls with the choice and a centre button that confirms it. It knows
// nothing of bikes; its owner gets the choices through the events.
class EditWheelBehavior : public Engine::ComponentT<EditWheelBehavior>,
                          public UI::IBeginDragHandler,
                          public UI::IDragHandler,
                          public UI::IEndDragHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<EditWheelBehavior> aTable);

    static constexpr float ITEMS_SPACING = 200.0f;
    enum class STATE : int { IDLE = 0, SCROLLING = 1, SNAP_TO_ITEM = 2 };

    // Built by SetData from one CategoryData; key and partTypes are handed back to the owner in
    // OnChange and OnSelect.
    struct Category {
        std::string key;
        std::string title;
        std::vector<std::string> partTypes;
        std::string partCount;
        // Empty if there is no row template; the category can still be selected.
        Engine::Ref<Engine::GameObject> item;
        // Extra column shift for a title with a blank, otherwise 0.
        float offset = 0.0f;
        bool splitToTwoLines = false;
    };
    // What the owner gives per category.
    struct CategoryData {
        std::string categoryKey;
        std::string category;
        std::string parts;
        std::vector<std::string> partTypes;
        bool edited = false;
    };

    Engine::Ref<Engine::GameObject> Track;
    Engine::Ref<Engine::GameObject> Rings;
    Engine::Ref<Engine::GameObject> Dragger;
    Engine::Ref<Engine::GameObject> StartDot;
    Engine::Ref<Engine::GameObject> DotTemplate;
    Engine::Ref<Engine::GameObject> ButtonItem;
    Engine::Ref<Engine::GameObject> CategoryItem;
    Engine::Ref<Engine::GameObject> CategoriesContainer;
    bool HasColorPanel = true;
    // While false, the centre button is disabled at index 0, though the handle can still go there.
    bool CanSelectFirstCategory = false;
    bool ShowDots = true;
    bool SnapToItem = true;
    float IdleAnimationTimer = 10.0f;
    // Half the side of the square around the handle in which a drag may start: 75 gives 150 by
    // 150.
    float draggerHitArea = 75.0f;

    // (key, part types, index)
    FreshOnCopy<std::function<void(const std::string&, const std::vector<std::string>&, int)>> OnChange;
    // Raised by the centre button alone; moving the wheel raises OnChange.
    FreshOnCopy<std::function<void(const std::string&, const std::vector<std::string>&, int)>> OnSelect;
    FreshOnCopy<std::function<void(STATE)>> OnState;
    FreshOnCopy<std::function<void(bool)>> OnShowColorOptions;
    FreshOnCopy<std::function<void()>> OnColorCategoryChanged;
    // (angle, angle / MAX_ROTATION), while snapping is off
    FreshOnCopy<std::function<void(float, float)>> OnRotationChanged;

    EditWheelBehavior() = default;
    // Copied by its property table (Instantiate).
    EditWheelBehavior(const EditWheelBehavior&) = delete;

    void SetData(const std::vector<CategoryData>& aCategories, int aInitialSelection, bool aNotify);
    void Clear();
    void Reset();
    void SetCategory(int aIndex);
    void SetCategoryEdited(int aIndex, bool aEdited);
    // Jumps there at once; aNotify decides whether OnChange is raised.
    void ChangeCategory(int aIndex, bool aNotify);
    void UpdateSelection(int aIndex, bool aNotify);

    const std::vector<Category>& GetCategories() const { return _categories; }
    const std::vector<Engine::Ref<Engine::GameObject>>& GetDots() const { return _dots; }
    int GetSelectedIndex() const { return _currentIndex; }
    STATE GetState() const { return _currentState; }
    void SetState(STATE aState);
    // Up to two categories use a short arc of 30 degrees, more use 270. Three categories have two
    // dots and so a step of 135.
    float GetMaxRotation() const { return _numDots < 2 ? 30.0f : 270.0f; }
    float GetCurrentRotation() const { return _currentRotation; }
    float GetTargetRotation() const { return _targetRotation; }
    // Starts the idle hint countdown (the owner does on every category change).
    void SetIdleCountdown(float aSeconds) { _idleCountdown = aSeconds; }

    void OnBeginDrag(UI::PointerEventData& aData) override;
    void OnDrag(UI::PointerEventData& aData) override;
    void OnEndDrag(UI::PointerEventData& aData) override;

    void Awake() override;
    void Update() override;

private:
    int TruncatedStep() const;
    void SetupDot(Engine::GameObject* aDot, int aIndex);
    void OnDotClicked(int aIndex);
    void OnButtonClick();
    void UpdateRotation();
    void UpdateTargetRotation();
    void SplitCategoryNames();
    void ResizeCategoryNames();
    void PlaceColumn(bool aAtOnce);

    std::vector<Category> _categories;
    // Entry i belongs to category i + 1.
    std::vector<Engine::Ref<Engine::GameObject>> _dots;
    int _numDots = 0;
    // -1 until a selection is made, and again after Clear.
    int _currentIndex = -1;
    float _currentRotation = 0.0f;
    // Degrees; _currentRotation follows it while the state is not IDLE.
    float _targetRotation = 0.0f;
    float _currentRingsRotation = 1.0f;
    // 90 degrees per index and independent of the number of dots, unlike the handle's target.
    float _targetRingsRotation = 0.0f;
    glm::vec2 _columnTarget{0.0f};
    // Seconds left until the next hint; 0 or less means off.
    float _idleCountdown = 0.0f;
    float _colorCountdown = 0.0f;
    // Needed beside the time, as UpdateSelection can cancel a countdown that is still running.
    bool _colorCountdownOn = false;
    // Set by ChangeCategory and used up by the next Update, whatever the state.
    bool _resizePending = false;
    STATE _currentState = STATE::IDLE;
    Engine::Ref<UI::RectTransform> _rect;
    Engine::Ref<UI::RectTransform> _draggerRect;
    Engine::Ref<UI::Image> _trackImage;
    Engine::Ref<EditWheelAnimation> _idleAnimation;
};
