#pragma once

#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/toolkit/effects/GhostingParams.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GhostingSettings;

// Runs the showroom's ghosting: one global effect on the whole scene and any
// number of local ones on given renderers, each moving its amount a fraction
// of the remaining way to its target per frame. Sits on the main camera; the
// showroom's mediator hands it the requests. Disabled whenever nothing runs.
class GhostingBehavior : public Engine::ComponentT<GhostingBehavior, CoreViewBehavior> {
public:
    using EFFECT_TYPE = GhostingParams::EFFECT_TYPE;
    using SettingsArray = std::vector<std::shared_ptr<GhostingSettings>>;
    using RendererList = GhostingParams::RendererList;

    // One running effect.
    struct GhostingObject {
        float currentAmount = 0.0f;
        float targetAmount = 0.0f;
        float effectSpeed = 0.0f;
        std::shared_ptr<GhostingSettings> settings;
        bool environmentOnly = false;
        bool clearLocal = false;
        std::optional<RendererList> meshRenderers;
        std::optional<NotificationParams> onCompleteNotification;
    };

    static void DescribeProperties(Engine::PropertyTable<GhostingBehavior> aTable);

    Segments CurrentSegment = Segments::NONE;
    SettingsArray SettingTypes_Default;
    SettingsArray SettingTypes_VINTARO;
    SettingsArray SettingTypes_STREETAX;
    SettingsArray SettingTypes_MAXIROLLS;
    SettingsArray SettingTypes_CIRCUITA;
    SettingsArray SettingTypes_LONGHAUL;
    SettingsArray SettingTypes_TRAILWILD;
    SettingsArray SettingTypes_CITIFLUX;
    SettingsArray SettingTypes_DUNERIG;
    SettingsArray SettingTypes_WORKRIG;
    SettingsArray SettingTypes_RALLYRIG;
    // Raised for an effect carrying a completion notification once it has reached its target.
    std::function<void(const NotificationParams&)> OnTargetReached;

    void AddGhostingSetting(const std::shared_ptr<GhostingParams>& aParams);
    void StartEffect();
    // Every local effect goes, its renderers losing their overrides; the global one goes on.
    void ResetAllLocals();
    void UpdateSkybox(bool aForceDefault);
    const SettingsArray* GetSegmentGhostingSettings(bool aForceDefault) const;
    void UpdateGhostEffect(bool aForceUpdate);

    float GetLastGlobalValue() const { return _LastGlobalValue; }
    const std::optional<GhostingObject>& GetGlobalEffect() const { return _GlobalSettings; }
    const std::vector<GhostingObject>& GetLocalEffects() const { return _LocalSettings; }

protected:
    // A copy keeps the segment besides its settings; the running effects stay
    // with the original, whose renderers they name.
    void CopyState(const Engine::Component& aOriginal) override;
    void OnAwake() override;
    void OnUpdate() override;

private:
    // True when the effect had reached its target before this step.
    bool EvalSetting(GhostingObject& aEffect);

    float _Threshold = 0.05f;
    float _LastGlobalValue = 0.0f;
    std::optional<GhostingObject> _GlobalSettings;
    std::vector<GhostingObject> _LocalSettings;
};
