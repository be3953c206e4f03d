/*
 * Runs the city's loading, entering and unloading as a chain of notifications. A load asks for the
 * environment scene, OnEnvironmentLoaded then asks for the UI scene, and OnUILoaded or
 * HandleProductDataLoaded, whichever finds the other's work done, sets _ready and requests a city
 * sub-state. HandleApplicationStateUpdated starts that chain when "Home" is entered without an
 * environment and ends it through UnloadCity when "Home" is left. Entering a segment takes two
 * steps: OnEnterClick raises the blackout, and OnBlackoutOpaque requests the state change that
 * leads to the unloading.
 */
#include "src/worldmap/views/WorldMapViewMediator.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/services/TrackerUtil.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSettings.h"

#include <array>
#include <utility>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

// Tested in this order: the codes between underscores in the names of a
// segment area's camera positions.
constexpr std::array<std::pair<const char*, Segments>, 11> kSegmentTags = {{
    {"_CR_", Segments::CIRCUITA},
    {"_LH_", Segments::LONGHAUL},
    {"_VN_", Segments::VINTARO},
    {"_SX_", Segments::STREETAX},
    {"_MxRl_", Segments::MAXIROLLS},
    {"_CF_", Segments::CITIFLUX},
    {"_TW_", Segments::TRAILWILD},
    {"_QDRN_", Segments::QUADRUN},
    {"_DNRG_", Segments::DUNERIG},
    {"_WKRG_", Segments::WORKRIG},
    {"_RLRG_", Segments::RALLYRIG},
}};

} // namespace

WorldMapViewMediator::WorldMapViewMediator(CoreBehaviour*) : Bikeloft::BaseViewMediator(NAME)
{}

void WorldMapViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    Bikeloft::BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(Note::APPLICATION_READY, &WorldMapViewMediator::OnApplicationReady)
        .On(Note::ENVIRONMENT_LOADED, &WorldMapViewMediator::OnEnvironmentLoaded)
        .On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(InfoNote::ON_ENTER_CLICK, &WorldMapViewMediator::OnEnterClick)
        .On(Note::BLACKOUT_IS_OPAQUE, &WorldMapViewMediator::OnBlackoutOpaque);
}

void WorldMapViewMediator::OnRegister()
{
    Bikeloft::BaseViewMediator::OnRegister();
    _applicationStateProxy = Retrieve<Bikeloft::ApplicationStateProxy>();
}

// Looks for each tag as a case-sensitive substring and takes the first hit in table order.
// "Cam_CR_Carousel" holds "_CR_" and gives CIRCUITA; "Cam_CR" lacks the closing underscore and
// gives NONE, as does an empty name.
Segments WorldMapViewMediator::SegmentOfCameraPosition(const std::string& aPositionName)
{
    for (const auto& [tag, segment] : kSegmentTags) {
        if (aPositionName.find(tag) != std::string::npos) {
            return segment;
        }
    }
    return Segments::NONE;
}

std::string WorldMapViewMediator::TagOfSegment(Segments aSegment)
{
    for (const auto& [tag, segment] : kSegmentTags) {
        if (segment == aSegment) {
            return tag;
        }
    }
    return {};
}

bool WorldMapViewMediator::IsHome() const
{
    // A missing proxy or state counts as not being in "Home", which makes UnloadWhenHomeWasLeft
    // unload the city.
    const auto& state = _applicationStateProxy ? _applicationStateProxy->GetState() : nullptr;
    return state && state->State == ApplicationState::HOME;
}

void WorldMapViewMediator::RequestHome(const char* aSubState)
{
    // This only asks for the change; the handlers here react once the new state comes back through
    // HandleApplicationStateUpdated.
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, aSubState));
}

void WorldMapViewMediator::SetSceneObjectActive(const Engine::Ref<Engine::GameObject>& aObject, bool aActive)
{
    // Both scene references are empty before loading and after UnloadCity, so an empty one is
    // skipped.
    if (aObject) {
        aObject->SetActive(aActive);
    }
}

void WorldMapViewMediator::OnApplicationReady()
{
    // The first notification only records whether the product data is already there; from the
    // second one on, the environment is loaded again.
    if (_isFirstInit) {
        _isFirstInit = false;
        auto* catalogue = Retrieve<ProductDataProxy>();
        _isProductDataComplete = catalogue && catalogue->isProductDataComplete;
        return;
    }
    SendNotification(Note::SHOW_BLACKOUT);
    SendNotification(Note::LOAD_ENVIRONMENT, std::string(DataProxy::DEFAULT_ENVIRONMENT));
}

