#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

#include <memory>

class GhostingSettings;

// Developer panel: drives one ghosting settings asset by hand (amount
// slider) and switches the shaders to their mobile level of detail, and
// re-applies the asset whenever it or its values change while running.
class TestGhosting : public Engine::ComponentT<TestGhosting> {
public:
    static void DescribeProperties(Engine::PropertyTable<TestGhosting> aTable);
    static constexpr int MOBILE_SHADER_LOD = 400;

    TestGhosting() = default;
    // Copied by its property table (Instantiate).
    TestGhosting(const TestGhosting&) = delete;
    ~TestGhosting() override;

    float GhostingAmount = 0.0f;
    std::shared_ptr<::GhostingSettings> GhostingSettings;
    bool UseFallback = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(bool aForce);
    void DrawPanel();

    std::shared_ptr<::GhostingSettings> _GhostingSettings;
    float _GhostingAmount = 0.0f;
    bool _UseFallback = false;
    int _panel = 0;
};
