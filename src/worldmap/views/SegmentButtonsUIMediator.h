#pragma once

#include "src/catalogue/Segments.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvc/Mediator.h"

#include <memory>
#include <string>
#include <vector>

enum class MenuState : std::int32_t;

namespace Bikeloft {
class AppStateVO;
}

namespace WorldMapView {

class SegmentButtonComponent;
class SegmentButtonsUIComponent;

// The segment buttons over the city ("Segment Buttons", one child per world-map
// segment): shown by sub-state and menu state, counting the stored
// configurations, a click turned into the area's sub-state.
class SegmentButtonsUIMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "SegmentButtonsUIMediator";
    static constexpr const char* CONTAINER = "Segment Buttons";
    // Waited after the city is ready or back at the overview before the buttons come.
    static constexpr float SHOW_WAIT = 0.5f;

    SegmentButtonsUIMediator();
    ~SegmentButtonsUIMediator() override;

    bool IsActive() const { return active; }
    bool IsShowing() const { return showing; }
    bool IsShowingChildren() const { return showingChildren; }
    Engine::GameObject* GetContainer() const { return gameObject.Get(); }
    // The live buttons in child order.
    std::vector<SegmentButtonComponent*> GetButtons() const;

    void ShowSegmentButtons();
    void ShowChildSegmentButtons(Segments aParent);
    void HideSegmentButtons();
    void UpdateConfigurationCounters();

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnUILoaded();
    void OnApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void HandleMenuStateChanged(MenuState aState);
    void OnAvailableSegmentsChanged();
    void OnSegmentButtonClick(SegmentButtonComponent* aButton);
    void Unsubscribe();
    // A show still waiting would bring the buttons over a menu or an area.
    void CancelPendingShow();
    std::string TitleOf(Segments aSegment) const;
    Segments CurrentSegment() const;
    Engine::Routine ShowAfterWait();
    Engine::Routine EnterAfterWait(std::string aName);

    bool active = false;
    bool showing = false;
    bool showingChildren = false;
    Engine::Ref<Engine::GameObject> gameObject;
    std::vector<Engine::Ref<SegmentButtonComponent>> buttons;

    Engine::Ref<SegmentButtonsUIComponent> _view;
    std::vector<int> _clickListeners;
    Engine::Coroutine _pendingShow;
};

} // namespace WorldMapView