// Product data and scenes can finish in either order. If the scenes are not up yet, only the flag
// is stored and OnUILoaded completes the work; otherwise the city becomes ready here.
void WorldMapViewMediator::HandleProductDataLoaded()
{
    _isProductDataComplete = true;
    if (IsActive && IsInstantiated) {
        if (UnloadWhenHomeWasLeft()) {
            return;
        }
        _ready = true;
        RequestHome(ApplicationSubState::CITY_READY);
    }
}

// A result of true means that the city has just been unloaded, so the caller must return without
// setting _ready or requesting a "Home" sub-state.
bool WorldMapViewMediator::UnloadWhenHomeWasLeft()
{
    if (IsHome()) {
        return false;
    }
    UnloadCity();
    return true;
}

void WorldMapViewMediator::UnloadCity()
{
    SendNotification(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
    // The empty reference is what lets the next update in "Home" start a new load.
    // _isProductDataComplete is kept, since the product data outlasts the scenes.
    _environment = {};
    _ui = {};
    IsActive = false;
    IsInstantiated = false;
    _ready = false;
}

void WorldMapViewMediator::OnEnvironmentLoaded(const std::optional<std::string>& aPath)
{
    // Only a notification without a value goes on; one with a path is ignored, even if the path is
    // an empty string.
    if (aPath) {
        return;
    }
    _environment = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(ENVIRONMENT_ROOT));
    Render::RenderSettings::SetSkybox(nullptr);
    if (UnloadWhenHomeWasLeft()) {
        // This early exit must lift the blackout as well, because the line at the end of the
        // method is not reached.
        SendNotification(Note::HIDE_BLACKOUT);
        return;
    }
    // Without a UI the rest is left to OnUILoaded. With one still held from before, no UI
    // notification will follow, so the same steps are done here.
    if (!_ui) {
        SendNotification(Note::LOAD_UI, std::string(DataProxy::DEFAULT_UI));
    } else {
        IsActive = true;
        IsInstantiated = true;
        if (_isProductDataComplete) {
            _ready = true;
            RequestHome(ApplicationSubState::CITY_READY);
        }
    }
    SendNotification(Note::HIDE_BLACKOUT);
}

void WorldMapViewMediator::OnUILoaded()
{
    IsActive = true;
    IsInstantiated = true;
    _ui = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(UI_ROOT_NAME));
    // The scenes are already marked as instantiated above, so HandleProductDataLoaded can finish
    // later; it also makes the check for "Home" that is skipped here.
    if (!_isProductDataComplete) {
        return;
    }
    if (UnloadWhenHomeWasLeft()) {
        return;
    }
    _ready = true;
    // The wish for the carousel is used up here, so a later load opens with CITY_READY unless it
    // is set again.
    if (_loadCarousel) {
        _loadCarousel = false;
        RequestHome(ApplicationSubState::CITY_CAROUSEL);
    } else {
        RequestHome(ApplicationSubState::CITY_READY);
    }
}

// Works in three stages: start a load if "Home" has no environment, bring a ready city up to date,
// and unload it when another state is entered. Coming from BIKE_SELECT, for example, the
// environment is empty, so the blackout rises, the segment is reset to NONE, _loadCarousel is set
// and the load begins; the ready stage waits for a later update.
void WorldMapViewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    const std::shared_ptr<AppStateVO>& previous = aState->PreviousState;
    // Without a previous state the name is empty, which differs from INIT and so passes the INIT
    // checks below.
    const std::string previousState = previous ? previous->State : std::string();
    if (previousState != ApplicationState::INIT && aState->State == ApplicationState::HOME) {
        // CITY_LOADING is left out because this block requests it itself: that request returns
        // here before the environment exists and would otherwise start a second load.
        if (!_environment && aState->SubState != ApplicationSubState::CITY_LOADING) {
            SendNotification(Note::SHOW_BLACKOUT);
            SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::NONE);
            if (previousState == ApplicationState::BIKE_SELECT &&
                aState->SubState != ApplicationSubState::CITY_RETURN_FROM_MENU) {
                _loadCarousel = true;
            }
            // Cleared before the load is requested, so that a load that finished within the call
            // could still set it.
            _ready = false;
            SendNotification(Note::LOAD_ENVIRONMENT, std::string(DataProxy::DEFAULT_ENVIRONMENT));
            if (previousState != ApplicationState::BIKE_SELECT) {
                RequestHome(ApplicationSubState::CITY_LOADING);
            }
        }
        if (_ready) {
            SetSceneObjectActive(_environment, true);
            SetSceneObjectActive(_ui, true);
            if (aState->SubState == ApplicationSubState::CITY_OVERVIEW ||
                aState->SubState == ApplicationSubState::CITY_PARENT) {
                SendNotification(
                    BikeloftNotes::CROSSFADE_SOUND,
                    std::make_shared<SoundPlayParams>("MUSIC_WORLDMAP_OVERVIEW", false, "Overview", "Music", -1.0f));
            }
            if (aState->SubState == ApplicationSubState::DEFAULT) {
                RequestHome(ApplicationSubState::CITY_READY);
            }
            // Arriving from another state, the current segment's scene is looked up by the
            // segment's name and unloaded only if it is valid and loaded.
            if (previousState != ApplicationState::HOME) {
                auto* catalogue = Retrieve<ProductDataProxy>();
                const auto& segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
                if (segment) {
                    const Engine::Scene scene = Engine::SceneManager::GetSceneByName(segment->Name);
                    if (scene.IsValid() && scene.IsLoaded()) {
                        Engine::SceneLoader::UnloadSceneAsync(scene);
                    }
                }
                Render::RenderSettings::SetFog(false);
            }
            if (_loadCarousel) {
                RequestHome(ApplicationSubState::CITY_CAROUSEL);
            }
        }
    }
    // A city that is still loading is not touched here, as _ready is false; UnloadWhenHomeWasLeft
    // removes it once its loading ends.
    if (_ready && previousState != ApplicationState::INIT && aState->State != ApplicationState::HOME) {
        UnloadCity();
    }
}

