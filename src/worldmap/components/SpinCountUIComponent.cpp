/*
 * Rolls a column of number texts upward through a masked window until the wanted number stands in
 * it. Awake builds the texts, SetInitPositions lines them up below the window, and SetNumber
 * resets the column and starts DoSpinNumbers, which moves everything up one row per pass and
 * reuses the text leaving at the top for the next number below. The row height is fontSize, so
 * SetFontSize also resizes the window and lines the texts up again.
 */
#include "src/worldmap/components/SpinCountUIComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace WorldMapView {

namespace {

constexpr float kCounterWidth = 100.0f;

} // namespace

std::string SpinCountUIComponent::Digits(int aNumber)
{
    // 7 gives "07", 12 gives "12".
    return aNumber <= 9 ? "0" + std::to_string(aNumber) : std::to_string(aNumber);
}

void SpinCountUIComponent::Awake()
{
    GetTransform()->SetLocalScale({1, 1, 1});
    // The mask clips to this object's graphic, so an Image must exist even though it is not drawn
    // itself.
    if (!GetComponent<UI::Image>()) {
        GetGameObject()->AddComponent<UI::Image>();
    }
    UI::Mask* mask = GetComponent<UI::Mask>();
    if (!mask) {
        mask = GetGameObject()->AddComponent<UI::Mask>();
    }
    mask->SetShowMaskGraphic(false);
    numbers.clear();
    for (int i = 0; i < numTextComponents; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Number " + std::to_string(i + 1));
        object->AddComponent<UI::RectTransform>();
        object->GetTransform()->SetParent(GetTransform(), false);
        auto* text = object->AddComponent<UI::Text>();
        text->SetText(std::to_string(i));
        text->SetAlignment(UI::TextAnchor::MiddleCenter);
        object->GetTransform()->SetLocalPosition({0, 0, 0});
        object->GetTransform()->SetLocalScale({1, 1, 1});
        object->AddComponent<UI::Shadow>()->SetEffectDistance({2, -2});
        numbers.emplace_back(text);
    }
}

void SpinCountUIComponent::Start()
{
    SetInitPositions();
}

void SpinCountUIComponent::SetFont(const std::shared_ptr<UI::Font>& aFont)
{
    for (const Engine::Ref<UI::Text>& text : numbers) {
        if (text) {
            text->SetFont(aFont);
        }
    }
}

void SpinCountUIComponent::SetFontSize(int aSize)
{
    fontSize = aSize;
    for (const Engine::Ref<UI::Text>& text : numbers) {
        if (text) {
            text->SetFontSize(aSize);
        }
    }
    if (auto* rect = dynamic_cast<UI::RectTransform*>(GetTransform())) {
        // One row high, so the window has room for a single number.
        rect->SetSizeDelta({kCounterWidth, static_cast<float>(aSize)});
    }
    SetInitPositions();
}

void SpinCountUIComponent::SetInitPositions()
{
    if (numbers.empty() || !numbers.front()) {
        return;
    }
    const float size = static_cast<float>(fontSize);
    for (std::size_t i = 0; i < numbers.size() && i < 3; ++i) {
        if (numbers[i]) {
            // At font size 40 the rows start at -40, -80 and -120, so the first pass brings the
            // first text to 0.
            numbers[i]->GetTransform()->SetLocalPosition({0, -size * static_cast<float>(i + 1), 0});
        }
    }
}

void SpinCountUIComponent::SetNumber(int aNumber)
{
    // Two rolls at once would move the same texts twice a frame and stop on
    // whichever number they met first.
    if (_spin.IsRunning()) {
        StopCoroutine(_spin);
    }
    number = aNumber;
    for (std::size_t i = 0; i < numbers.size() && i < 3; ++i) {
        if (numbers[i]) {
            numbers[i]->SetText(Digits(static_cast<int>(i)));
        }
    }
    lastNumber = 2;
    currentNumberIndex = -1;
    SetInitPositions();
    // Larger numbers start faster: 3 gives 0.07 s per row, while 12 would give -0.02 and gets
    // 0.01, as the roll divides by time and needs it above 0.
    time = 0.1f - 0.01f * static_cast<float>(aNumber);
    if (time <= 0.0f) {
        time = 0.01f;
    }
    _stepTimes.clear();
    if (GetGameObject()->IsActiveInHierarchy()) {
        _spin = StartCoroutine(DoSpinNumbers());
    }
}

Engine::Routine SpinCountUIComponent::DoSpinNumbers()
{
    const float size = static_cast<float>(fontSize);
    while (true) {
        _stepTimes.push_back(time);
        // Each frame is computed from these starts, not from the frame before, so rounding does
        // not build up within a pass.
        std::vector<glm::vec3> starts;
        for (const Engine::Ref<UI::Text>& text : numbers) {
            starts.push_back(text ? text->GetTransform()->GetLocalPosition() : glm::vec3(0.0f));
        }
        float elapsed = 0.0f;
        while (elapsed < time) {
            const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
                if (numbers[i]) {
                    numbers[i]->GetTransform()->SetLocalPosition(starts[i] + glm::vec3(0, size * t, 0));
                }
            }
            elapsed += Engine::Time::GetDeltaTime();
            co_await Engine::WaitForEndOfFrame{};
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (!numbers[i]) {
                continue;
            }
            Engine::Transform* transform = numbers[i]->GetTransform();
            glm::vec3 position = starts[i] + glm::vec3(0, size, 0);
            // The one that left the window at the top comes in below with the next number.
            if (std::abs(position.y - size) < 1e-3f) {
                // At size 40 the second pass takes the first text from 0 to 40; it goes to -80 and
                // becomes "03".
                position.y = -2.0f * size;
                ++lastNumber;
                numbers[i]->SetText(Digits(lastNumber));
            }
            transform->SetLocalPosition(position);
        }
        // From -1 the first pass selects text 0; afterwards the index follows the texts in the
        // order they reach the middle.
        currentNumberIndex = currentNumberIndex + 1 >= static_cast<int>(numbers.size()) ? 0 : currentNumberIndex + 1;
        const Engine::Ref<UI::Text>& middle = numbers[static_cast<std::size_t>(currentNumberIndex)];
        // Searches within the text because it may be padded: for 3, with three texts, the fourth
        // pass puts "03" in the middle while lastNumber is 5, and the roll ends.
        if (number < lastNumber && middle && middle->GetText().find(std::to_string(number)) != std::string::npos) {
            co_return;
        }
        // Each row takes longer than the one before, so a roll to 3 slows down through 0.07, 0.08,
        // 0.09 and 0.10 s.
        time += 0.01f;
    }
}

std::string SpinCountUIComponent::GetShownText() const
{
    // Empty until the first pass has ended, since SetNumber puts the index back to -1.
    if (currentNumberIndex < 0 || currentNumberIndex >= static_cast<int>(numbers.size()) ||
        !numbers[static_cast<std::size_t>(currentNumberIndex)]) {
        return "";
    }
    return numbers[static_cast<std::size_t>(currentNumberIndex)]->GetText();
}

} // namespace WorldMapView
