/*
 * Keeps the configuration being edited, its catalogue model, the selected part types and the step
 * stack in memory, and hands them out as shared pointers. Part edits go through AddParts and
 * RemoveParts, which match by ID and flag the configuration as changed once something really
 * changed; they send no notification. Replacing the model or the selected part types does notify,
 * after the new value is stored, so a listener that reads back gets the new one.
 */
#include "src/configurator/ConfiguratorProxy.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/core/notes/ModelNotes.h"

#include "platform/text/Ascii.h"

#include <algorithm>

namespace {

// The key a part with several colours takes when none is chosen: the first
// colour's, unless a colour lacks a key.
void DefaultColorKey(PartVO& aPart)
{
    if (aPart.Colors.size() < 2 || !aPart.SelectedColorKey.empty()) {
        return;
    }
    // Also guards the line below: a null colour makes this false, so the indexed entry can be
    // dereferenced.
    const bool allKeyed = std::all_of(aPart.Colors.begin(), aPart.Colors.end(),
                                      [](const auto& aColor) { return aColor && !aColor->Key.empty(); });
    if (allKeyed) {
        aPart.SelectedColorKey = aPart.Colors[static_cast<std::size_t>(aPart.GetSelectedColorIndex())]->Key;
    }
}

void MarkChanged(ModelConfigVO& aConfig)
{
    aConfig.IsChanged = true;
    aConfig.IsSaved = false;
}

} // namespace

ConfiguratorProxy::ConfiguratorProxy() : Mvc::Proxy(NAME)
{}

std::shared_ptr<ModelConfigVO> ConfiguratorProxy::GetCurrentConfig()
{
    // After SetCurrentConfig(nullptr) the next read lands here and starts an empty configuration,
    // so callers need no null check.
    if (!_currentConfig) {
        _currentConfig = std::make_shared<ModelConfigVO>();
    }
    return _currentConfig;
}

void ConfiguratorProxy::SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig)
{
    if (aConfig != _currentConfig) {
        _currentConfig = std::move(aConfig);
    }
}

void ConfiguratorProxy::SetCurrentModelData(std::shared_ptr<ModelVO> aModel)
{
    // Compares pointers, not contents: a model edited in place and set again is not announced.
    if (aModel == _currentModelData) {
        return;
    }
    _currentModelData = std::move(aModel);
    SendNotification(ModelNotes::MODEL_UPDATED, _currentModelData);
}

void ConfiguratorProxy::SetSelectedPartTypes(std::shared_ptr<std::vector<std::string>> aPartTypes)
{
    if (aPartTypes == _selectedPartTypes) {
        return;
    }
    _selectedPartTypes = std::move(aPartTypes);
    // Listeners get a copy of the list, and an empty one when the selection was cleared with null.
    SendNotification(BikeloftNotes::SELECTED_PARTTYPES_UPDATED,
                     _selectedPartTypes ? *_selectedPartTypes : std::vector<std::string>());
}

bool ConfiguratorProxy::AddParts(const PartList& aParts)
{
    std::shared_ptr<ModelConfigVO> config = GetCurrentConfig();
    bool added = false;
    for (const auto& part : aParts) {
        // Checked against the configuration as it grows, so repeats within the list are caught
        // too: with A configured, adding A, B, B stores B once.
        if (!part || getPartConfigured(part->ID)) {
            continue;
        }
        // Writes to the caller's own object, since the configuration stores that same pointer.
        DefaultColorKey(*part);
        config->Parts.push_back(part);
        added = true;
    }
    if (added) {
        MarkChanged(*config);
    }
    return added;
}

bool ConfiguratorProxy::RemoveParts(const PartList& aParts)
{
    std::shared_ptr<ModelConfigVO> config = GetCurrentConfig();
    bool removed = false;
    for (const auto& part : aParts) {
        if (!part) {
            continue;
        }
        // Matches by ID, so another object with the same ID removes the configured one. Each entry
        // erases only the first match.
        auto found = std::find_if(config->Parts.begin(), config->Parts.end(), [&part](const auto& aConfigured) {
            return aConfigured && aConfigured->ID == part->ID;
        });
        if (found != config->Parts.end()) {
            config->Parts.erase(found);
            removed = true;
        }
    }
    if (removed) {
        MarkChanged(*config);
    }
    return removed;
}

std::shared_ptr<PartVO> ConfiguratorProxy::getPartConfigured(const std::string& aPartId)
{
    for (const auto& part : GetCurrentConfig()->Parts) {
        if (part && part->ID == aPartId) {
            return part;
        }
    }
    return nullptr;
}

ConfiguratorProxy::PartList ConfiguratorProxy::getPartsConfiguredByType(const std::string& aPartType)
{
    PartList parts;
    // Both sides are lowered, unlike the ID lookup above, which is case-sensitive.
    const std::string wanted = Text::ToLowerAscii(aPartType);
    for (const auto& part : GetCurrentConfig()->Parts) {
        if (part && Text::ToLowerAscii(part->PartType) == wanted) {
            parts.push_back(part);
        }
    }
    return parts;
}

void ConfiguratorProxy::AddStep(std::shared_ptr<PartTypesParam> aParams, ConfigStepVO::STEP_TYPE aType)
{
    auto step = std::make_shared<ConfigStepVO>();
    step->Type = aType;
    step->PartParams = std::move(aParams);
    _steps.push_back(std::move(step));
}

std::shared_ptr<ConfigStepVO> ConfiguratorProxy::GetLastStep() const
{
    return _steps.empty() ? nullptr : _steps.back();
}

void ConfiguratorProxy::RemoveLastStep()
{
    if (!_steps.empty()) {
        _steps.pop_back();
    }
}

void ConfiguratorProxy::RemoveAllSteps()
{
    _steps.clear();
}

std::string ConfiguratorProxy::ScreenOf(const Bikeloft::ApplicationStateProxy* aStates)
{
    const std::shared_ptr<Bikeloft::AppStateVO> state = aStates ? aStates->GetState() : nullptr;
    // Only a missing state gives an empty string; a state whose two names are both empty gives
    // "/".
    return state ? state->State + "/" + state->SubState : std::string();
}
