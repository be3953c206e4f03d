/*
 * Owns the life of one view on behalf of the notification bus. ShowView(true) finds or builds the
 * view object and sets it showing; ShowView(false) only starts the hide, and the view's completion
 * callback later leads to HandleCloseView, which destroys it and resets the state for the next
 * show. Segment and model notifications are stored before the matching handler runs. The callbacks
 * placed in the view capture this mediator, so they are removed on close, on removal and on
 * destruction.
 */
#include "src/toolkit/views/CoreViewMediator.h"

#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/utilities/logging/AppLogger.h"

namespace {

// The first object of that name not due to be destroyed: one that is goes at
// the end of the frame, and whoever took it (a show in the frame of a close)
// would be left without it.
Engine::GameObject* FindLiveObject(const std::string& aName, bool aIncludeInactive)
{
    Engine::GameObject* found = nullptr;
    Engine::GameObject::VisitAll(aIncludeInactive, [&](Engine::GameObject* aObject) {
        // Skipping doomed objects lets a show in the same frame as a close build a new view
        // instead of adopting the old one.
        if (aObject->GetName() == aName && !aObject->IsDestroyDueInHierarchy()) {
            found = aObject;
        }
        return found == nullptr;
    });
    return found;
}

// The first object of that name in the loaded scenes, an active one first.
Engine::GameObject* FindSceneObject(const std::string& aName)
{
    if (Engine::GameObject* active = FindLiveObject(aName, false)) {
        return active;
    }
    // The second pass includes inactive objects, so a UI root that is switched off is still found;
    // InstantiateComponent then activates it.
    return FindLiveObject(aName, true);
}

} // namespace

CoreViewMediator::CoreViewMediator(const std::string& aMediatorName) : Mvc::Mediator(aMediatorName)
{
    // Has to come before a template is loaded, since templates name these component types.
    CoreViewBehavior::RegisterComponentTypes();
    AddToUILayer = true;
    SiblingIndex = DEFAULT_SIBLING_INDEX;
}

CoreViewMediator::CoreViewMediator(const std::string& aMediatorName, const std::string& aComponentName,
                                   const std::string& aPrefabPath)
    : CoreViewMediator(aMediatorName)
{
    _componentName = aComponentName;
    // Joined to the component name without a separator, so the path must bring its own: "Views/"
    // and "Menu" give "Views/Menu".
    _prefabPath = aPrefabPath;
}

CoreViewMediator::~CoreViewMediator()
{
    // Covers a mediator destroyed without OnRemove; unwiring twice does no harm.
    UnwireView();
}

void CoreViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(CoreNotes::CORE_APPLICATION_PREPARED, &CoreViewMediator::HandleCoreApplicationPrepared)
        .On(CoreNotes::PRODUCT_DATA_COMPLETE, &CoreViewMediator::HandleProductDataLoaded)
        .On(CoreNotes::APPLICATION_READY, &CoreViewMediator::HandleApplicationReady)
        .On(CoreNotes::SCREEN_SIZE_CHANGED, &CoreViewMediator::HandleScreenSizeUpdated)
        .On(ModelNotes::SEGMENT_UPDATED,
            [this](const std::shared_ptr<SegmentVO>& aSegment) {
                // State first, handler second, so HandleSegmentUpdated already finds the new
                // segment in CurrentSegmentId.
                SetSegmentParameters(aSegment);
                HandleSegmentUpdated(aSegment);
            })
        .On(ModelNotes::MODEL_UPDATED,
            [this](const std::shared_ptr<ModelVO>& aModel) {
                SetCurrentModel(aModel);
                HandleModelUpdated(aModel);
            })
        .On(CoreNotes::CAMERA_ANGLE_CHANGE, &CoreViewMediator::HandleCameraAngleUpdated);
}

void CoreViewMediator::OnRemove()
{
    // The view may outlive the mediator; it must not call back into it.
    UnwireView();
    Mvc::Mediator::OnRemove();
}

void CoreViewMediator::UnwireView()
{
    if (CoreViewBehavior* view = _BaseView.Get()) {
        view->OnAnimationCompleted = nullptr;
        view->OnViewStart = nullptr;
    }
}

void CoreViewMediator::SetSegmentParameters(std::shared_ptr<SegmentVO> aSegment)
{
    // The name is read before the move below, which leaves aSegment null. A null segment gives an
    // empty folder name.
    _segmentFolder = aSegment ? aSegment->Name : std::string();
    _currentSegment = std::move(aSegment);
    SetSegmentSpecificUI();
}

