#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <cstdint>
#include <string>

namespace UI {
class Text;
}

// A two-state slide switch: a label on each side and a cursor that slides
// under the active one by a fixed step per frame. Children:
// "InputAreaButton", "LeftSideLabel", "RightSideLabel", "CursorArea/Cursor".
class ToggleButtonBehavior : public Engine::ComponentT<ToggleButtonBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ToggleButtonBehavior> aTable);
    static constexpr std::uint32_t TOGGLE_STATE_OFF = 0;
    static constexpr std::uint32_t TOGGLE_STATE_ON = 1;

    float ToggleSpeed = 0.1f;
    Render::Color OffLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    Render::Color OnLabelColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Raised after a tap with the new state.
    FreshOnCopy<Engine::Event<std::uint32_t>> OnToggled;

    std::uint32_t GetState() const { return _state; }
    // Animated; raises nothing.
    void SetStateProperty(std::uint32_t aState);
    const std::string& GetLeftSideString() const { return _leftSideString; }
    void SetLeftSideString(const std::string& aValue) { SetLeftSideString(aValue, _leftSideLabel.Get()); }
    const std::string& GetRightSideString() const { return _rightSideString; }
    void SetRightSideString(const std::string& aValue) { SetRightSideString(aValue, _rightSideLabel.Get()); }
    virtual void SetLeftSideString(const std::string& aValue, Engine::GameObject* aLeftSideLabel);
    virtual void SetRightSideString(const std::string& aValue, Engine::GameObject* aRightSideLabel);

    void SetState(std::uint32_t aNewState, bool aImmediately = false);
    void GetThemeableElements(Engine::GameObject*& aFrame, Engine::GameObject*& aCursor) const;

    void Awake() override;
    void Update() override;

protected:
    // The key-features switch sizes its cursor here.
    virtual void OnStateSet() {}
    virtual void BeforeStep() {}
    void Tap();
    bool HasParts() const;

    std::uint32_t _state = TOGGLE_STATE_OFF;
    std::string _leftSideString;
    std::string _rightSideString;
    Engine::Ref<Engine::GameObject> _leftSideLabel;
    Engine::Ref<Engine::GameObject> _rightSideLabel;
    Engine::Ref<Engine::GameObject> _inputButton;
    Engine::Ref<Engine::GameObject> _cursor;
    Engine::Ref<UI::Text> _leftSideLabelCmp;
    Engine::Ref<UI::Text> _rightSideLabelCmp;
    float _targetXAnchor = 0.0f;
    float _targetXPivot = 0.0f;
};
