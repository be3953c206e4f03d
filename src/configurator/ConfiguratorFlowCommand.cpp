/*
 * Turns notes from the part editor and list mode into camera moves, ghosting requests, navigation
 * steps and part lists. Change notes store the selected types, then adjust camera and ghosting;
 * selection notes go through PrepareEditPartsMode, which pushes steps and opens either the 3D
 * carousel of one type or a 2D list. Steps and selection live in ConfiguratorProxy, preview
 * branches and highlighted renderers in ModelLoaderProxy, so what one command leaves there shapes
 * what the next one does.
 */
#include "src/configurator/ConfiguratorFlowCommand.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/ConfiguratorTexts.h"
#include "src/configurator/EditPartsParams.h"
#include "src/toolkit/effects/GhostingParams.h"
#include "src/configurator/PartTypesParam.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Log.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace {

constexpr const char* COLOR_CHANGE = "COLOR_CHANGE";
constexpr const char* ACCESSORY_BUNDLES = "ACCESSORY_BUNDLES";
constexpr const char* CATEGORY_SELECT = "CATEGORY_SELECT";

bool Holds(const std::vector<std::string>& aList, const std::string& aValue)
{
    return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

// Part types are compared without regard to ASCII case, so "Seat" matches "SEAT"; Holds above
// compares exactly.
bool SameType(const std::string& aLeft, const std::string& aRight)
{
    return Text::ToLowerAscii(aLeft) == Text::ToLowerAscii(aRight);
}

// Compares addresses, so two objects with the same ID count as different parts.
bool HoldsPart(const ConfiguratorFlowCommand::PartList& aList, const PartVO* aPart)
{
    return std::any_of(aList.begin(), aList.end(), [aPart](const auto& aEntry) { return aEntry.get() == aPart; });
}

std::string Joined(const std::vector<std::string>& aList)
{
    std::string text;
    for (const auto& entry : aList) {
        text += (text.empty() ? "" : ", ") + entry;
    }
    return text;
}

void LogTypes(const std::vector<std::string>& aTypes)
{
    for (const auto& type : aTypes) {
        AppLogger::Log("type: " + type);
    }
}

} // namespace

ConfiguratorProxy* ConfiguratorFlowCommand::ConfigProxy()
{
    // The pointer is kept after the first successful lookup; a null result is looked up again on
    // the next call.
    if (!_ConfigProxy && GetFacade()) {
        _ConfigProxy = GetFacade()->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME);
    }
    return _ConfigProxy;
}

ModelLoaderProxy* ConfiguratorFlowCommand::ModelProxy()
{
    if (!_ModelProxy && GetFacade()) {
        _ModelProxy = GetFacade()->RetrieveProxy<ModelLoaderProxy>(ModelLoaderProxy::NAME);
    }
    return _ModelProxy;
}

// --- Entries ---------------------------------------------------------------------

void ConfiguratorFlowCommand::OnCategoryChange(const ParamsPtr& aParams)
{
    // A null body gives OFF here and is then dropped by CategoryChange.
    CategoryChange(aParams, GetGhostType(aParams ? &aParams->partTypes : nullptr), false);
}

void ConfiguratorFlowCommand::OnCategoryChangeLimits(const ParamsPtr& aParams)
{
    // Differs from a plain category change in that ghosting is switched off whatever the types
    // are, and the loader's renderers are cleared first.
    CategoryChange(aParams, GHOST_TYPE::OFF, true);
}

void ConfiguratorFlowCommand::OnAccessoryBundleSelected(const ParamsPtr& aParams)
{
    CategoryChange(aParams, GHOST_TYPE::ACCESSORY_BUNDLES, false);
}

void ConfiguratorFlowCommand::CategoryChange(const ParamsPtr& aParams, GHOST_TYPE aType, bool aClear)
{
    if (!aParams) {
        return;
    }
    // Clears the old preview through ClearTemps, so it has to come before SetGhostEffect, which
    // may take new renderers for this category.
    HandlePartChange(aParams, true);
    ChangeCamera(aParams->categoryKey, aParams->partTypes, false);
    SetGhostEffect(aType, aParams, aClear);
}

