#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ScrollRect.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class Transform;
}

namespace WorldMapView {

class CarouselUIComponent;

// A scroll list without ends over the carousel's cards: the cards first put
// under the content are kept hidden as templates, and copies of them fill
// the list in cyclic order, added at either end as the content moves. A
// slowing fling and a tap snap a card to the list's pivot. Written once for
// both axes through the five axis operations.
class InfiniteScroll : public UI::ScrollRect {
public:
    // A copy inserted at the start moves the content by its measure less this.
    static constexpr float START_SHIFT = 18.7f;
    static constexpr float SNAP_DURATION = 0.2f;
    static constexpr float SNAP_WINDOW = 50.0f;
    static constexpr const char* ITEM_PREFIX = "Carousel Item #";

    InfiniteScroll() = default;
    // Copied by its property table (Instantiate): copies take the scene's settings, not the owner's handlers
    // or state.
    InfiniteScroll(const InfiniteScroll&) = delete;

    Engine::Event<Engine::GameObject*> OnItemAdded;
    Engine::Event<> OnDragStart;
    Engine::Event<> OnDragEnd;
    bool initOnAwake = false;
    std::vector<Engine::Ref<CarouselUIComponent>> templateItems;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    bool init = false;
    int initAtBikeIndex = 1;
    std::string initAtBikeCode;
    glm::vec2 dragOffset{0.0f};
    bool isDragging = false;
    float height = 0.0f;
    Engine::Coroutine snapRoutine;
    bool doneInitSnap = false;
    bool doSnapMiddle = false;
    bool setSnapMiddle = false;

    UI::RectTransform* t();

    void Init();
    void InitReset();
    void SetSnapToMiddle(bool aSnap) { setSnapMiddle = aSnap; }
    void SnapToItem(Engine::Transform* aCard);
    Engine::Routine GoToItem(int aNumber);
    CarouselUIComponent* NewItemAtEnd();
    CarouselUIComponent* NewItemAtStart();
    CarouselUIComponent* InstantiateNextItem(int aTemplate);
    void IterateChildren();
    void SnapToMiddleItem(float aDuration);
    // A duration of -1 stands for SNAP_DURATION; 0 is done within the call.
    Engine::Routine SnapTo(Engine::Transform* aCard, float aDuration);
    Engine::Routine DoInitSnap();
    void Add(int& aPosition) const;
    void Subtract(int& aPosition) const;

    void Update() override;
    void OnBeginDrag(UI::PointerEventData& aData) override;
    void OnDrag(UI::PointerEventData& aData) override;
    void OnEndDrag(UI::PointerEventData& aData) override;
    // Without an event nothing happens.
    void EndDrag(UI::PointerEventData* aData);

    virtual float GetDimension(glm::vec2 aVector) const = 0;
    virtual float GetDimension(const UI::RectTransform& aRect) const = 0;
    virtual glm::vec2 GetVector(float aLength) const = 0;
    virtual float GetPos(const UI::RectTransform& aCard) const = 0;
    virtual int OneOrMinusOne() const = 0;

private:
    int TemplateCount() const { return static_cast<int>(templateItems.size()); }
    void MoveContent(glm::vec2 aBy);
    // The drag began while the list was still held aside: it comes into view at once.
    void FinishInitSnap();
    // A card far above the list, the first one, goes as a copy inserted at the start came.
    bool RemoveAbove(CarouselUIComponent& aCard, float aLength);
    void StartSnap(Engine::Transform* aCard, float aDuration);
    void StopSnap();

    Engine::Ref<UI::RectTransform> _t;
};

} // namespace WorldMapView
