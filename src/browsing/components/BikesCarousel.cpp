/*
 * Slides a row of bikes so that the selected one stands at the start position, and asks for its
 * model on the way. A swipe or GoToNextBike ends in ChangeSelection, which aims half a slot short
 * of the new entry; Update glides there, raises OnRequestModel and then holds the row still. The
 * owner answers with SetCurrentModel or SetCurrentModelNotDownloaded, whose CompleteMove releases
 * the row for the second half. _selected, _targetPosition, _indexToLoad and _waitForLoadedBike
 * carry this state between the input handlers and Update. Awake has to run before Populate,
 * because it reads the slot distance.
 */
#include "src/browsing/components/BikesCarousel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/ModelVO.h"
#include "src/toolkit/input/InputController.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

using State = Input::GestureRecognizerState;

constexpr float STOPPED_DISTANCE = 0.0003f;
// Must stay larger than STOPPED_DISTANCE, so that a gliding row asks for the model while still
// creeping up to the half-way point, not after a full stop there.
constexpr float HALF_WAY_DISTANCE = 0.01f;
// Taps this low on the screen are the buttons' (fraction of the height).
constexpr float IGNORED_BOTTOM = 0.15f;
// Width of the picture quad; its height follows from the texture's proportions.
constexpr float PICTURE_SIZE = 2.75f;
constexpr float PICTURE_SIZE_SIDE_BY_SIDE = 3.28f;
constexpr float PICTURE_DEPTH_SIDE_BY_SIDE = -0.8f;
constexpr float LOCK_SCALE = 0.1f;

// An event with nothing set is skipped, so a listener is optional for each of them.
template <class F, class... A>
void Raise(const F& aEvent, A&&... aArgs)
{
    if (aEvent.Get()) {
        aEvent.Get()(std::forward<A>(aArgs)...);
    }
}

} // namespace

void BikesCarousel::DescribeProperties(Engine::PropertyTable<BikesCarousel> aTable)
{
    aTable.Field("ChangeSelectionLimit", &BikesCarousel::ChangeSelectionLimit)
        .Field("Speed", &BikesCarousel::Speed)
        .Field("AlphaSpeed", &BikesCarousel::AlphaSpeed)
        .Field("EnableInteraction", &BikesCarousel::EnableInteraction);
}

// Gives the share of the picture's height by which the quad is raised, not a distance between
// bikes; that is _bikeOffset.
float BikesCarousel::GetBikeOffset(Segments aSegment)
{
    switch (aSegment) {
    case Segments::CITIFLUX:
    case Segments::TRAILWILD:
        return 0.31f;
    case Segments::DUNERIG:
    case Segments::WORKRIG:
    case Segments::RALLYRIG:
        return 0.3174f;
    default:
        return 0.3f;
    }
}

void BikesCarousel::Awake()
{
    Engine::Transform* self = GetTransform();
    if (Engine::Transform* distancer = self->Find(DISTANCER)) {
        // The distancer's local position is the step from one entry to the next. Entry places are
        // local while rest positions are in world space, so the two agree only while the row is
        // unrotated and at scale one.
        _bikeOffset = distancer->GetLocalPosition();
    }
    if (Engine::Transform* picture = self->Find(NOT_DOWNLOADED_IMAGE)) {
        _bikeNotDownloadedQuad_BikeImage = picture->GetGameObject();
    }
    if (Engine::Transform* lock = self->Find(LOCK_IMAGE)) {
        _bikeNotDownloadedQuad_LockImage = lock->GetGameObject();
    }
    _startupPosition = self->GetPosition();
    _targetPosition = _startupPosition;
}

void BikesCarousel::OnEnable()
{
    Subscribe(true);
}

void BikesCarousel::OnDisable()
{
    Subscribe(false);
}