void ConfiguratorFlowCommand::OnCategorySelected(const ParamsPtr& aParams)
{
    // The true marks a category pick: one non-visible part of the type then rules out the 3D
    // carousel, where a part type pick just leaves that part out.
    PrepareEditPartsMode(aParams, true);
}

void ConfiguratorFlowCommand::OnPartTypeSelected(const ParamsPtr& aParams)
{
    PrepareEditPartsMode(aParams, false);
}

void ConfiguratorFlowCommand::OnPartTypeChange(const ParamsPtr& aParams)
{
    HandleEditorPartChange(aParams);
}

void ConfiguratorFlowCommand::OnPartAdded(const std::shared_ptr<PartVO>& aPart)
{
    HandleChangedPartState(aPart, true);
}

void ConfiguratorFlowCommand::OnPartRemoved(const std::shared_ptr<PartVO>& aPart)
{
    HandleChangedPartState(aPart, false);
}

void ConfiguratorFlowCommand::OnListModeCategoryChange(const ParamsPtr& aParams)
{
    // For a non-visible part the check has already moved the camera and cleared the preview, so
    // nothing is left to do.
    if (!aParams || CheckNonVisiblePart(aParams)) {
        return;
    }
    HandlePartChange(aParams, true);
    ChangeCamera(aParams->categoryKey, aParams->partTypes, false);
    SetGhostEffect(GHOST_TYPE::OFF, nullptr, false);
    ClearTemps();
}

void ConfiguratorFlowCommand::OnListModePartTypeChange(const ParamsPtr& aParams)
{
    if (!aParams) {
        return;
    }
    // Unlike the category handler, this one goes on for a non-visible part: the check replaces
    // only the camera move, while ghosting and clearing still follow.
    if (!CheckNonVisiblePart(aParams)) {
        ChangeCamera(aParams->categoryKey, aParams->partTypes, true);
    }
    SetGhostEffect(GHOST_TYPE::PARTS_3D, nullptr, true);
    ClearTemps();
}

void ConfiguratorFlowCommand::HandleGoBack()
{
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!proxy) {
        return;
    }
    // With one step or none there is nothing to go back to, so going back closes the editor.
    if (proxy->GetStepCount() < 2) {
        HandleDone();
        return;
    }
    proxy->RemoveLastStep();
    auto top = proxy->GetLastStep();
    if (!top) {
        return;
    }
    if (top->Type == ConfigStepVO::STEP_TYPE::PART_TYPES) {
        // From the steps {PART_TYPES, PARTS}, removing the last leaves one PART_TYPES step, and
        // the editor closes. From {PART_TYPES, PART_TYPES, PARTS} two are left, and the handler
        // ends after dropping the last.
        if (proxy->GetStepCount() < 2) {
            HandleDone();
        }
    } else if (top->Type == ConfigStepVO::STEP_TYPE::PARTS) {
        // The PARTS step goes too, because the selection sent below pushes it again; left in place
        // it would stand in the history twice.
        proxy->RemoveLastStep();
        // Handled by a new command before this one goes on: the step's part
        // selection runs again and pushes its steps again.
        SendNotification(Bikeloft::ViewNotes::EDIT_WHEEL_CATEGORY_SELECTED, top->PartParams);
    }
}

void ConfiguratorFlowCommand::HandleDone()
{
    if (ConfiguratorProxy* proxy = ConfigProxy()) {
        proxy->RemoveAllSteps();
    }
    // Comes before ClearTemps because it asks the loader for the highlighted renderers, to run
    // them back from 1 to 0, while ClearTemps tells the loader to clear them.
    SetGhostEffect(GHOST_TYPE::OFF, nullptr, false);
    ClearTemps();
    RequestState(Bikeloft::ApplicationSubState::DEFAULT);
}

