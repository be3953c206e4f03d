#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ModelVO;
namespace Input {
class GestureRecognizer;
enum class GestureRecognizerState : int;
} // namespace Input

// The 3D row of bikes of bike select. Only the selected bike is assembled:
// a change of selection moves the row half-way, stops and asks for the new
// bike, and completes the move once the bike (or the picture of a bike that
// is not stored) is placed. Swipes and taps come from the input controller
// while the component is enabled, except those that begin on UI in front of
// the row (a popup, a panel, a button); disabling it freezes the row.
class BikesCarousel : public Engine::ComponentT<BikesCarousel> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikesCarousel> aTable);

    static constexpr const char* DISTANCER = "Distancer";
    static constexpr const char* NOT_DOWNLOADED_IMAGE = "BikeNotDownloadedQuad_BikeImage";
    static constexpr const char* LOCK_IMAGE = "BikeNotDownloadedQuad_BikeImage/LockImage";

    struct BIKE_DATA {
        int ID = 0;
        std::string model;
        glm::vec3 relPosition{0.0f};
    };

    // Swipe length (fraction of the screen width) from which a released
    // swipe changes the selection.
    float ChangeSelectionLimit = 0.2f;
    // Fraction of the remaining way covered per frame.
    float Speed = 0.3f;
    // Fraction of the spacing over which the texts fade out.
    float AlphaSpeed = 0.1f;
    // Swiping allowed (taps always are).
    bool EnableInteraction = true;

    FreshOnCopy<std::function<void()>> OnSelectionChanged;
    // (alpha 0..1) of the info texts.
    FreshOnCopy<std::function<void(float)>> OnUINeedsUpdate;
    // (model code) at the half-way point of a change.
    FreshOnCopy<std::function<void(const std::string&)>> OnRequestModel;
    FreshOnCopy<std::function<void()>> OnModelClicked;
    FreshOnCopy<std::function<void()>> OnModelNotAvailableClicked;
    FreshOnCopy<std::function<void()>> OnModelMovementStopped;

    // The picture's height factor of a segment.
    static float GetBikeOffset(Segments aSegment);

    void Populate(const std::vector<std::shared_ptr<ModelVO>>& aModels);
    int GetSelected() const { return _selected; }
    void SetSelected(int aIndex);
    void SetSelection(int aIndex);
    int GetIndexOfBikeCode(const std::string& aCode) const;
    // "" without a list or when no entry is selected.
    std::string GetBikeCodeOfSelected() const;
    bool IsCurrentSelectionDownloaded() const;
    void SetCurrentModel(Engine::GameObject* aModel, bool aJump);
    void SetCurrentModelNotDownloaded(const std::string& aCode, bool aJump, bool aSideBySide);
    void GoToNextBike(int aDirection);
    void ChangeSelection(int aAmount);
    void Cleanup() {}
    void SetSegmentColor(const Render::Color& aColor) { _segmentColor = aColor; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    // The gestures, as the input controller reports them (screen pixels from
    // the bottom-left corner).
    void OnPanHandler(Input::GestureRecognizer* aGesture);
    void OnTapHandler(Input::GestureRecognizer* aGesture);
    void HandlePan(Input::GestureRecognizerState aState, const glm::vec2& aStart, const glm::vec2& aFocus);
    void HandleTap(Input::GestureRecognizerState aState, const glm::vec2& aStart);

    glm::vec3 RestPosition(int aIndex) const;
    const glm::vec3& GetTargetPosition() const { return _targetPosition; }
    const glm::vec3& GetBikeSpacing() const { return _bikeOffset; }
    bool IsWaitingForLoadedBike() const { return _waitForLoadedBike; }
    int GetIndexToLoad() const { return _indexToLoad; }
    const std::vector<BIKE_DATA>& GetBikes() const { return _bikes; }
    Engine::GameObject* GetCurrentModel() const { return _currentModel.Get(); }
    Engine::GameObject* GetNotDownloadedImage() const { return _bikeNotDownloadedQuad_BikeImage.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const BIKE_DATA* FindEntry(const std::string& aCode) const;
    void LoadModel(int aIndex);
    // The bike or its picture arrived: on to its rest, at once with a jump.
    void CompleteMove(int aIndex, bool aJump);
    void Subscribe(bool aOn);

    glm::vec3 _bikeOffset{0.0f};
    std::vector<BIKE_DATA> _bikes;
    int _selected = 0;
    int _indexToLoad = -1;
    bool _waitForLoadedBike = false;
    bool _triggerMovementStoppedEvent = true;
    bool _touchStarted = false;
    bool _swipeStarted = false;
    Engine::Ref<Engine::GameObject> _currentModel;
    Engine::Ref<Engine::GameObject> _bikeNotDownloadedQuad_BikeImage;
    Engine::Ref<Engine::GameObject> _bikeNotDownloadedQuad_LockImage;
    Render::Color _segmentColor{1.0f, 1.0f, 1.0f, 1.0f};
    Segments _segmentId = Segments::NONE;
    glm::vec3 _startupPosition{0.0f};
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _targetPosition{0.0f};
    glm::vec2 _startSwipePosition{0.0f};
    glm::vec2 _currentSwipePosition{0.0f};
    glm::vec2 _diffSwipePosition{0.0f};
};