void BikesCarousel::Subscribe(bool aOn)
{
    InputController* controller = InputController::Instance();
    if (!controller) {
        return;
    }
    using Listener = InputController::GestureCallbacks::Listener;
    const Listener pan = Listener::Bind(this, &BikesCarousel::OnPanHandler);
    const Listener tap = Listener::Bind(this, &BikesCarousel::OnTapHandler);
    // Removing first keeps a repeated enable from registering the handlers twice. This relies on
    // two listeners bound to the same object and method comparing equal.
    controller->OnPan.Remove(pan);
    controller->OnTap.Remove(tap);
    if (aOn) {
        controller->OnPan.Add(pan);
        controller->OnTap.Add(tap);
    }
}

// The row moves against the index: with a step of 4 in x and a start at 0, entry 2 sits at local 8
// and the row rests at -8, which brings that entry to 0.
glm::vec3 BikesCarousel::RestPosition(int aIndex) const
{
    return _startupPosition - _bikeOffset * static_cast<float>(aIndex);
}

void BikesCarousel::Populate(const std::vector<std::shared_ptr<ModelVO>>& aModels)
{
    _bikes.clear();
    for (const std::shared_ptr<ModelVO>& model : aModels) {
        const int id = static_cast<int>(_bikes.size());
        // A null model still takes a slot, so that ids keep matching the caller's list.
        _bikes.push_back({id, model ? model->Code : "", _bikeOffset * static_cast<float>(id)});
    }
}

void BikesCarousel::SetSelected(int aIndex)
{
    // Stored even when it lies outside the row; only the target is guarded. No event is raised and
    // no model is requested here.
    _selected = aIndex;
    SetSelection(aIndex);
}

void BikesCarousel::SetSelection(int aIndex)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_bikes.size())) {
        _targetPosition = RestPosition(aIndex);
    }
}

int BikesCarousel::GetIndexOfBikeCode(const std::string& aCode) const
{
    const BIKE_DATA* entry = FindEntry(aCode);
    // An unknown code gives 0, the same answer as for the first entry.
    return entry ? entry->ID : 0;
}

std::string BikesCarousel::GetBikeCodeOfSelected() const
{
    for (const BIKE_DATA& bike : _bikes) {
        if (bike.ID == _selected) {
            return bike.model;
        }
    }
    return "";
}

bool BikesCarousel::IsCurrentSelectionDownloaded() const
{
    Engine::GameObject* picture = _bikeNotDownloadedQuad_BikeImage.Get();
    return !picture || !picture->IsActiveSelf();
}

// The pointer leads into _bikes and is valid only until Populate rebuilds the list. With duplicate
// codes the first entry wins.
const BikesCarousel::BIKE_DATA* BikesCarousel::FindEntry(const std::string& aCode) const
{
    const auto found =
        std::find_if(_bikes.begin(), _bikes.end(), [&](const BIKE_DATA& aBike) { return aBike.model == aCode; });
    return found == _bikes.end() ? nullptr : &*found;
}

void BikesCarousel::ChangeSelection(int aAmount)
{
    const int count = static_cast<int>(_bikes.size());
    // Nothing to move between without entries.
    if (count == 0) {
        return;
    }
    const int old = _selected;
    const int raw = old + aAmount;
    const bool wrapped = raw < 0 || raw >= count;
    // The remainder keeps the sign in C++, hence the added count: from 0 by -1 in a row of 3, raw
    // is -1, then -1 + 3 = 2, the last entry.
    const int next = std::clamp(((raw % count) + count) % count, 0, count - 1);
    _selected = next;
    // With a single entry each step leads back to itself, so the row only returns to rest, without
    // events or a load.
    if (next == old) {
        _targetPosition = RestPosition(old);
        return;
    }
    const glm::vec3 half = 0.5f * _bikeOffset * static_cast<float>(aAmount);
    if (wrapped) {
        // Approach the new end of the row from the side of the swipe.
        GetTransform()->SetPosition(RestPosition(next - aAmount) + half);
    }
    // Stops half a slot early, to wait there for the model. With a step of 4 and a start at 0,
    // going from 0 to 1 aims at -4 + 2 = -2. Wrapping from 2 to 0 in a row of 3 puts the row at 4
    // + 2 = 6 and aims at 0 + 2 = 2.
    _targetPosition = RestPosition(next) + half;
    // Set before the event, so a listener that places the model at once clears it again through
    // CompleteMove and the model is not requested a second time.
    _indexToLoad = next;
    Raise(OnSelectionChanged);
    _triggerMovementStoppedEvent = true;
}