// --- Steps -----------------------------------------------------------------------

void ConfiguratorFlowCommand::HandlePartChange(const ParamsPtr& aParams, bool aIsCategory)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!aParams || !proxy) {
        return;
    }
    // The proxy gets its own copy of the types, so the later change to partTypes in
    // PrepareEditPartsMode does not alter the selection. Create2DPartList reads it to choose its
    // starting entry.
    proxy->SetSelectedPartTypes(std::make_shared<std::vector<std::string>>(aParams->partTypes));
    if (aIsCategory) {
        ClearTemps();
        return;
    }
    auto top = proxy->GetLastStep();
    // Camera and ghosting follow a part change only while a PART_TYPES step is on top. With a
    // PARTS step on top, or no step, just the selection is stored.
    if (top && top->Type == ConfigStepVO::STEP_TYPE::PART_TYPES) {
        ChangeCamera(aParams->categoryKey, aParams->partTypes, true);
        SetGhostEffect(GHOST_TYPE::PARTS_2D, aParams, false);
    }
}

void ConfiguratorFlowCommand::ClearTemps()
{
    if (ModelLoaderProxy* model = ModelProxy()) {
        model->ClearTempBranches(true);
        model->ClearAllRenderers();
    }
}

std::shared_ptr<CameraTargetVO> ConfiguratorFlowCommand::ChangeCamera(const std::string& aCategoryKey,
                                                                      const std::vector<std::string>& aPartTypes,
                                                                      bool aByPartType)
{
    // Looks the target up by part types or by category, together with the model's code, and
    // announces it. The target is also returned, because the 3D carousel takes its layout from it;
    // null means no camera data was found and no camera note was sent.
    ConfiguratorProxy* proxy = ConfigProxy();
    auto* cameras = GetFacade() ? GetFacade()->RetrieveProxy<CameraDataProxy>(CameraDataProxy::NAME) : nullptr;
    const auto model = proxy ? proxy->GetCurrentModelData() : nullptr;
    const std::string code = model ? model->Code : "";
    std::shared_ptr<CameraTargetVO> target;
    if (aByPartType) {
        Engine::Log::Warning("ChangeCamera: Part types: " + Joined(aPartTypes) + " - model: " + code);
        target = cameras ? cameras->GetTargetByPartType(aPartTypes, code) : nullptr;
    } else {
        Engine::Log::Warning("ChangeCamera: Category: " + aCategoryKey + " - model: " + code);
        target = cameras ? cameras->GetTargetByCategoryType({aCategoryKey}, code) : nullptr;
    }
    if (target) {
        SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
        return target;
    }
    AppLogger::Log(std::string("No camera data of ") + (aByPartType ? "partTypes" : "categoryTypes"));
    LogTypes(aPartTypes);
    return nullptr;
}

ConfiguratorFlowCommand::GHOST_TYPE ConfiguratorFlowCommand::GetGhostType(const std::vector<std::string>* aPartTypes)
{
    if (!aPartTypes) {
        return GHOST_TYPE::OFF;
    }
    // The order decides for mixed lists: one holding both COLOR_CHANGE and ACCESSORY_BUNDLES gives
    // COLOR. A list with none of the three markers, even an empty one, gives CATEGORY.
    if (Holds(*aPartTypes, COLOR_CHANGE)) {
        return GHOST_TYPE::COLOR;
    }
    if (Holds(*aPartTypes, ACCESSORY_BUNDLES)) {
        return GHOST_TYPE::ACCESSORY_BUNDLES;
    }
    return Holds(*aPartTypes, CATEGORY_SELECT) ? GHOST_TYPE::OFF : GHOST_TYPE::CATEGORY;
}