// Steps back by the proxy's current state, not by the argument: CITY_INFO leads to CITY_CAROUSEL,
// CITY_CAROUSEL to CITY_PARENT or CITY_OVERVIEW, and CITY_PARENT to CITY_OVERVIEW. In other
// sub-states nothing is sent.
void WorldMapViewMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    const auto& current = _applicationStateProxy ? _applicationStateProxy->GetState() : nullptr;
    if (!current || current->State != ApplicationState::HOME) {
        return;
    }
    const std::string& subState = current->SubState;
    std::string next = subState;
    if (subState == ApplicationSubState::CITY_PARENT) {
        next = ApplicationSubState::CITY_OVERVIEW;
    } else if (subState == ApplicationSubState::CITY_CAROUSEL) {
        next = ApplicationSubState::CITY_OVERVIEW;
        auto* data = Retrieve<DataProxy>();
        auto* catalogue = Retrieve<ProductDataProxy>();
        if (data && catalogue) {
            for (const std::shared_ptr<SegmentVO>& segment : catalogue->GetSegments()) {
                if (segment && segment->SegmentID == data->GetCurrentSegment()) {
                    if (!segment->Parent.empty()) {
                        // The parent becomes the current segment before CITY_PARENT is requested,
                        // so whoever handles that sub-state already finds the parent selected.
                        data->SetCurrentSegment(
                            DataProxy::GetNameFromSegment(ProductDataProxy::GetSegmentEnumByName(segment->Parent)));
                        next = ApplicationSubState::CITY_PARENT;
                    }
                    break;
                }
            }
        }
    } else if (subState == ApplicationSubState::CITY_INFO) {
        next = ApplicationSubState::CITY_CAROUSEL;
    }
    if (next != subState) {
        RequestHome(next.c_str());
    }
}

void WorldMapViewMediator::OnEnterClick()
{
    SetSceneObjectActive(_ui, false);
    // Must be cleared before the blackout is requested, or an opaque notification sent within that
    // call would be ignored.
    _hasRunOnBlackoutOpaque = false;
    SendNotification(Note::SHOW_BLACKOUT);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CITY, TrackerUtil::ACTION_BUTTON, "enter");
}

void WorldMapViewMediator::OnBlackoutOpaque()
{
    // The flag starts as true and is cleared only by OnEnterClick, so a blackout raised for
    // loading does not enter a segment, and one click enters at most once.
    if (_hasRunOnBlackoutOpaque) {
        return;
    }
    _hasRunOnBlackoutOpaque = true;
    auto* cameras = Retrieve<CameraProxy>();
    const std::string position = cameras ? cameras->GetCurrentCameraPositionName() : std::string();
    // The state is checked again because the user may have left "Home" while the blackout was
    // closing.
    if (!IsHome() || position.empty()) {
        // The entry is abandoned: without this the city would stay behind an
        // opaque blackout with its overlay switched off.
        SendNotification(Note::HIDE_BLACKOUT);
        SetSceneObjectActive(_ui, true);
        return;
    }
    SetSceneObjectActive(_environment, false);
    const Segments segment = SegmentOfCameraPosition(position);
    if (segment != Segments::NONE) {
        SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment);
    }
    // cameras cannot be null here, since a missing proxy gives an empty position and returns
    // above. Clearing the name keeps the next entry from reusing this position.
    cameras->SetCurrentCameraPosition(std::string());
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
    SendNotification(BikeloftNotes::CROSSFADE_SOUND, std::make_shared<SoundPlayParams>("", false, "", "Noise", -1.0f));
}

} // namespace WorldMapView
