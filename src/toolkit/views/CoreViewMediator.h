#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"
#include "src/catalogue/Segments.h"

#include <memory>
#include <string>
#include <vector>

class CameraTargetVO;
class CoreViewBehavior;
class ModelVO;
class SegmentVO;

// Base of every view mediator: creates its view from the template
// PrefabPath + ComponentName under the root object "UI" (or adopts a view of
// that name placed in the scene and not due to be destroyed), shows and hides
// it, disposes of it once it has hidden, and dispatches the core
// notifications to virtual handlers.
class CoreViewMediator : public Mvc::Mediator {
public:
    static constexpr const char* UI_ROOT = "UI";
    static constexpr int DEFAULT_SIBLING_INDEX = 2;
    // The folder of the screens' and popups' templates.
    static constexpr const char* VIEWS_FOLDER = "Prefabs/Views/";

    explicit CoreViewMediator(const std::string& aMediatorName);
    // With the view's template name (ComponentName) and folder (PrefabPath).
    CoreViewMediator(const std::string& aMediatorName, const std::string& aComponentName,
                     const std::string& aPrefabPath = VIEWS_FOLDER);
    ~CoreViewMediator() override;

    const std::string& GetComponentName() const { return _componentName; }
    void SetComponentName(const std::string& aName) { _componentName = aName; }
    // With a trailing slash: "Prefabs/Views/" or "Prefabs/Components/".
    const std::string& GetPrefabPath() const { return _prefabPath; }
    void SetPrefabPath(const std::string& aPath) { _prefabPath = aPath; }
    const std::shared_ptr<SegmentVO>& GetCurrentSegment() const { return _currentSegment; }
    void SetCurrentSegment(std::shared_ptr<SegmentVO> aSegment) { _currentSegment = std::move(aSegment); }
    const std::shared_ptr<ModelVO>& GetCurrentModel() const { return _currentModel; }
    void SetCurrentModel(std::shared_ptr<ModelVO> aModel) { _currentModel = std::move(aModel); }
    const std::string& GetSegmentFolder() const { return _segmentFolder; }
    void SetSegmentFolder(const std::string& aFolder) { _segmentFolder = aFolder; }

    bool AddToUILayer = true;
    int SiblingIndex = DEFAULT_SIBLING_INDEX;
    // The mediator wants its view shown.
    bool IsActive = false;
    // The view was created by this mediator (not adopted from the scene).
    bool IsInstantiated = false;

    void OnRemove() override;

    virtual void SetSegmentParameters(std::shared_ptr<SegmentVO> aSegment);
    virtual void InstantiateComponent();
    virtual void SetSegmentSpecificUI();
    virtual void ShowView(bool aShow);
    virtual bool OnAnimationCompleted(bool aShowing);
    virtual void HandleCloseView();
    virtual void OnStartView() {}
    virtual void HandleCoreApplicationPrepared() {}
    virtual void HandleProductDataLoaded() {}
    virtual void HandleApplicationReady() {}
    virtual void HandleSegmentUpdated(std::shared_ptr<SegmentVO> aSegment) {}
    virtual void HandleModelUpdated(std::shared_ptr<ModelVO> aModel) {}
    virtual void HandleScreenSizeUpdated() {}
    virtual void HandleCameraDataLoaded() {}
    virtual void HandleCameraAngleUpdated(std::shared_ptr<CameraTargetVO> aTarget) {}

    // The view's root object, the root "UI" and the view component, or null.
    Engine::GameObject* GetViewObject() const { return _viewObject.Get(); }
    Engine::GameObject* GetUI() const { return _UI.Get(); }
    CoreViewBehavior* GetBaseView() const { return _BaseView.Get(); }

    // The id of the current segment, NONE without one.
    Segments CurrentSegmentId() const;

protected:
    // Where FindView looks for the view component.
    enum class ViewLookup {
        Hierarchy,       // the view object and its children, inactive ones included
        ActiveHierarchy, // the view object and its active children
        Root,            // the view object alone
    };

    // Creates the view if it is not there yet (this class's InstantiateComponent,
    // so an override may call it) and returns its component of type T; null
    // without a view object or without such a component.
    template <class T>
    T* FindView(ViewLookup aLookup = ViewLookup::Hierarchy)
    {
        CoreViewMediator::InstantiateComponent();
        Engine::GameObject* object = GetViewObject();
        if (!object) {
            return nullptr;
        }
        switch (aLookup) {
        case ViewLookup::Root:
            return object->GetComponent<T>();
        case ViewLookup::ActiveHierarchy:
            return object->GetComponentInChildren<T>(false);
        case ViewLookup::Hierarchy:
            break;
        }
        return object->GetComponentInChildren<T>(true);
    }

    // Puts the view object, if there is one, last among its siblings: drawn
    // over the views created before it.
    void BringViewToFront();

    // The localised text of aKey: aFallback where the texts lack the key or no
    // localisation proxy is registered.
    std::string TextFor(const std::string& aKey, const std::string& aFallback = "NA") const;

    // The core notes, each to its virtual hook; a derived mediator calls this
    // to keep them.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void UnwireView();

    std::string _componentName;
    std::string _prefabPath;
    std::shared_ptr<SegmentVO> _currentSegment;
    std::shared_ptr<ModelVO> _currentModel;
    std::string _segmentFolder;
    Engine::Ref<Engine::GameObject> _viewObject;
    Engine::Ref<Engine::GameObject> _UI;
    Engine::Ref<CoreViewBehavior> _BaseView;
};