void BikesCarousel::GoToNextBike(int aDirection)
{
    ChangeSelection(aDirection);
}

void BikesCarousel::SetCurrentModel(Engine::GameObject* aModel, bool aJump)
{
    if (!aModel) {
        return;
    }
    _currentModel = aModel;
    aModel->SetActive(true);
    // The object's name has to equal the code of an entry. Without a match it is made active, but
    // the row's move is not completed.
    const BIKE_DATA* entry = FindEntry(aModel->GetName());
    if (!entry) {
        return;
    }
    _selected = entry->ID;
    // Parented without keeping the world position, because the local place in the row is set right
    // after.
    aModel->GetTransform()->SetParent(GetTransform(), false);
    aModel->GetTransform()->SetLocalPosition(entry->relPosition);
    aModel->GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    aModel->SetActive(true);
    if (Engine::GameObject* picture = _bikeNotDownloadedQuad_BikeImage.Get()) {
        picture->SetActive(false);
    }
    CompleteMove(entry->ID, aJump);
}

void BikesCarousel::SetCurrentModelNotDownloaded(const std::string& aCode, bool aJump, bool aSideBySide)
{
    if (Engine::GameObject* standing = _currentModel.Get()) {
        standing->SetActive(false);
    }
    _currentModel = nullptr;
    const BIKE_DATA* entry = FindEntry(aCode);
    if (!entry) {
        return;
    }
    _selected = entry->ID;
    // Height over width. It stays 1, a square quad, when there is no texture to measure.
    float aspect = 1.0f;
    if (Engine::GameObject* picture = _bikeNotDownloadedQuad_BikeImage.Get()) {
        Engine::Transform* transform = picture->GetTransform();
        transform->SetLocalPosition(entry->relPosition);
        transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        picture->SetActive(true);
        if (auto* renderer = picture->GetComponent<Render::MeshRenderer>()) {
            if (const std::shared_ptr<Render::Material> material = renderer->GetMaterial()) {
                // One quad for every picture: the previous one goes first.
                material->SetMainTexture(nullptr);
                const std::shared_ptr<Render::Sprite> sprite =
                    SpriteLoaderUtility::LoadSegmentSprite("bikeImage_" + aCode, _segmentId, true);
                const std::shared_ptr<Render::Texture2D> texture = sprite ? sprite->GetTexture() : nullptr;
                material->SetMainTexture(texture);
                if (texture && texture->GetWidth() > 0) {
                    aspect = static_cast<float>(texture->GetHeight()) / static_cast<float>(texture->GetWidth());
                }
            }
        }
        const float size = aSideBySide ? PICTURE_SIZE_SIDE_BY_SIDE : PICTURE_SIZE;
        transform->SetLocalScale({size, size * aspect, 1.0f});
        // Raises the quad in proportion to its height: a 1000 by 500 texture at size 2.75 is 1.375
        // high, and with an offset of 0.3 its y becomes 0.4125. This replaces the place set above,
        // of which only x and, unless side by side, z remain.
        transform->SetLocalPosition({entry->relPosition.x, size * aspect * GetBikeOffset(_segmentId),
                                     aSideBySide ? PICTURE_DEPTH_SIDE_BY_SIDE : entry->relPosition.z});
    }
    if (Engine::GameObject* lock = _bikeNotDownloadedQuad_LockImage.Get()) {
        // Square on the stretched picture.
        lock->GetTransform()->SetLocalScale({aspect * LOCK_SCALE, LOCK_SCALE, 1.0f});
        if (auto* renderer = lock->GetComponent<Render::MeshRenderer>()) {
            if (const std::shared_ptr<Render::Material> material = renderer->GetMaterial()) {
                material->SetColor("_TintColor", _segmentColor);
            }
        }
    }
    CompleteMove(entry->ID, aJump);
}

