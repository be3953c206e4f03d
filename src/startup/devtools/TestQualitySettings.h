#pragma once

#include "platform/engine/ComponentT.h"

// Developer panel: one button per quality level; a click switches to it.
class TestQualitySettings : public Engine::ComponentT<TestQualitySettings> {
public:
    TestQualitySettings() = default;
    // Copied by its (empty) property table (Instantiate): a copy draws its own panel.
    TestQualitySettings(const TestQualitySettings&) = delete;
    ~TestQualitySettings() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawPanel();

    int _panel = 0;
};
