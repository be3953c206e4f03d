/*
 * Keeps one PointerEventData per pointer id and turns each injected input into handler calls at
 * once, on the caller's stack. InjectPointer updates position and raycast first, then sends enter
 * and exit, and only then runs Press, Move or Release, which share the press, drag and click
 * fields of that data. Selection is separate state: a press can clear it, and text and keys go to
 * the selected object. Enabled systems are listed in a static vector whose front is the current
 * one.
 */
#include "platform/ui/EventSystem.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Time.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <vector>

namespace UI {

namespace {

// In the order they were enabled; when the front one is disabled, the next takes over as current.
std::vector<EventSystem*>& Enabled()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

RaycastResult FirstHit(glm::vec2 aPosition)
{
    const std::vector<RaycastResult> hits = Raycaster::RaycastAll(aPosition);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Nearest object that is a or a parent of a and also b or a parent of b; null when either is null
// or they share no parent.
Engine::GameObject* FindCommonRoot(Engine::GameObject* a, Engine::GameObject* b)
{
    for (Engine::GameObject* x = a; x; x = x->GetParentObject()) {
        for (Engine::GameObject* y = b; y; y = y->GetParentObject()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem::~EventSystem()
{
    // Removes the pointer again in case the object goes without OnDisable; erasing an absent entry
    // does nothing.
    auto& systems = Enabled();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void EventSystem::OnEnable()
{
    auto& systems = Enabled();
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        systems.push_back(this);
    }
}

void EventSystem::OnDisable()
{
    auto& systems = Enabled();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    // Pointers are forgotten without exit, up or end-drag events. The selection is kept.
    _pointers.clear();
}

EventSystem* EventSystem::GetCurrent()
{
    auto& systems = Enabled();
    return systems.empty() ? nullptr : systems.front();
}

EventSystem* EventSystem::GetOrCreate()
{
    if (EventSystem* current = GetCurrent()) {
        return current;
    }
    Engine::GameObject* object = Engine::GameObject::Create("EventSystem");
    return object->AddComponent<EventSystem>();
}

// Creates the data on first use. The reference stays good while other pointers are added, since
// std::map does not move its nodes, but not past the erase in InjectPointer.
PointerEventData& EventSystem::Pointer(int aPointerId)
{
    auto it = _pointers.find(aPointerId);
    if (it == _pointers.end()) {
        it = _pointers.emplace(aPointerId, PointerEventData{}).first;
        it->second.pointerId = aPointerId;
    }
    return it->second;
}

const PointerEventData* EventSystem::GetPointerData(int aPointerId) const
{
    auto it = _pointers.find(aPointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerDown(int aPointerId) const
{
    const PointerEventData* data = GetPointerData(aPointerId);
    return data && data->pressed;
}

void EventSystem::InjectPointer(int aPointerId, PointerPhase aPhase, glm::vec2 aScreenPosition)
{
    PointerEventData& data = Pointer(aPointerId);
    // A pointer seen for the first time starts from (0, 0), so its first delta equals its
    // position; Press sets the delta back to zero.
    data.delta = aScreenPosition - data.position;
    data.position = aScreenPosition;
    data.pointerCurrentRaycast = FirstHit(aScreenPosition);
    switch (aPhase) {
    case PointerPhase::Down:
        // A second Down without an Up between them ends the old press first, so its handlers still
        // get their up and end-drag calls.
        if (data.pressed) {
            Release(data);
        }
        HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        Press(data);
        break;
    case PointerPhase::Move:
        HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        Move(data);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
        // The last step of movement counts before the release: it can still start a drag, which
        // then takes the click away from a separate pressed object.
        Move(data);
        // Cancelling only rules out the click; the pressed object still gets its up event and a
        // running drag its end.
        if (aPhase == PointerPhase::Cancel) {
            data.eligibleForClick = false;
        }
        Release(data);
        // The mouse has a negative id and keeps its data, as it goes on hovering after the button
        // is up.
        if (aPointerId >= 0) {
            // A lifted finger hovers nothing.
            HandleEnterExit(data, nullptr);
            _pointers.erase(aPointerId);
        }
        break;
    }
}

void EventSystem::Press(PointerEventData& aData)
{
    Engine::GameObject* current = aData.pointerCurrentRaycast.gameObject.Get();
    aData.pressed = true;
    aData.eligibleForClick = true;
    aData.delta = glm::vec2(0.0f);
    aData.dragging = false;
    aData.useDragThreshold = true;
    aData.pressPosition = aData.position;
    aData.pointerPressRaycast = aData.pointerCurrentRaycast;

    // Comes before the down event, so the old selection hears OnDeselect first and a down handler
    // can then select something new.
    DeselectIfSelectionChanged(current);

    Engine::GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(aData); });
    // Without a down handler, the nearest click handler counts as pressed; otherwise Release would
    // have nothing to match a click against.
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    }
    const float now = Engine::Time::GetUnscaledTime();
    // Presses on the same object at 1.0 s and 1.2 s give a count of 2; another at 1.6 s starts
    // again at 1, as 0.4 is not below 0.3. The time is measured from press to press.
    if (pressed && aData.lastPress == pressed && now - aData.clickTime < 0.3f) {
        ++aData.clickCount;
    } else {
        aData.clickCount = 1;
    }
    aData.clickTime = now;
    aData.pointerPress = Engine::Ref<Engine::GameObject>(pressed);
    aData.lastPress = aData.pointerPress;
    aData.rawPointerPress = Engine::Ref<Engine::GameObject>(current);

    Engine::GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    aData.pointerDrag = Engine::Ref<Engine::GameObject>(drag);
    if (drag) {
        // Called on the press, before movement; a handler can clear useDragThreshold here, which
        // is why it was set back to true above.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(aData); });
    }
}

void EventSystem::Move(PointerEventData& aData)
{
    if (!aData.pressed || !aData.pointerDrag) {
        return;
    }
    if (!aData.dragging && aData.IsPointerMoving()) {
        // Compares squares to avoid a root: with a threshold of 10, a move by (6, 8) gives 36 + 64
        // = 100 and starts the drag.
        const glm::vec2 moved = aData.pressPosition - aData.position;
        const float threshold = static_cast<float>(_dragThreshold);
        if (!aData.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(aData.pointerDrag.Get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(aData); });
            // Set after OnBeginDrag, so that handler still sees dragging as false. The step that
            // starts the drag also sends the first OnDrag below.
            aData.dragging = true;
        }
    }
    if (aData.dragging && aData.IsPointerMoving()) {
        // A drag takes the pointer from whatever was pressed below it.
        if (aData.pointerPress && !(aData.pointerPress == aData.pointerDrag)) {
            ExecuteEvents::Execute<IPointerUpHandler>(aData.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(aData); });
            aData.eligibleForClick = false;
            aData.pointerPress.Reset();
            aData.rawPointerPress.Reset();
        }
        // Tested again because the handlers called above receive the data and may have changed it.
        if (aData.pointerDrag) {
            ExecuteEvents::Execute<IDragHandler>(aData.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(aData); });
        }
    }
}

void EventSystem::Release(PointerEventData& aData)
{
    Engine::GameObject* current = aData.pointerCurrentRaycast.gameObject.Get();
    if (Engine::GameObject* press = aData.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(aData); });
    }
    // A click needs the nearest click handler under the release point to be the very object that
    // took the press, so sliding off a button before letting go gives none.
    Engine::GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (aData.pointerPress && aData.pointerPress == clickHandler && aData.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(aData); });
    } else if (aData.pointerDrag && aData.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(aData); });
    }
    aData.eligibleForClick = false;
    aData.pointerPress.Reset();
    aData.rawPointerPress.Reset();
    // The end comes after the drop, so a drop handler still finds pointerDrag and dragging set.
    if (aData.pointerDrag && aData.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(aData.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(aData); });
    }
    aData.dragging = false;
    aData.pointerDrag.Reset();
    aData.pressed = false;
}

