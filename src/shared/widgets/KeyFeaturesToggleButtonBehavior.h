#pragma once

#include "src/shared/widgets/ToggleButtonBehavior.h"

// The two-state switch whose cursor takes the width of the active label (+ 40).
class KeyFeaturesToggleButtonBehavior
    : public Engine::ComponentT<KeyFeaturesToggleButtonBehavior, ToggleButtonBehavior> {
public:
    static constexpr float CURSOR_MARGIN = 40.0f;

    using ToggleButtonBehavior::SetLeftSideString;
    using ToggleButtonBehavior::SetRightSideString;
    void SetLeftSideString(const std::string& aValue, Engine::GameObject* aLeftSideLabel) override;
    void SetRightSideString(const std::string& aValue, Engine::GameObject* aRightSideLabel) override;

    float GetTargetXSize() const { return _targetXSize; }

protected:
    void OnStateSet() override { UpdateCursorSize(); }
    void BeforeStep() override;

private:
    void UpdateCursorSize();

    // 100 is the unmeasured width: the step measures again while it holds.
    float _targetXSize = 100.0f;
};
