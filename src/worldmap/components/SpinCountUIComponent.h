#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace UI {
class Font;
class Text;
} // namespace UI

namespace WorldMapView {

// A two-digit counter that rolls up from "00" to a number behind a mask:
// three texts move up one font size per step, the one leaving at the top
// comes back at the bottom with the next number, each step 0.01 s slower.
class SpinCountUIComponent : public Engine::ComponentT<SpinCountUIComponent> {
public:
    int numTextComponents = 3;
    int number = 0;
    int lastNumber = 0;
    int currentNumberIndex = 0;
    std::vector<Engine::Ref<UI::Text>> numbers;
    int fontSize = 0;
    float time = 0.0f;

    void Awake() override;
    void Start() override;

    void SetFont(const std::shared_ptr<UI::Font>& aFont);
    void SetFontSize(int aSize);
    void SetInitPositions();
    // A roll still running is stopped first, so the counter ends on aNumber.
    void SetNumber(int aNumber);
    Engine::Routine DoSpinNumbers();

    // The text at the middle of the window after the last step, "" before any.
    std::string GetShownText() const;
    bool IsSpinning() const { return _spin.IsRunning(); }
    // The duration of each step of the roll, in order (for the dump and tests).
    const std::vector<float>& GetStepTimes() const { return _stepTimes; }

private:
    static std::string Digits(int aNumber);

    Engine::Coroutine _spin;
    std::vector<float> _stepTimes;
};

} // namespace WorldMapView