void EventSystem::HandleEnterExit(PointerEventData& aData, Engine::GameObject* aNewEnter)
{
    Engine::GameObject* oldEnter = aData.pointerEnter.Get();
    // With no new object, or an old one that is gone, there is no common parent to work out, so
    // the whole hovered list is left.
    if (!aNewEnter || !oldEnter) {
        // Walks a copy, since an exit handler receives the data and could change the list during
        // the loop.
        const auto hovered = aData.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
            if (Engine::GameObject* object = it->Get()) {
                ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                            [&](IPointerExitHandler& h) { h.OnPointerExit(aData); });
            }
        }
        aData.hovered.clear();
        aData.pointerEnter.Reset();
        if (!aNewEnter) {
            return;
        }
        oldEnter = nullptr;
    }
    if (oldEnter == aNewEnter) {
        return;
    }
    // Going from one button of a panel to another sends exit to the first and enter to the second;
    // the panel holds both and hears nothing.
    Engine::GameObject* common = FindCommonRoot(oldEnter, aNewEnter);
    for (Engine::GameObject* object = oldEnter; object && object != common; object = object->GetParentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(aData); });
        Engine::Ref<Engine::GameObject> ref(object);
        aData.hovered.erase(std::remove(aData.hovered.begin(), aData.hovered.end(), ref), aData.hovered.end());
    }
    aData.pointerEnter = Engine::Ref<Engine::GameObject>(aNewEnter);
    // The parents are gathered before the first handler runs, so a handler that moves an object in
    // the tree does not alter who is entered.
    std::vector<Engine::GameObject*> entering;
    for (Engine::GameObject* object = aNewEnter; object && object != common; object = object->GetParentObject()) {
        entering.push_back(object);
    }
    for (Engine::GameObject* object : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(aData); });
        aData.hovered.emplace_back(object);
    }
}

