#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>

namespace UI {

// Turns pointer and keyboard input into UI events: enter and exit, down, up,
// click, drag (after the drag threshold), drop, scroll, selection, and typed
// text for the selected object. The input layer (or a test) feeds it through
// the Inject calls; each is processed at once against the current layout.
// Pointer id -1 is the mouse; touches use their finger ids.
class EventSystem : public Engine::ComponentT<EventSystem> {
public:
    static void DescribeProperties(Engine::PropertyTable<EventSystem> aTable);
    enum class PointerPhase { Down, Move, Up, Cancel };

    EventSystem() = default;
    EventSystem(const EventSystem&) = default;
    ~EventSystem() override;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled event system, or null.
    static EventSystem* GetCurrent();
    // The current one, or a new one on an object "EventSystem" of the active scene.
    static EventSystem* GetOrCreate();

    int GetPixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int aPixels) { _dragThreshold = aPixels < 0 ? 0 : aPixels; }

    void InjectPointer(int aPointerId, PointerPhase aPhase, glm::vec2 aScreenPosition);
    void InjectScroll(glm::vec2 aScreenPosition, glm::vec2 aDelta);
    void InjectText(const std::string& aText);
    void InjectKey(KeyCode aKey);

    // Whether the pointer (any pointer for -1 when the mouse is unknown) is
    // over a graphic that takes hits.
    bool IsPointerOverGameObject(int aPointerId = -1) const;
    static bool IsPointOverGameObject(glm::vec2 aScreenPosition);

    Engine::GameObject* GetCurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(Engine::GameObject* aObject);
    bool IsPointerDown(int aPointerId) const;
    // Null when the pointer is unknown.
    const PointerEventData* GetPointerData(int aPointerId) const;

private:
    PointerEventData& Pointer(int aPointerId);
    void Press(PointerEventData& aData);
    void Move(PointerEventData& aData);
    void Release(PointerEventData& aData);
    void HandleEnterExit(PointerEventData& aData, Engine::GameObject* aNewEnter);
    void DeselectIfSelectionChanged(Engine::GameObject* aCurrentOver);

    int _dragThreshold = 10;
    Engine::Ref<Engine::GameObject> _selected;
    std::map<int, PointerEventData> _pointers;
    bool _selecting = false;
};

} // namespace UI