void ConfiguratorFlowCommand::SetGhostEffect(GHOST_TYPE aType, const ParamsPtr& aParams, bool aClearRenderers)
{
    using Effect = GhostingParams::EFFECT_TYPE;
    // Builds one list of ghosting requests in three stages: find the renderers to highlight, add
    // the request for the whole bike that the type calls for, then add requests for single
    // renderers. Without aParams, or with OFF, nothing new is highlighted and only the earlier
    // highlights are dealt with.
    ModelLoaderProxy* model = ModelProxy();
    ConfiguratorProxy* proxy = ConfigProxy();
    if (aClearRenderers) {
        // An optional without a value goes out first, which receivers can tell from the list sent
        // at the end, even when that list is empty. The loader's renderers are cleared before the
        // highlights are read below.
        SendNotification(BikeloftNotes::GHOSTING_EFFECT_CHANGED, std::optional<BikeloftNotes::GhostingParamsList>{});
        if (model) {
            model->ClearAllRenderers();
        }
    }
    // The previous preview's renderers, taken before anything below rebuilds the branch.
    RendererList highlights = model ? model->GetHighlightsParts() : RendererList{};
    RendererList selected;
    RendererList kept;
    if (aParams && model && proxy && aType != GHOST_TYPE::OFF) {
        const bool configured = !aParams->selectedPart.empty() && proxy->getPartConfigured(aParams->selectedPart);
        if (aType == GHOST_TYPE::PARTS_2D && !aParams->selectedPart.empty()) {
            // The configured parts of the same type are handed over along with the chosen part and
            // its requirements, as those it would replace.
            const PartList replaced = proxy->getPartsConfiguredByType(aParams->selectedPartType);
            if (!configured && aParams->isAdded) {
                selected = model->GetRenderersOfParts(GetPartListOfPartId(aParams->selectedPart), &replaced);
            } else {
                // The chosen part is configured already or is being removed, so no preview is
                // wanted and an earlier one is taken down.
                model->ClearTempBranches(true);
            }
        } else if (!configured) {
            // Reached for the other types, and for PARTS_2D without a chosen part: all listed
            // types are highlighted, unless the chosen part is already configured.
            selected = model->GetRenderersOfParts(GetPartListOfTypes(aParams->partTypes), nullptr);
        }
    }
    BikeloftNotes::GhostingParamsList requests;
    // Requests for the whole bike carry no renderer list, which sets them apart from the local
    // ones below.
    auto global = [&requests](float aStart, float aTarget, float aSpeed) {
        requests.push_back(std::make_shared<GhostingParams>(aStart, aTarget, aSpeed, false, std::nullopt, false,
                                                            Effect::GLOBAL_GHOST));
    };
    switch (aType) {
    case GHOST_TYPE::OFF:
        global(-1.0f, 0.0f, 0.3f);
        break;
    case GHOST_TYPE::CATEGORY:
        global(0.0f, 0.0f, 0.0f);
        break;
    case GHOST_TYPE::PARTS_2D:
        global(-1.0f, 1.0f, 0.3f);
        break;
    case GHOST_TYPE::PARTS_3D:
        global(-1.0f, 1.0f, 0.3f);
        // The carousel's parts stay free of ghosting.
        selected.clear();
        // Earlier highlights move to their own list, so they get the 0 to 0 request with
        // GLOBAL_GHOST instead of the run from 1 back to 0 with PART_SELECT.
        kept = std::move(highlights);
        // A vector that was moved from has no guaranteed content, so it is emptied explicitly
        // before the test further down.
        highlights.clear();
        break;
    case GHOST_TYPE::COLOR:
    case GHOST_TYPE::ACCESSORY_BUNDLES:
        // Both types leave the ghosting of the whole bike as it is and add requests for single
        // renderers only.
        break;
    }
    // A renderer in both lists would get a run up and a run down at once. With highlights {r1, r2}
    // and selected {r2, r3}, r1 alone runs back to 0, while r2 and r3 run to 1.
    std::erase_if(highlights, [&selected](const auto& aRenderer) {
        return std::find(selected.begin(), selected.end(), aRenderer) != selected.end();
    });
    auto local = [&requests](float aStart, float aTarget, float aSpeed, RendererList aRenderers, Effect aEffect) {
        requests.push_back(
            std::make_shared<GhostingParams>(aStart, aTarget, aSpeed, false, std::move(aRenderers), false, aEffect));
    };
    if (!selected.empty()) {
        local(0.0f, 1.0f, 0.5f, selected, Effect::PART_SELECT);
    }
    if (!highlights.empty()) {
        local(1.0f, 0.0f, 0.5f, highlights, Effect::PART_SELECT);
    }
    if (!kept.empty()) {
        local(0.0f, 0.0f, 1.0f, kept, Effect::GLOBAL_GHOST);
    }
    SendNotification(BikeloftNotes::GHOSTING_EFFECT_CHANGED,
                     std::optional<BikeloftNotes::GhostingParamsList>(std::move(requests)));
}