void CoreViewMediator::SetSegmentSpecificUI()
{
    if (CoreViewBehavior* view = _BaseView.Get()) {
        view->SegmentFolder = _segmentFolder;
    }
}

void CoreViewMediator::InstantiateComponent()
{
    // _viewObject is tested as well because an adopted scene view sets it without setting
    // IsInstantiated.
    if (IsInstantiated || _viewObject) {
        return;
    }
    if (!_UI) {
        if (Engine::GameObject* ui = FindSceneObject(UI_ROOT)) {
            _UI = Engine::Ref<Engine::GameObject>(ui);
            ui->SetActive(true);
        }
    }
    // A view placed in the scene is adopted as it is.
    if (Engine::GameObject* placed = FindLiveObject(_componentName, false)) {
        // Only the object is taken here: no callbacks are wired and _BaseView is not set, so
        // ShowView does not call SetState through this path.
        _viewObject = Engine::Ref<Engine::GameObject>(placed);
        return;
    }
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(_prefabPath + _componentName);
    if (!original) {
        AppLogger::LogWarning("CoreViewMediator: no view template \"{0}\"", _prefabPath + _componentName);
        // Failures leave IsInstantiated false and _viewObject empty, so the next ShowView(true)
        // tries again.
        return;
    }
    Engine::GameObject* instance = Engine::Instantiate(original);
    if (!instance) {
        AppLogger::LogWarning("CoreViewMediator: view template \"{0}\" could not be instantiated",
                              _prefabPath + _componentName);
        return;
    }
    instance->SetName(_componentName);
    instance->SetActive(true);
    _viewObject = Engine::Ref<Engine::GameObject>(instance);
    if (AddToUILayer && _UI) {
        // The parent comes first, because a sibling index counts among the children of one parent.
        instance->GetTransform()->SetParent(_UI->GetTransform(), false);
        instance->GetTransform()->SetSiblingIndex(SiblingIndex);
    }
    CoreViewBehavior* view = instance->GetComponentInChildren<CoreViewBehavior>(true);
    _BaseView = Engine::Ref<CoreViewBehavior>(view);
    // A template without a CoreViewBehavior still counts as instantiated; it just has no fade and
    // no callbacks.
    if (view) {
        view->OnAnimationCompleted = [this](bool aShowing) { return OnAnimationCompleted(aShowing); };
        view->OnViewStart = [this] { OnStartView(); };
    }
    IsInstantiated = true;
}

void CoreViewMediator::ShowView(bool aShow)
{
    if (aShow) {
        IsActive = true;
        // A show during a running hide finds IsInstantiated still true and turns the same view
        // around instead of building another.
        if (!IsInstantiated) {
            InstantiateComponent();
        }
    } else {
        // Cleared as soon as the hide is requested, while the object itself stays until the hide
        // has finished.
        IsActive = false;
    }
    if (CoreViewBehavior* view = _BaseView.Get()) {
        view->SetState(aShow);
    }
}

bool CoreViewMediator::OnAnimationCompleted(bool aShowing)
{
    if (!aShowing) {
        HandleCloseView();
    }
    // True tells the view that its end was handled, so its own DestroyOnClose and deactivation
    // step is skipped.
    return true;
}

void CoreViewMediator::HandleCloseView()
{
    // Unwired while the reference still leads to the view; after the resets below the callbacks
    // could no longer be reached.
    UnwireView();
    if (Engine::GameObject* object = _viewObject.Get()) {
        Engine::Destroy(object);
    }
    if (CoreViewBehavior* view = _BaseView.Get()) {
        Engine::Destroy(view);
    }
    // InstantiateComponent returns early while this reference or IsInstantiated is set, so both
    // must be cleared before the view can be built again.
    _viewObject.Reset();
    _BaseView.Reset();
    IsActive = false;
    IsInstantiated = false;
}

Segments CoreViewMediator::CurrentSegmentId() const
{
    // Reports NONE until a segment has arrived, and again after a null one.
    return _currentSegment ? _currentSegment->SegmentID : Segments::NONE;
}

void CoreViewMediator::BringViewToFront()
{
    if (Engine::GameObject* object = _viewObject.Get()) {
        object->GetTransform()->SetAsLastSibling();
    }
}

std::string CoreViewMediator::TextFor(const std::string& aKey, const std::string& aFallback) const
{
    const auto* texts = Retrieve<LocalizationProxy>();
    // Without a LocalizationProxy the caller's fallback is returned unchanged.
    return texts ? texts->GetText(aKey, aFallback) : aFallback;
}