// Ends the wait that Update began. Without a jump the row glides on from the half-way point; with
// one it is placed at once and the selection event is raised, as no swipe has done so.
void BikesCarousel::CompleteMove(int aIndex, bool aJump)
{
    _targetPosition = RestPosition(aIndex);
    if (aJump) {
        GetTransform()->SetPosition(_targetPosition);
        Raise(OnSelectionChanged);
    }
    // Left set, it would make Update request the same model again on arrival at the rest position.
    _indexToLoad = -1;
    _waitForLoadedBike = false;
}

void BikesCarousel::LoadModel(int aIndex)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(_bikes.size())) {
        Raise(OnRequestModel, _bikes[static_cast<std::size_t>(aIndex)].model);
    }
}

void BikesCarousel::Update()
{
    // The row holds still and raises no events until CompleteMove clears the flag.
    if (_waitForLoadedBike) {
        return;
    }
    Engine::Transform* self = GetTransform();
    glm::vec3 position = self->GetPosition();
    // Speed is the share of the remaining way covered in a frame: at 0.1 a gap of 4 shrinks to
    // 3.6, then 3.24. The clamp keeps a larger value from overshooting the target.
    position += (_targetPosition - position) * std::clamp(Speed, 0.0f, 1.0f);
    // The fraction a frame only nears the target: where the row counts as
    // stopped it is put there, so it rests instead of creeping on unseen
    // for many frames (each of which draws the scene again).
    if (glm::distance(position, _targetPosition) < STOPPED_DISTANCE) {
        position = _targetPosition;
    }
    self->SetPosition(position);
    const float apart = std::abs(position.x - _targetPosition.x);
    // Raised once for each ChangeSelection that picks another entry; a swipe that falls back to
    // its own bike raises nothing. The flag is cleared first, so a listener can start a new move.
    if (apart < STOPPED_DISTANCE && _triggerMovementStoppedEvent) {
        _triggerMovementStoppedEvent = false;
        Raise(OnModelMovementStopped);
    }
    if (_indexToLoad != -1 && apart < HALF_WAY_DISTANCE) {
        // Set before the request because the model may be placed during that call. Set afterwards,
        // it would undo the release in CompleteMove and the row would stand still.
        _waitForLoadedBike = true;
        LoadModel(_indexToLoad);
    }
    // Distance from rest at which the interface is fully faded. With a step of length 4 and
    // AlphaSpeed 0.5 it is 2, so a row 1 away from rest gives alpha 0.5.
    const float fadeLength = glm::length(_bikeOffset) * AlphaSpeed;
    const float distance = glm::distance(position, RestPosition(_selected));
    const float alpha =
        fadeLength > 0.0f ? std::clamp(1.0f - distance / fadeLength, 0.0f, 1.0f) : (distance > 0.0f ? 0.0f : 1.0f);
    Raise(OnUINeedsUpdate, alpha);
}

void BikesCarousel::OnPanHandler(Input::GestureRecognizer* aGesture)
{
    if (aGesture) {
        HandlePan(aGesture->GetState(), {aGesture->GetStartFocusX(), aGesture->GetStartFocusY()},
                  {aGesture->GetFocusX(), aGesture->GetFocusY()});
    }
}

void BikesCarousel::OnTapHandler(Input::GestureRecognizer* aGesture)
{
    if (aGesture) {
        HandleTap(aGesture->GetState(), {aGesture->GetStartFocusX(), aGesture->GetStartFocusY()});
    }
}

