#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DataProxy;
class ModelVO;
class MultiToggleButtonBehavior;

namespace Engine {
class Transform;
}

namespace WorldMapView {

class CarouselUIComponent;
class InfiniteVerticalScroll;
class SpinCountUIComponent;

// The bike carousel over a city area: the segment's bikes as an endless
// vertical list of cards, their counter, the category filter bar of the
// side-by-side segments and the button to the user's garage. A tap on the
// selected card enters the segment, or asks for the info panel when the
// bike's files are not on the device.
class CarouselUIMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "CarouselUIMediator";
    static constexpr const char* CAROUSEL = "Carousel";
    static constexpr const char* CONTENT = "Content";
    static constexpr const char* BIKE_COUNT = "Bike Count";
    static constexpr const char* FILTER_PATH = "Title/FilterToggleButton";
    static constexpr const char* GARAGE_BUTTON = "BikeloftButton";
    static constexpr const char* FILTER_ALL = "ALL";
    // The garage button comes this long after the sub-state, while the camera flies.
    static constexpr float GARAGE_BUTTON_DELAY = 0.9f;
    // The Circuita area's noise under the carousel.
    static constexpr float ARRIVAL_NOISE_LEVEL = -30.0f;

    CarouselUIMediator();
    ~CarouselUIMediator() override;

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;
    void HandleLocaleUpdated() override;

    // The sound-key word (MAXIROLLS gives MAXIROLL) and the channel word
    // (Maxiroll) of a segment's world-map sounds.
    static std::string GetSegmentName(Segments aSegment);
    static std::string GetSegmentPrettyName(Segments aSegment);

    // The segment's models from the last to the first; a category lets
    // through its own models and those without a type.
    std::vector<std::shared_ptr<ModelVO>> GetBikes(const std::optional<std::string>& aCategory) const;

    bool IsActive() const { return active; }
    Engine::GameObject* GetCarousel() const { return gameObject.Get(); }
    Engine::Transform* GetContent() const;
    InfiniteVerticalScroll* GetList() const;
    SpinCountUIComponent* GetBikeCount() const;
    Engine::GameObject* GetGarageButton() const { return bikeLoftButton.Get(); }
    MultiToggleButtonBehavior* GetFilter() const;
    // The cards shown (the list's copies, not its hidden templates), top to bottom.
    std::vector<CarouselUIComponent*> GetShownCards() const;

    void OnCarouselButtonClick(CarouselUIComponent* aCard);
    void OnFilterToggle(int aIndex, const std::string& aId);
    void OnBikeloftClick();

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnUILoaded();
    void UpdateConfigurationCounter();
    void OnCameraMoveToComplete();
    Engine::Routine ShowBikeloftButtonDelayed();
    void OnDragStart();
    void OnDragEnd();
    void CarouselItemAdded(Engine::GameObject* aCopy);
    void UpdateCategoryFilterButton();
    void LoadCarousel(const std::optional<std::string>& aCategory);
    void PlayNoiseTrack(float aLevel);
    void LoadBikes(const std::vector<std::shared_ptr<ModelVO>>& aBikes);
    void FadeOutNoise();
    void Unsubscribe();
    Segments CurrentSegment() const;

    bool active = false;
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<InfiniteVerticalScroll> carouselComponent;
    DataProxy* dataProxy = nullptr;
    Engine::Ref<SpinCountUIComponent> bikeCount;
    Engine::Ref<Engine::GameObject> bikeLoftButton;
    Engine::Ref<MultiToggleButtonBehavior> multiToggle;

    // Listener ids on the list and the bar taken over at the last overlay load.
    std::vector<int> _listListeners;
    int _filterListener = 0;
    // Routines queued on the application outlive a removed mediator; they check this.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace WorldMapView