void EventSystem::DeselectIfSelectionChanged(Engine::GameObject* aCurrentOver)
{
    // Pressing the selected object or a child without a select handler of its own keeps the
    // selection; pressing empty space clears it. Nothing is selected here.
    Engine::GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(aCurrentOver);
    if (selectHandler != _selected.Get()) {
        SetSelectedGameObject(nullptr);
    }
}

void EventSystem::SetSelectedGameObject(Engine::GameObject* aObject)
{
    // The flag makes a call from inside OnDeselect or OnSelect return without effect, so the
    // change under way is not overtaken.
    if (_selecting || aObject == _selected.Get()) {
        return;
    }
    _selecting = true;
    BaseEventData data;
    if (Engine::GameObject* old = _selected.Get()) {
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Assigned between the two calls: during OnDeselect the old object still reads as selected,
    // during OnSelect the new one does.
    _selected = Engine::Ref<Engine::GameObject>(aObject);
    if (aObject) {
        ExecuteEvents::Execute<ISelectHandler>(aObject, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    _selecting = false;
}

void EventSystem::InjectScroll(glm::vec2 aScreenPosition, glm::vec2 aDelta)
{
    // Scrolling belongs to the mouse pointer and creates its data when it has not been seen yet.
    PointerEventData& data = Pointer(-1);
    data.delta = aScreenPosition - data.position;
    data.position = aScreenPosition;
    data.pointerCurrentRaycast = FirstHit(aScreenPosition);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    data.scrollDelta = aDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
    // The scroll amount holds only during the dispatch, so later pointer events do not see a stale
    // one.
    data.scrollDelta = glm::vec2(0.0f);
}

void EventSystem::InjectText(const std::string& aText)
{
    // With nothing selected, Execute finds no handlers for the null object and the text is
    // dropped.
    ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnTextInput(aText); });
}

void EventSystem::InjectKey(KeyCode aKey)
{
    ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(), [&](ITextInputHandler& h) { h.OnKeyDown(aKey); });
}

bool EventSystem::IsPointOverGameObject(glm::vec2 aScreenPosition)
{
    return FirstHit(aScreenPosition).IsValid();
}

bool EventSystem::IsPointerOverGameObject(int aPointerId) const
{
    if (aPointerId < 0) {
        // Once the mouse is known its position alone decides; touches are consulted only before
        // that. The stored position is cast anew, so layout changes since the last event count.
        if (const PointerEventData* mouse = GetPointerData(-1)) {
            return IsPointOverGameObject(mouse->position);
        }
        return std::any_of(_pointers.begin(), _pointers.end(),
                           [](const auto& p) { return IsPointOverGameObject(p.second.position); });
    }
    const PointerEventData* data = GetPointerData(aPointerId);
    return data && IsPointOverGameObject(data->position);
}

void EventSystem::DescribeProperties(Engine::PropertyTable<EventSystem> aTable)
{
    aTable.Field("pixelDragThreshold", &EventSystem::GetPixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

} // namespace UI
