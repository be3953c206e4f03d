/*
 * Turns ghosting requests into running effects and steps them once per update. AddGhostingSetting
 * picks the settings asset by current segment and effect type and stores the request as the single
 * global effect or as one more local effect. StartEffect then enables the component and takes the
 * first step. UpdateGhostEffect applies each effect's amount, lets EvalSetting move it towards its
 * target, drops finished effects and disables the component when none is left.
 */
#include "src/toolkit/effects/GhostingBehavior.h"

#include "src/toolkit/effects/GhostingSettings.h"

#include "platform/engine/CopyMembers.h"
#include "platform/engine/PropertyTable.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// The member is a template argument, so each array gets its own plain function, which AssetList
// can take as setter without any captured state.
template <GhostingBehavior::SettingsArray GhostingBehavior::*Member>
void SetArray(GhostingBehavior& aBehavior, GhostingBehavior::SettingsArray aArray)
{
    aBehavior.*Member = std::move(aArray);
}

template <GhostingBehavior::SettingsArray GhostingBehavior::*Member>
const GhostingBehavior::SettingsArray& GetArray(const GhostingBehavior& aBehavior)
{
    return aBehavior.*Member;
}

} // namespace

void GhostingBehavior::DescribeProperties(Engine::PropertyTable<GhostingBehavior> aTable)
{
    // This function hides the base class's one of the same name, so the base's properties are
    // described by an explicit call.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable
        .AssetList<GhostingSettings>("SettingTypes_Default", &GetArray<&GhostingBehavior::SettingTypes_Default>,
                                     &SetArray<&GhostingBehavior::SettingTypes_Default>)
        .AssetList<GhostingSettings>("SettingTypes_VINTARO", &GetArray<&GhostingBehavior::SettingTypes_VINTARO>,
                                     &SetArray<&GhostingBehavior::SettingTypes_VINTARO>)
        .AssetList<GhostingSettings>("SettingTypes_STREETAX", &GetArray<&GhostingBehavior::SettingTypes_STREETAX>,
                                     &SetArray<&GhostingBehavior::SettingTypes_STREETAX>)
        .AssetList<GhostingSettings>("SettingTypes_MAXIROLLS", &GetArray<&GhostingBehavior::SettingTypes_MAXIROLLS>,
                                     &SetArray<&GhostingBehavior::SettingTypes_MAXIROLLS>)
        .AssetList<GhostingSettings>("SettingTypes_CIRCUITA", &GetArray<&GhostingBehavior::SettingTypes_CIRCUITA>,
                                     &SetArray<&GhostingBehavior::SettingTypes_CIRCUITA>)
        .AssetList<GhostingSettings>("SettingTypes_LONGHAUL", &GetArray<&GhostingBehavior::SettingTypes_LONGHAUL>,
                                     &SetArray<&GhostingBehavior::SettingTypes_LONGHAUL>)
        .AssetList<GhostingSettings>("SettingTypes_TRAILWILD", &GetArray<&GhostingBehavior::SettingTypes_TRAILWILD>,
                                     &SetArray<&GhostingBehavior::SettingTypes_TRAILWILD>)
        .AssetList<GhostingSettings>("SettingTypes_CITIFLUX", &GetArray<&GhostingBehavior::SettingTypes_CITIFLUX>,
                                     &SetArray<&GhostingBehavior::SettingTypes_CITIFLUX>)
        .AssetList<GhostingSettings>("SettingTypes_DUNERIG", &GetArray<&GhostingBehavior::SettingTypes_DUNERIG>,
                                     &SetArray<&GhostingBehavior::SettingTypes_DUNERIG>)
        .AssetList<GhostingSettings>("SettingTypes_WORKRIG", &GetArray<&GhostingBehavior::SettingTypes_WORKRIG>,
                                     &SetArray<&GhostingBehavior::SettingTypes_WORKRIG>)
        .AssetList<GhostingSettings>("SettingTypes_RALLYRIG", &GetArray<&GhostingBehavior::SettingTypes_RALLYRIG>,
                                     &SetArray<&GhostingBehavior::SettingTypes_RALLYRIG>);
}

