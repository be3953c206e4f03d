/*
 * Keeps a scrolling list filled from a small set of template cards. Init gathers the templates,
 * fills the view and starts DoInitSnap, which brings the wanted card to the pivot before the list
 * is shown. From then on Update adds a card at one end or culls far ones, and itemTypeStart and
 * itemTypeEnd track which template comes next at each end. Content shifts made for the start of
 * the list are summed in dragOffset, so that a drag in progress can restart from the new place.
 * Snaps run as coroutines, with the current one held in snapRoutine.
 */
#include "src/worldmap/components/InfiniteScroll.h"

#include "src/worldmap/components/CarouselUIComponent.h"

#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stack>

namespace WorldMapView {

namespace {

// Counted for a card that could not be made, so that the fill loop in Init still ends.
constexpr float kMissingCardLength = 100.0f;
// The first probe is at the pivot itself, so 25 probes at a step of 10 reach 240 above it.
constexpr int kProbes = 25;
constexpr float kProbeStep = 10.0f;
constexpr int kInitAttempts = 10;
constexpr float kRestart = 1e-5f;

UI::RectTransform* RectOf(Engine::Transform* aTransform)
{
    return dynamic_cast<UI::RectTransform*>(aTransform);
}

} // namespace

// Looked up on first use and cached. The result is null when the transform is not a RectTransform,
// so callers test it before use.
UI::RectTransform* InfiniteScroll::t()
{
    if (!_t) {
        _t = Engine::Ref<UI::RectTransform>(RectOf(GetTransform()));
    }
    return _t.Get();
}

// Steps forward in the cycle of templates: with 3 of them, 0 goes to 1, 1 to 2 and 2 back to 0.
// Subtract is the reverse, taking 0 to 2.
void InfiniteScroll::Add(int& aPosition) const
{
    aPosition = aPosition + 1 >= TemplateCount() ? 0 : aPosition + 1;
}

void InfiniteScroll::Subtract(int& aPosition) const
{
    aPosition = aPosition - 1 < 0 ? TemplateCount() - 1 : aPosition - 1;
}

void InfiniteScroll::MoveContent(glm::vec2 aBy)
{
    if (UI::RectTransform* content = GetContent()) {
        const glm::vec3 at = content->GetLocalPosition();
        content->SetLocalPosition({at.x + aBy.x, at.y + aBy.y, at.z});
    }
}

void InfiniteScroll::StopSnap()
{
    if (snapRoutine.IsRunning()) {
        StopCoroutine(snapRoutine);
    }
    snapRoutine = {};
}

void InfiniteScroll::StartSnap(Engine::Transform* aCard, float aDuration)
{
    // A snap of zero duration finishes inside StartCoroutine, before its handle is assigned here.
    // A stored handle is therefore no sign of a snap in progress, and the other methods ask
    // IsRunning.
    snapRoutine = StartCoroutine(SnapTo(aCard, aDuration));
}

void InfiniteScroll::Init()
{
    UI::RectTransform* content = GetContent();
    if (!content || !t()) {
        return;
    }
    // Held aside, out of view, until the initial snap has placed the wanted card.
    const glm::vec3 at = content->GetLocalPosition();
    content->SetLocalPosition({2.0f * static_cast<float>(Engine::Screen::GetWidth()), at.y, 0.0f});
    itemTypeStart = 0;
    itemTypeEnd = 0;
    doSnapMiddle = false;
    // The stack reverses the order: cards A, B, C under the content become templates C, B, A.
    // DoInitSnap relies on this when it turns a template's position into a card number.
    std::stack<CarouselUIComponent*> found;
    for (CarouselUIComponent* card : content->GetGameObject()->GetComponentsInChildren<CarouselUIComponent>()) {
        found.push(card);
        // Templates stay under the content but inactive, so scans for shown cards must skip
        // inactive children.
        card->GetGameObject()->SetActive(false);
    }
    templateItems.clear();
    while (!found.empty()) {
        templateItems.emplace_back(found.top());
        found.pop();
    }
    const float length = GetDimension(*t());
    float sum = 0.0f;
    // Adds copies until their summed heights reach the length of the view. With a length of 600
    // and cards of 250, three are made.
    while (sum < length) {
        CarouselUIComponent* card = NewItemAtEnd();
        sum += card ? card->GetHeight() : kMissingCardLength;
    }
    float parentScale = 1.0f;
    // Only the nearest ancestor with a RectTransform counts; scales further up are not multiplied
    // in.
    for (Engine::Transform* up = GetTransform()->GetParent(); up; up = up->GetParent()) {
        if (RectOf(up)) {
            parentScale = up->GetLocalScale().y;
            break;
        }
    }
    height = t()->GetRect().height * parentScale;
    SetVelocity(glm::vec2(0.0f));
    init = true;
    // Cleared before the coroutine starts, because Update holds back its snap for a slowing list
    // until this flag is set again.
    doneInitSnap = false;
    StartCoroutine(DoInitSnap());
}

// Empties the content, templates included, and stops Update from working through init. A later
// Init needs new cards under the content to gather as templates.
void InfiniteScroll::InitReset()
{
    if (UI::RectTransform* content = GetContent()) {
        // Goes from the last child to the first, so that removing one cannot shift the indices
        // still to be visited.
        for (int i = content->GetChildCount() - 1; i >= 0; --i) {
            Engine::Destroy(content->GetChild(i)->GetGameObject());
        }
    }
    init = false;
}

CarouselUIComponent* InfiniteScroll::InstantiateNextItem(int aTemplate)
{
    UI::RectTransform* content = GetContent();
    if (!content || aTemplate < 0 || aTemplate >= TemplateCount() || !templateItems[aTemplate]) {
        return nullptr;
    }
    Engine::GameObject* original = templateItems[aTemplate]->GetGameObject();
    Engine::GameObject* copy = Engine::Instantiate(original, content);
    // Copies share their template's name: the list finds cards by number.
    copy->SetName(original->GetName());
    copy->GetTransform()->SetAsLastSibling();
    // The template is inactive, so its copy has to be switched on. This comes before OnItemAdded,
    // whose handlers receive an active card.
    copy->SetActive(true);
    OnItemAdded.Invoke(copy);
    return copy->GetComponent<CarouselUIComponent>();
}

CarouselUIComponent* InfiniteScroll::NewItemAtEnd()
{
    UI::RectTransform* content = GetContent();
    if (!content || content->GetChildCount() == 0) {
        return nullptr;
    }
    // itemTypeEnd names the next template to use at the end, so it is used first and advanced
    // afterwards. itemTypeStart names the template of the first card already shown, so
    // NewItemAtStart steps back before using it.
    CarouselUIComponent* card = InstantiateNextItem(itemTypeEnd);
    Add(itemTypeEnd);
    return card;
}

CarouselUIComponent* InfiniteScroll::NewItemAtStart()
{
    UI::RectTransform* content = GetContent();
    if (!content || content->GetChildCount() == 0) {
        return nullptr;
    }
    Engine::GameObject* contentObject = content->GetGameObject();
    // Hidden while the copy is made, so that it sets itself up after the shift.
    contentObject->SetActive(false);
    Subtract(itemTypeStart);
    CarouselUIComponent* card = InstantiateNextItem(itemTypeStart);
    if (!card) {
        // The content was hidden above, so this exit has to show it again too.
        contentObject->SetActive(true);
        return nullptr;
    }
    card->SetAsFirstSibling();
    // Putting a card first pushes the others along, and this shift moves the content to make up
    // for it. A card of height 118.7 moves the content by 100.
    const glm::vec2 shift = GetVector(card->GetHeight() - START_SHIFT);
    MoveContent(shift);
    dragOffset += shift;
    contentObject->SetActive(true);
    return card;
}

// Undoes what NewItemAtStart does: the card goes, itemTypeStart moves forward and the content
// shifts back by the same measure. Returns true only if the card was removed, so that the caller
// leaves it alone afterwards.
bool InfiniteScroll::RemoveAbove(CarouselUIComponent& aCard, float aLength)
{
    UI::RectTransform* content = GetContent();
    auto* rect = RectOf(aCard.GetTransform());
    if (!content || !rect || GetPos(*rect) <= aLength + aCard.GetHeight() ||
        aCard.GetTransform()->GetParent() != content) {
        return false;
    }
    // Only the first shown card: the next one down then starts the list.
    for (int i = 0; i < content->GetChildCount(); ++i) {
        Engine::GameObject* child = content->GetChild(i)->GetGameObject();
        if (child->IsActiveSelf()) {
            if (child != aCard.GetGameObject()) {
                return false;
            }
            break;
        }
    }
    const glm::vec2 shift = -GetVector(aCard.GetHeight() - START_SHIFT);
    // Switched off at once, so that the scan above passes over it when the next card is tested in
    // the same pass.
    aCard.GetGameObject()->SetActive(false);
    Engine::Destroy(aCard.GetGameObject());
    Add(itemTypeStart);
    MoveContent(shift);
    dragOffset += shift;
    return true;
}

// Culls cards that lie more than a view length plus their own height from the origin, and updates
// the ones that stay. With a length of 600 and a height of 100, a card goes below -700 or above
// 700. The end index steps back for each card removed at the bottom, which keeps the cycle
// unbroken when the list grows again.
void InfiniteScroll::IterateChildren()
{
    UI::RectTransform* content = GetContent();
    if (!content || !t()) {
        return;
    }
    const float length = GetDimension(*t());
    for (CarouselUIComponent* card : content->GetGameObject()->GetComponentsInChildren<CarouselUIComponent>()) {
        auto* rect = RectOf(card->GetTransform());
        if (rect && GetPos(*rect) < -(length + card->GetHeight())) {
            Engine::Destroy(card->GetGameObject());
            Subtract(itemTypeEnd);
        } else if (RemoveAbove(*card, length)) {
            continue;
        }
        card->UpdateMe();
    }
}

void InfiniteScroll::Update()
{
    UI::RectTransform* content = GetContent();
    if (!init || !content || !t()) {
        return;
    }
    const float length = GetDimension(*t());
    const float contentLength = GetDimension(content->GetSize());
    const float offset = GetDimension(glm::vec2(content->GetLocalPosition())) * static_cast<float>(OneOrMinusOne());
    // The end is tested first, and a frame adds at most one card. With a view of 600 and content
    // of 1500, an offset of 950 leaves 550 and adds a card at the end, an offset of 200 is under
    // 300 and adds one at the start, and anything between culls.
    if (length > contentLength - offset) {
        NewItemAtEnd();
    } else if (offset < length * 0.5f) {
        NewItemAtStart();
        return;
    } else {
        IterateChildren();
    }
    const float v = GetVelocity().y;
    // Zero velocity is excluded, so a list at rest does not snap again and again. SnapTo sets the
    // velocity to zero, which ends this condition once a snap has begun.
    const bool slowing = v != 0.0f && v > -SNAP_WINDOW && v < SNAP_WINDOW && !isDragging && doneInitSnap;
    if (slowing || doSnapMiddle) {
        // Both flags are cleared, so a request made through SetSnapToMiddle is served once.
        doSnapMiddle = false;
        setSnapMiddle = false;
        SnapToMiddleItem(SNAP_DURATION);
    }
}

// Looks for a card at the pivot and then upwards in steps, which covers a pivot that falls in a
// gap between cards. The first card hit wins, because its running snap blocks later hits. A snap
// already under way is kept for the same reason.
void InfiniteScroll::SnapToMiddleItem(float aDuration)
{
    if (!t()) {
        return;
    }
    const glm::vec3 pivot = t()->GetPosition();
    glm::vec2 point(pivot.x, pivot.y);
    for (int probe = 1; probe <= kProbes; ++probe) {
        for (const UI::RaycastResult& hit : UI::Raycaster::RaycastAll(point)) {
            Engine::GameObject* object = hit.gameObject.Get();
            if (object && object->GetComponent<CarouselUIComponent>() && !snapRoutine.IsRunning()) {
                StartSnap(object->GetTransform(), aDuration);
            }
        }
        point.y = pivot.y + kProbeStep * static_cast<float>(probe);
    }
}

void InfiniteScroll::SnapToItem(Engine::Transform* aCard)
{
    UI::RectTransform* content = GetContent();
    if (!aCard || !content || aCard->GetParent() != content) {
        return;
    }
    StopAllCoroutines();
    snapRoutine = {};
    StartSnap(aCard, SNAP_DURATION);
}

Engine::Routine InfiniteScroll::SnapTo(Engine::Transform* aCard, float aDuration)
{
    // Cards can be destroyed while the routine waits, so the card and the content are held by Ref
    // and tested again before each step.
    const Engine::Ref<Engine::GameObject> card(aCard ? aCard->GetGameObject() : nullptr);
    UI::RectTransform* content = GetContent();
    if (!card || !content || !t()) {
        co_return;
    }
    const Engine::Ref<Engine::GameObject> contentObject(content->GetGameObject());
    const glm::vec3 origin = content->GetPosition();
    const float duration = aDuration == -1.0f ? SNAP_DURATION : aDuration;
    // The content's position that would put the card on the pivot. With the content at y 500, the
    // card at 320 and the pivot at 300, the content must go to 480. It is worked out anew each
    // step, since cards added or removed meanwhile change where the card lies in the content.
    const auto targetNow = [&] {
        return content->GetPosition() -
               glm::vec3(0.0f, card->GetTransform()->GetPosition().y - t()->GetPosition().y, 0.0f);
    };
    // A zero duration skips the loop, so the target must be known here for the final SetPosition.
    glm::vec3 target = duration > 0.0f ? origin : targetNow();
    float elapsed = 0.0f;
    while (elapsed < duration && card && contentObject && t()) {
        elapsed += Engine::Time::GetDeltaTime();
        // Held at zero so that leftover scroll velocity does not work against the snap.
        SetVelocity(glm::vec2(0.0f));
        target = targetNow();
        content->SetPosition(origin + (target - origin) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Engine::WaitForEndOfFrame{};
    }
    if (contentObject) {
        content->SetPosition(target);
    }
    snapRoutine = {};
}

// Tries for up to kInitAttempts frames to find a shown card with the wanted number, then places it
// once more and reveals the list. While the wanted card is absent it snaps to the next numbers in
// turn, which moves the content so that Update can bring in further cards. With 5 templates and
// card 1 wanted, it looks for 2, 3, 4, 0 and so on.
Engine::Routine InfiniteScroll::DoInitSnap()
{
    int attempts = kInitAttempts;
    bool initAtIndexSuccess = false;
    Engine::Ref<Engine::GameObject> target;
    const int count = TemplateCount();
    if (initAtBikeIndex >= count) {
        initAtBikeIndex = 0;
    }
    if (!initAtBikeCode.empty()) {
        for (int k = 0; k < count; ++k) {
            if (templateItems[k] && templateItems[k]->bikeCode == initAtBikeCode) {
                // Turns the reversed template order back into a card number: with 5 templates, a
                // match at position 1 gives number 3. Without a match the index stays as it was.
                initAtBikeIndex = count - 1 - k;
                break;
            }
        }
    }
    int tmpIndex = initAtBikeIndex + 1;
    const std::string wanted = ITEM_PREFIX + std::to_string(initAtBikeIndex);
    while (!initAtIndexSuccess && attempts > 0) {
        if (tmpIndex >= count) {
            tmpIndex = 0;
        }
        const std::string fallbackName = ITEM_PREFIX + std::to_string(tmpIndex);
        Engine::GameObject* fallback = nullptr;
        if (UI::RectTransform* content = GetContent()) {
            for (int i = 0; i < content->GetChildCount(); ++i) {
                Engine::GameObject* child = content->GetChild(i)->GetGameObject();
                if (!child->IsActiveSelf()) {
                    continue;
                }
                if (child->GetName() == wanted) {
                    StopSnap();
                    StartSnap(child->GetTransform(), 0.0f);
                    target = Engine::Ref<Engine::GameObject>(child);
                    initAtIndexSuccess = true;
                    break;
                }
                if (child->GetName() == fallbackName) {
                    fallback = child;
                }
            }
        }
        if (!initAtIndexSuccess) {
            if (fallback) {
                StopSnap();
                StartSnap(fallback->GetTransform(), 0.0f);
            }
            tmpIndex = tmpIndex + 1 >= count ? 0 : tmpIndex + 1;
        }
        --attempts;
        IterateChildren();
        co_await Engine::WaitForEndOfFrame{};
    }
    // One more frame lets the cards settle after the last changes, and the found card is then
    // snapped again from its current place.
    co_await Engine::WaitForEndOfFrame{};
    StopSnap();
    if (target) {
        StartSnap(target->GetTransform(), 0.0f);
    }
    co_await Engine::WaitForSeconds{SNAP_DURATION};
    FinishInitSnap();
}

// Ends the initial phase: the content returns to x = 0, and a request stored in setSnapMiddle is
// handed to Update through doSnapMiddle.
void InfiniteScroll::FinishInitSnap()
{
    doneInitSnap = true;
    doSnapMiddle = setSnapMiddle;
    if (UI::RectTransform* content = GetContent()) {
        const glm::vec3 at = content->GetLocalPosition();
        content->SetLocalPosition({0.0f, at.y, 0.0f});
    }
}

Engine::Routine InfiniteScroll::GoToItem(int aNumber)
{
    if (!t()) {
        co_return;
    }
    const glm::vec3 pivot = t()->GetPosition();
    std::vector<Engine::Ref<Engine::GameObject>> hits;
    for (const UI::RaycastResult& hit : UI::Raycaster::RaycastAll({pivot.x, pivot.y})) {
        hits.push_back(hit.gameObject);
    }
    const std::string number = "#" + std::to_string(aNumber);
    bool locked = false;
    while (!locked) {
        for (const Engine::Ref<Engine::GameObject>& hit : hits) {
            if (!hit || !hit->GetComponent<CarouselUIComponent>()) {
                continue;
            }
            if (hit->GetName().find(number) != std::string::npos) {
                StopSnap();
                StartSnap(hit->GetTransform(), 1.0f);
                locked = true;
            } else if (UI::RectTransform* content = GetContent()) {
                content->SetPosition(content->GetPosition() - glm::vec3(0.0f, 10.0f, 0.0f));
            }
        }
        if (hits.empty()) {
            break;
        }
        co_await Engine::WaitForEndOfFrame{};
    }
}

void InfiniteScroll::OnBeginDrag(UI::PointerEventData& aData)
{
    // The drag takes over from every coroutine of this component, the initial snap included, so
    // none of them moves the content against the finger.
    StopAllCoroutines();
    snapRoutine = {};
    // A drag during the initial snap would otherwise leave the list aside for good.
    if (init && !doneInitSnap) {
        FinishInitSnap();
    }
    isDragging = true;
    dragOffset = glm::vec2(0.0f);
    UI::ScrollRect::OnBeginDrag(aData);
    OnDragStart.Invoke();
}

// NewItemAtStart and RemoveAbove add their shifts to dragOffset. Once the sum is not practically
// zero, the drag is begun again, so OnDragStart can fire more than once in a single gesture.
void InfiniteScroll::OnDrag(UI::PointerEventData& aData)
{
    if (dragOffset.x * dragOffset.x + dragOffset.y * dragOffset.y >= kRestart * kRestart) {
        // The content moved under the finger: go on from where it is now.
        OnBeginDrag(aData);
        dragOffset = glm::vec2(0.0f);
    }
    UI::ScrollRect::OnDrag(aData);
}

void InfiniteScroll::OnEndDrag(UI::PointerEventData& aData)
{
    EndDrag(&aData);
}

void InfiniteScroll::EndDrag(UI::PointerEventData* aData)
{
    if (!aData) {
        return;
    }
    // With this cleared, Update may snap the list as soon as its velocity falls inside the window.
    isDragging = false;
    UI::ScrollRect::OnEndDrag(*aData);
    OnDragEnd.Invoke();
}

} // namespace WorldMapView