void ConfiguratorFlowCommand::PrepareEditPartsMode(const ParamsPtr& aParams, bool aIsCategorySelect)
{
    // Decides what a selection opens. Bundles get their own state; colour entries and non-visible
    // parts open nothing. A single type with at least two carousel entries opens in 3D, and
    // everything else becomes a 2D list of the given types.
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!aParams || !proxy) {
        return;
    }
    if (Holds(aParams->partTypes, COLOR_CHANGE)) {
        return;
    }
    if (Holds(aParams->partTypes, ACCESSORY_BUNDLES)) {
        RequestState(Bikeloft::ApplicationSubState::ACCESSORYBUNDLE_CONFIGURATOR);
        return;
    }
    const auto model = proxy->GetCurrentModelData();
    if (!aParams->selectedPart.empty() && model) {
        const auto part = model->GetPartOfId(aParams->selectedPart);
        if (part && part->IsNonVisiblePart()) {
            return;
        }
    }
    std::vector<std::string> types = aParams->partTypes;
    // Several types with one chosen among them narrow to that one. With partTypes {A, B, C} and D
    // chosen, partTypes becomes {D, B, C} and types {D}, and a PART_TYPES step is pushed so that
    // going back returns to the wider choice.
    if (!aParams->selectedPartType.empty() && aParams->partTypes.size() >= 2) {
        if (!Holds(aParams->partTypes, aParams->selectedPartType)) {
            aParams->partTypes.front() = aParams->selectedPartType;
        }
        types = {aParams->selectedPartType};
        // Emptied before the step is pushed, so the step's parameters no longer ask for this
        // narrowing when they are used again.
        aParams->selectedPartType.clear();
        proxy->AddStep(aParams, ConfigStepVO::STEP_TYPE::PART_TYPES);
    }
    if (types.size() == 1) {
        const PartList parts = GetPartsOfPartTypes(types, true, aIsCategorySelect, nullptr);
        // The carousel list starts with an entry made up for the type, so two entries mean at
        // least one real part to choose.
        if (parts.size() >= 2) {
            proxy->AddStep(aParams, ConfigStepVO::STEP_TYPE::PARTS);
            auto edit = Create3DPartList(parts);
            // Without a target the layout values stay as EditPartsParams set them.
            if (auto target = ChangeCamera(aParams->categoryKey, types, true)) {
                edit->orientation = target->orientation;
                edit->spacing = target->spacing;
                edit->swipeAreaMin = target->swipeAreaMin;
                edit->swipeAreaMax = target->swipeAreaMax;
                edit->centerOffset = target->centerOffset;
            }
            if (edit->partsBranch.empty() || edit->parts.empty()) {
                AppLogger::Log("No parts configured for");
                LogTypes(types);
                return;
            }
            // The state is requested first and the list sent second, in the same order as in
            // Create2DPartList.
            RequestState(Bikeloft::ApplicationSubState::PART_CONFIGURATOR);
            SendNotification(BikeloftNotes::CONFIG_EDIT_PARTS, edit);
            return;
        }
    }
    proxy->AddStep(aParams, ConfigStepVO::STEP_TYPE::PART_TYPES);
    // Uses all types of the request, not the narrowed list, and keeps only parts of the requested
    // category.
    Create2DPartList(GetPartsOfPartTypes(aParams->partTypes, false, true, &aParams->categoryKey));
}