void GhostingBehavior::CopyState(const Engine::Component& aOriginal)
{
    ComponentT::CopyState(aOriginal);
    // CurrentSegment is not in the property table, so it is copied by hand.
    Engine::CopyMembers(aOriginal, *this, &GhostingBehavior::CurrentSegment);
}

void GhostingBehavior::OnAwake()
{
    UpdateGhostEffect(true);
}

void GhostingBehavior::OnUpdate()
{
    UpdateGhostEffect(false);
}

// The result points at a member and is never null; it may be an empty array, since a segment
// without entries does not fall back to the default one.
const GhostingBehavior::SettingsArray* GhostingBehavior::GetSegmentGhostingSettings(bool aForceDefault) const
{
    if (aForceDefault) {
        return &SettingTypes_Default;
    }
    switch (CurrentSegment) {
    case Segments::VINTARO:
        return &SettingTypes_VINTARO;
    case Segments::STREETAX:
        return &SettingTypes_STREETAX;
    case Segments::MAXIROLLS:
        return &SettingTypes_MAXIROLLS;
    case Segments::CIRCUITA:
        return &SettingTypes_CIRCUITA;
    case Segments::LONGHAUL:
        return &SettingTypes_LONGHAUL;
    case Segments::TRAILWILD:
        return &SettingTypes_TRAILWILD;
    case Segments::CITIFLUX:
        return &SettingTypes_CITIFLUX;
    case Segments::DUNERIG:
        return &SettingTypes_DUNERIG;
    case Segments::WORKRIG:
        return &SettingTypes_WORKRIG;
    case Segments::RALLYRIG:
        return &SettingTypes_RALLYRIG;
    default:
        // QUADRUN, NONE and anything outside the list.
        return &SettingTypes_Default;
    }
}

void GhostingBehavior::AddGhostingSetting(const std::shared_ptr<GhostingParams>& aParams)
{
    if (!aParams) {
        return;
    }
    const SettingsArray* settings = GetSegmentGhostingSettings(false);
    // The type's number is the position in the array: PART_SELECT is 1 and so needs at least two
    // entries.
    const auto index = static_cast<std::size_t>(aParams->effectType);
    // A type beyond a shorter array adds nothing, like an empty entry.
    if (!settings || index >= settings->size() || !(*settings)[index]) {
        return;
    }
    GhostingObject effect;
    effect.currentAmount = aParams->startAmount;
    effect.targetAmount = aParams->targetAmount;
    effect.effectSpeed = aParams->effectSpeed;
    // The asset is fixed at this moment; a later change of CurrentSegment does not affect an
    // effect already stored.
    effect.settings = (*settings)[index];
    effect.environmentOnly = aParams->environmentOnly;
    effect.clearLocal = aParams->clearLocal;
    effect.meshRenderers = aParams->meshRenderers;
    effect.onCompleteNotification = aParams->onCompleteNotification;
    // The presence of a list decides, not its length: an empty list still makes a local effect.
    // Locals are appended, so a second request for the same renderers runs beside the first.
    if (effect.meshRenderers) {
        _LocalSettings.push_back(std::move(effect));
        return;
    }
    // If 0.6 was the amount last applied, a start of -1 becomes 0.6 and the look goes on without a
    // jump. Local effects have left the method by now and get no such treatment.
    if (effect.currentAmount == -1.0f) {
        effect.currentAmount = _LastGlobalValue;
    }
    // Replaces a global effect still under way, whose completion notification is then not raised.
    _GlobalSettings = std::move(effect);
}

void GhostingBehavior::StartEffect()
{
    if (!_GlobalSettings && _LocalSettings.empty()) {
        return;
    }
    // Adding a request does not enable the component; this does. The step that follows applies the
    // start amount at once instead of at the next update.
    SetEnabled(true);
    UpdateGhostEffect(false);
}

void GhostingBehavior::ResetAllLocals()
{
    if (!_GlobalSettings && _LocalSettings.empty()) {
        return;
    }
    // Clears the renderers whatever clearLocal says; that flag counts only when an effect finishes
    // by itself.
    for (const auto& effect : _LocalSettings) {
        if (effect.meshRenderers) {
            effect.settings->RemoveLocal(*effect.meshRenderers);
        }
    }
    _LocalSettings = {};
}