void BikesCarousel::HandlePan(Input::GestureRecognizerState aState, const glm::vec2& aStart, const glm::vec2& aFocus)
{
    if (!EnableInteraction) {
        return;
    }
    if (aState == State::Began) {
        // A drag that began on a popup, a panel or a button is theirs.
        _swipeStarted = !_waitForLoadedBike && !UI::EventSystem::IsPointOverGameObject(aStart);
        if (_swipeStarted) {
            _startSwipePosition = aStart;
            // The drag is applied to where the row is now, which may be in the middle of a glide,
            // so it does not jump when touched.
            _startPosition = GetTransform()->GetPosition();
        }
        return;
    }
    // A swipe not started (it began while the row waited) moves nothing.
    if (!_swipeStarted || _waitForLoadedBike) {
        // Forgetting the swipe here keeps one that was interrupted by a load from carrying on
        // after it.
        if (aState == State::Ended) {
            _swipeStarted = false;
        }
        return;
    }
    _currentSwipePosition = aFocus;
    _diffSwipePosition = _currentSwipePosition - _startSwipePosition;
    // At least 1, so that the division below is valid for a screen of width zero.
    const float width = static_cast<float>(std::max(1, Engine::Screen::GetWidth()));
    // The whole length of the drag counts, not only its horizontal part.
    const float moved = glm::length(_diffSwipePosition) / width;
    if (aState == State::Ended) {
        // A finished drag also drops the pending tap, so that letting go over the bike is not
        // taken as a pick.
        _touchStarted = false;
        _swipeStarted = false;
        if (moved >= ChangeSelectionLimit) {
            // Dragging right brings the previous bike, dragging left the next. On a screen 1000
            // wide, a drag of 150 across and 200 up has length 250 and counts as 0.25 against the
            // limit.
            ChangeSelection(_diffSwipePosition.x >= 0.0f ? -1 : 1);
        } else {
            _targetPosition = RestPosition(_selected);
        }
        return;
    }
    const float side = _diffSwipePosition.x >= 0.0f ? 1.0f : -1.0f;
    // Only the target follows the finger and Update eases towards it. A drag over the whole screen
    // width shifts the row by half a slot.
    _targetPosition = _startPosition + 0.5f * _bikeOffset * moved * side;
}

// Began decides whether the touch belongs to the row, and Ended performs the pick at the point
// where the touch started. Taps are not subject to EnableInteraction, which only HandlePan reads.
void BikesCarousel::HandleTap(Input::GestureRecognizerState aState, const glm::vec2& aStart)
{
    if (aState == State::Began) {
        // A touch on the UI in front of the row is the UI's, not a pick.
        _touchStarted = !UI::EventSystem::IsPointOverGameObject(aStart);
        return;
    }
    if (aState != State::Ended || _waitForLoadedBike) {
        return;
    }
    if (!_touchStarted) {
        return;
    }
    if (aStart.y < IGNORED_BOTTOM * static_cast<float>(Engine::Screen::GetHeight())) {
        return;
    }
    _touchStarted = false;
    const Render::Camera* camera = Render::Camera::GetMain();
    Physics::RaycastHit hit;
    if (!camera || !Physics::Raycast(camera->ScreenPointToRay({aStart.x, aStart.y, 0.0f}), hit) || !hit.gameObject) {
        return;
    }
    Engine::GameObject* model = _currentModel.Get();
    Engine::GameObject* picture = _bikeNotDownloadedQuad_BikeImage.Get();
    Engine::GameObject* lock = _bikeNotDownloadedQuad_LockImage.Get();
    // The ray may hit a child part of the bike, so the parents are climbed until the model, the
    // picture or the lock is met. Anything else the ray hits ends at the root without an event.
    for (Engine::Transform* at = hit.gameObject->GetTransform(); at; at = at->GetParent()) {
        Engine::GameObject* object = at->GetGameObject();
        if (model && object == model) {
            Raise(OnModelClicked);
            return;
        }
        if ((picture && object == picture) || (lock && object == lock)) {
            Raise(OnModelNotAvailableClicked);
            return;
        }
    }
}