ConfiguratorFlowCommand::PartList ConfiguratorFlowCommand::GetPartsOfPartTypes(const std::vector<std::string>& aTypes,
                                                                               bool aFor3D, bool aIsCategorySelect,
                                                                               const std::string* aCategoryKey)
{
    // Serves both views. For 3D each type begins with a made-up entry for the bike without an
    // added part, non-visible parts are left out, and fewer than two entries give an empty list.
    // For 2D the list holds catalogue parts only, non-visible ones included.
    PartList list;
    ConfiguratorProxy* proxy = ConfigProxy();
    if (aTypes.empty() || !proxy) {
        return list;
    }
    const auto current = proxy->GetCurrentModelData();
    const auto configModel = proxy->GetCurrentConfig()->ModelData;
    ModelLoaderProxy* loader = ModelProxy();
    for (const auto& type : aTypes) {
        if (aFor3D) {
            std::shared_ptr<PartVO> first;
            if (current) {
                auto found = std::find_if(current->Parts.begin(), current->Parts.end(), [&type](const auto& aPart) {
                    return aPart && SameType(aPart->PartType, type);
                });
                if (found != current->Parts.end()) {
                    first = *found;
                }
            }
            // Decides what the made-up entry stands for: the standard part when the loader has a
            // default one for this type, otherwise an empty place, with texts to match.
            const bool hasDefault = first && loader && loader->HasDefaultPart(*first);
            Mvc::Facade* facade = GetFacade();
            auto entry = std::make_shared<PartVO>();
            entry->DefaultPart = true;
            entry->Name = ConfiguratorTexts::Get(facade, hasDefault ? "CONFIGURATION_STD_PART_TITLE"
                                                                    : "CONFIGURATION_ACC_PART_TITLE");
            entry->Description = ConfiguratorTexts::Get(facade, hasDefault ? "CONFIGURATION_STD_PART_SUBTITLE"
                                                                           : "CONFIGURATION_ACC_PART_SUBTITLE");
            entry->PartCategory = type;
            // The entry has no catalogue ID, so the type serves as ID; later lookups by ID, as in
            // Create3DPartList, use that text.
            entry->ID = type;
            entry->PartType = type;
            entry->EmptyPart = !hasDefault;
            entry->AudioFile = GetPartAudio(first ? first->PartCategory : "");
            list.push_back(entry);
        }
        const auto ofType = configModel ? configModel->GetPartListOfPartType(type) : nullptr;
        if (!ofType) {
            continue;
        }
        for (const auto& part : ofType->parts) {
            if (!part) {
                continue;
            }
            if (aFor3D && part->IsNonVisiblePart()) {
                if (aIsCategorySelect) {
                    // Dropping the whole list, not just this part, makes the caller fall back to
                    // the 2D list, where non-visible parts are shown.
                    return {};
                }
                continue;
            }
            // The same part object is listed once even if several types lead to it. The category
            // filter applies only when a key is given, as for the 2D list.
            if (HoldsPart(list, part.get()) || (aCategoryKey && part->PartCategory != *aCategoryKey)) {
                continue;
            }
            list.push_back(part);
        }
    }
    if (!aFor3D) {
        return list;
    }
    if (list.size() < 2) {
        return {};
    }
    // The made-up entry had the type as its category; it now takes the category of the part behind
    // it, so both belong to the same one. The size test above makes sure that entry exists.
    list.front()->PartCategory = list[1]->PartCategory;
    list.front()->PartCategoryTranslated = list[1]->PartCategoryTranslated;
    return list;
}