void GhostingBehavior::UpdateSkybox(bool aForceDefault)
{
    const SettingsArray* settings = GetSegmentGhostingSettings(aForceDefault);
    // Only the first entry, the GLOBAL_GHOST one, describes the surroundings. Without it the scene
    // keeps its present skybox, ambient colour and fog switch.
    if (!settings || settings->empty() || !settings->front()) {
        return;
    }
    const GhostingSettings& first = *settings->front();
    // An entry without a skybox keeps the current one, yet its ambient colour and fog switch are
    // still set.
    if (first.EnvironmentSkyBox) {
        Render::RenderSettings::SetSkybox(first.EnvironmentSkyBox);
    }
    Render::RenderSettings::SetAmbientSkyColor(first.EnvironmentSkyBoxColor);
    Render::RenderSettings::SetFog(first.HasFog);
}

void GhostingBehavior::UpdateGhostEffect(bool)
{
    if (_GlobalSettings) {
        GhostingObject& global = *_GlobalSettings;
        if (global.settings->HasChanged()) {
            global.settings->RememberCurrentSettings();
        }
        // Applied before EvalSetting moves the amount, so the start amount is shown first and the
        // target itself is shown before the effect ends. _LastGlobalValue therefore holds what is
        // on screen, not the next amount.
        global.settings->ApplyGlobal(global.currentAmount, global.environmentOnly);
        _LastGlobalValue = global.currentAmount;
        if (EvalSetting(global)) {
            _GlobalSettings.reset();
        }
    }
    if (!_LocalSettings.empty()) {
        // Indices are only collected here, because erasing inside the loop would shift the effects
        // still to be visited.
        std::vector<std::size_t> finished;
        for (std::size_t i = 0; i < _LocalSettings.size(); ++i) {
            GhostingObject& local = _LocalSettings[i];
            if (local.settings->HasChanged()) {
                local.settings->RememberCurrentSettings();
            }
            local.settings->ApplyLocal(*local.meshRenderers, local.currentAmount);
            if (EvalSetting(local)) {
                finished.push_back(i);
            }
        }
        // Finished local effects stay at their target while the global one runs.
        if (_GlobalSettings) {
            return;
        }
        // Goes from the back so that the remaining indices stay right: with 0 and 2 finished,
        // erasing 0 first would move effect 2 to position 1.
        for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
            GhostingObject& local = _LocalSettings[*it];
            // Without clearLocal the renderers keep their last overrides, and ResetAllLocals can
            // no longer reach them once the effect is erased.
            if (local.clearLocal && local.meshRenderers) {
                local.settings->RemoveLocal(*local.meshRenderers);
            }
            _LocalSettings.erase(_LocalSettings.begin() + static_cast<std::ptrdiff_t>(*it));
        }
    }
    if (!_GlobalSettings && _LocalSettings.empty()) {
        SetEnabled(false);
    }
}

bool GhostingBehavior::EvalSetting(GhostingObject& aEffect)
{
    // The exact comparison works because the step below assigns the target itself. From 0 to 1 at
    // speed 0.5 the applied amounts are 0, 0.5, 0.75, 0.875, 0.9375, 0.96875 and 1; the call after
    // 1 was applied returns true.
    if (aEffect.currentAmount == aEffect.targetAmount) {
        if (aEffect.onCompleteNotification && OnTargetReached) {
            OnTargetReached(*aEffect.onCompleteNotification);
        }
        return true;
    }
    // Covering a fraction of the remaining way would only creep towards the target, so the last
    // stretch below _Threshold is taken in one go.
    if (std::abs(aEffect.targetAmount - aEffect.currentAmount) < _Threshold) {
        aEffect.currentAmount = aEffect.targetAmount;
    } else {
        // A speed of 1 or more reaches the target in one step; at 0 an effect further away than
        // the threshold never finishes.
        const float t = std::clamp(aEffect.effectSpeed, 0.0f, 1.0f);
        aEffect.currentAmount += (aEffect.targetAmount - aEffect.currentAmount) * t;
    }
    return false;
}