std::shared_ptr<EditPartsParams> ConfiguratorFlowCommand::Create3DPartList(const PartList& aParts)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    std::int32_t index = 0;
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        const auto configured = proxy ? proxy->getPartConfigured(aParts[i]->ID) : nullptr;
        // The carousel starts at the first configured part that is not a default one. With
        // {made-up entry, P1, P2} and P2 configured the index is 2; with none configured it stays
        // 0, the made-up entry.
        if (configured && !configured->DefaultPart) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    ModelLoaderProxy* model = ModelProxy();
    auto branch = model ? model->CreatePartsBranchOfPartVO(aParts, false) : ModelLoaderProxy::ObjectList{};
    auto edit = std::make_shared<EditPartsParams>(aParts, branch, true, index);
    // The bike is ghosted only when there are carousel objects to show; the caller opens no editor
    // for an empty branch.
    if (!branch.empty()) {
        SetGhostEffect(GHOST_TYPE::PARTS_3D, nullptr, true);
    }
    return edit;
}

void ConfiguratorFlowCommand::Create2DPartList(const PartList& aParts)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    std::int32_t index = 0;
    const auto selection = proxy ? proxy->GetSelectedPartTypes() : nullptr;
    if (selection) {
        for (std::size_t i = 0; i < aParts.size(); ++i) {
            // Starts at the first part whose type was selected, compared exactly; without a match
            // the list starts at 0.
            if (Holds(*selection, aParts[i]->PartType)) {
                index = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
    ModelLoaderProxy* model = ModelProxy();
    auto branch = model ? model->CreatePartsBranchOfPartVO(aParts, true) : ModelLoaderProxy::ObjectList{};
    SetGhostEffect(GHOST_TYPE::PARTS_2D, nullptr, true);
    RequestState(Bikeloft::ApplicationSubState::PART_CONFIGURATOR);
    // The false marks the list as 2D; Create3DPartList passes true in the same place.
    SendNotification(BikeloftNotes::CONFIG_EDIT_PARTS, std::make_shared<EditPartsParams>(aParts, branch, false, index));
}

std::string ConfiguratorFlowCommand::GetPartAudio(const std::string& aIdentifier)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    const auto model = proxy ? proxy->GetCurrentModelData() : nullptr;
    auto* mapping = GetFacade() ? GetFacade()->RetrieveProxy<AssetMappingProxy>(AssetMappingProxy::NAME) : nullptr;
    // No model, no mapping or no matching row all give an empty file name, so callers need no
    // separate check. Missing model details count as year 0.
    if (!model || !mapping) {
        return "";
    }
    const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
    const auto row = mapping->GetAudioAssetMapOfBike(model->Code, year, aIdentifier);
    return row ? row->File : "";
}

// --- Highlight lists -------------------------------------------------------------

ConfiguratorFlowCommand::PartList
ConfiguratorFlowCommand::GetPartListOfTypes(const std::vector<std::string>& aPartTypes)
{
    // Takes one part per type, a configured non-default part before the model's first of that
    // type, and then adds their direct requirements.
    PartList list;
    ConfiguratorProxy* proxy = ConfigProxy();
    if (!proxy) {
        return list;
    }
    const auto& configured = proxy->GetCurrentConfig()->Parts;
    const auto model = proxy->GetCurrentModelData();
    for (const auto& type : aPartTypes) {
        auto found = std::find_if(configured.begin(), configured.end(), [&type](const auto& aPart) {
            return aPart && SameType(aPart->PartType, type) && !aPart->DefaultPart;
        });
        std::shared_ptr<PartVO> part = found != configured.end() ? *found : nullptr;
        if (!part && model) {
            auto inCatalogue = std::find_if(model->Parts.begin(), model->Parts.end(), [&type](const auto& aPart) {
                return aPart && SameType(aPart->PartType, type);
            });
            part = inCatalogue != model->Parts.end() ? *inCatalogue : nullptr;
        }
        if (part) {
            // The flag sits on the shared part object, and GetPartListOfPartId may have set it
            // earlier, so it is reset for each use.
            part->UsedAsRequiredPart = false;
            list.push_back(part);
        }
    }
    // The count is fixed before requirements are appended, so theirs are not followed: if A
    // requires B and B requires C, the list for A is {A, B}. Access by index stays valid while the
    // vector grows.
    const std::size_t taken = list.size();
    for (std::size_t i = 0; i < taken; ++i) {
        for (const auto& required : GetRequiredParts(*list[i])) {
            if (required && !HoldsPart(list, required.get())) {
                required->UsedAsRequiredPart = false;
                list.push_back(required);
            }
        }
    }
    return list;
}

ConfiguratorFlowCommand::PartList ConfiguratorFlowCommand::GetPartListOfPartId(const std::string& aPartId)
{
    PartList list;
    ConfiguratorProxy* proxy = ConfigProxy();
    const auto model = proxy ? proxy->GetCurrentModelData() : nullptr;
    const auto part = model ? model->GetPartOfId(aPartId) : nullptr;
    if (!part) {
        return list;
    }
    // The chosen part is marked as not required and the parts that come with it as required, so
    // users of the list can tell them apart.
    part->UsedAsRequiredPart = false;
    list.push_back(part);
    for (const auto& required : GetRequiredParts(*part)) {
        if (required && !HoldsPart(list, required.get())) {
            required->UsedAsRequiredPart = true;
            list.push_back(required);
        }
    }
    return list;
}

ConfiguratorFlowCommand::PartList ConfiguratorFlowCommand::GetRequiredParts(const PartVO& aPart)
{
    // Direct requirements only; the part rules in ChangePartCommand walk deeper.
    return aPart.Required;
}

// --- Part changes ----------------------------------------------------------------

void ConfiguratorFlowCommand::HandleEditorPartChange(const ParamsPtr& aParams)
{
    // When the check returns true it has already moved the camera and cleared the preview, and the
    // stored selection stays as it was.
    if (!CheckNonVisiblePart(aParams)) {
        HandlePartChange(aParams, false);
    }
}

void ConfiguratorFlowCommand::HandleChangedPartState(const std::shared_ptr<PartVO>& aPart, bool aIsAdded)
{
    if (!aPart) {
        return;
    }
    // Rebuilds the body an editor note would carry, so an applied change runs the same way as a
    // change made in the wheel. If the part is configured by then, the ghosting step takes its
    // preview down.
    HandleEditorPartChange(std::make_shared<PartTypesParam>(aPart->PartCategory, std::vector{aPart->PartType},
                                                            aPart->PartType, aPart->ID, aIsAdded));
}

bool ConfiguratorFlowCommand::CheckNonVisiblePart(const ParamsPtr& aParams)
{
    ConfiguratorProxy* proxy = ConfigProxy();
    const auto model = proxy ? proxy->GetCurrentModelData() : nullptr;
    // False tells callers to go on as usual, so missing parameters, no chosen part or no model
    // count as visible. True means that the camera move and the clearing for a non-visible part
    // are done here.
    if (!aParams || aParams->selectedPart.empty() || !model) {
        return false;
    }
    const auto part = model->GetPartOfId(aParams->selectedPart);
    if (!part || !part->IsNonVisiblePart()) {
        return false;
    }
    // Parts without a usable type share the camera key "nonvisible"; "unknown" may stand anywhere
    // in the type but must be in lower case.
    const bool unknown = part->PartType.empty() || part->PartType.find("unknown") != std::string::npos;
    ChangeCamera("", {unknown ? std::string("nonvisible") : part->PartType}, true);
    ClearTemps();
    return true;
}

void ConfiguratorFlowCommand::RequestState(const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::CONFIGURATOR, aSubState));
}
