/*
 * Turns drags, dot clicks and the owner's calls into a selected category and moves handle, track,
 * rings and title column to match. SetData rebuilds rows and dots, then ChangeCategory jumps to
 * the initial choice. Input sets _targetRotation and a state, UpdateSelection picks the index and
 * raises the events, and Update eases the visible parts until the snap is done. Angles are degrees
 * clockwise from the top, with category 0 at 0 and the last category's dot at the maximum
 * rotation. Awake must run before a drag can work, as it looks up the rectangles that pointer
 * positions are measured in.
 */
#include "src/configurator/components/EditWheelBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "src/configurator/components/DotBehavior.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoLineOffset = 18.0f;
// In degrees; below this gap a snap counts as finished.
constexpr float kSnapDone = 0.05f;
constexpr float kColorDelay = 0.5f;
// This and kRotationSpeed are shares of the remaining way covered per call, not speeds per second.
constexpr float kColumnSpeed = 0.2f;
constexpr float kRotationSpeed = 0.3f;
constexpr float kTurnPerCategory = 90.0f;
constexpr int kTitleFontSize = 28;

// A null row, a missing path and a missing text all give null, so callers test the result alone.
UI::Text* TextAt(const Engine::GameObject* aRow, const char* aPath)
{
    Engine::Transform* found = aRow ? aRow->GetTransform()->Find(aPath) : nullptr;
    return found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}

void SetChildActive(Engine::GameObject* aObject, const char* aName, bool aActive)
{
    if (Engine::Transform* child = aObject ? aObject->GetTransform()->Find(aName) : nullptr) {
        child->GetGameObject()->SetActive(aActive);
    }
}

// Replaces the whole local rotation: x and y angles become 0.
void RotateZ(Engine::GameObject* aObject, float aDegrees)
{
    if (aObject) {
        aObject->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, aDegrees));
    }
}

} // namespace

// Instantiate copies a wheel through this table, so a field that a copy must keep needs an entry
// here. The callbacks and the running state have none.
void EditWheelBehavior::DescribeProperties(Engine::PropertyTable<EditWheelBehavior> aTable)
{
    aTable.Reference("Track", &EditWheelBehavior::Track)
        .Reference("Rings", &EditWheelBehavior::Rings)
        .Reference("Dragger", &EditWheelBehavior::Dragger)
        .Reference("StartDot", &EditWheelBehavior::StartDot)
        .Reference("DotTemplate", &EditWheelBehavior::DotTemplate)
        .Reference("ButtonItem", &EditWheelBehavior::ButtonItem)
        .Reference("CategoryItem", &EditWheelBehavior::CategoryItem)
        .Reference("CategoriesContainer", &EditWheelBehavior::CategoriesContainer)
        .Field("HasColorPanel", &EditWheelBehavior::HasColorPanel)
        .Field("CanSelectFirstCategory", &EditWheelBehavior::CanSelectFirstCategory)
        .Field("ShowDots", &EditWheelBehavior::ShowDots)
        .Field("SnapToItem", &EditWheelBehavior::SnapToItem)
        .Field("IdleAnimationTimer", &EditWheelBehavior::IdleAnimationTimer)
        .Field("draggerHitArea", &EditWheelBehavior::draggerHitArea)
        .InternalReference("_rect", &EditWheelBehavior::_rect)
        .InternalReference("_draggerRect", &EditWheelBehavior::_draggerRect)
        .InternalReference("_trackImage", &EditWheelBehavior::_trackImage)
        .InternalReference("_idleAnimation", &EditWheelBehavior::_idleAnimation);
}

void EditWheelBehavior::Awake()
{
    SetState(STATE::IDLE);
    _rect = Engine::Ref<UI::RectTransform>(GetGameObject()->GetComponent<UI::RectTransform>());
    // Without a dragger the reference stays empty, and OnBeginDrag then never starts a drag.
    _draggerRect = Engine::Ref<UI::RectTransform>(Dragger ? Dragger->GetComponent<UI::RectTransform>() : nullptr);
    _trackImage = Engine::Ref<UI::Image>(Track ? Track->GetComponent<UI::Image>() : nullptr);
    if (auto* button = ButtonItem ? ButtonItem->GetComponent<UI::Button>() : nullptr) {
        // Clearing first leaves exactly one handler on the button, so a click confirms once.
        button->GetOnClick().RemoveAllListeners();
        const Engine::Ref<EditWheelBehavior> self(this);
        button->GetOnClick().AddListener([self] {
            if (EditWheelBehavior* wheel = self.Get()) {
                wheel->OnButtonClick();
            }
        });
    }
    _currentRotation = 0.0f;
    _currentRingsRotation = 1.0f;
    _idleAnimation = Engine::Ref<EditWheelAnimation>(GetGameObject()->GetComponent<EditWheelAnimation>());
}

// Calls OnState on every call, even if the state stays the same. The field is set first, so
// GetState agrees inside the callback.
void EditWheelBehavior::SetState(STATE aState)
{
    _currentState = aState;
    if (OnState) {
        OnState(aState);
    }
}

// Integer division on purpose of the handle's position: 14 dots give 270 / 14 = 19, where the real
// step is about 19.29. No dots give 0 instead of a division by zero.
int EditWheelBehavior::TruncatedStep() const
{
    return _numDots >= 1 ? static_cast<int>(GetMaxRotation()) / _numDots : 0;
}

void EditWheelBehavior::SetData(const std::vector<CategoryData>& aCategories, int aInitialSelection, bool)
{
    // Also sets the current index to -1, so that even an initial selection of 0 counts as a change
    // and reaches OnChange.
    Clear();
    std::vector<bool> edited;
    Engine::GameObject* rowTemplate = CategoryItem.Get();
    for (std::size_t a = 0; a < aCategories.size(); ++a) {
        const CategoryData& data = aCategories[a];
        Category category;
        category.key = data.categoryKey;
        category.title = data.category;
        category.partTypes = data.partTypes;
        category.partCount = data.parts;
        // A title with a blank is later broken into two lines by SplitCategoryNames; the extra
        // offset shifts the column for it.
        category.offset = data.category.find(' ') != std::string::npos ? kTwoLineOffset : 0.0f;
        if (rowTemplate) {
            Engine::GameObject* row =
                Engine::Instantiate(rowTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (Engine::GameObject* container = CategoriesContainer.Get()) {
                row->GetTransform()->SetParent(container->GetTransform(), false);
            }
            if (auto* rect = row->GetComponent<UI::RectTransform>()) {
                rect->SetAnchorMin(glm::vec2(0.5f));
                rect->SetAnchorMax(glm::vec2(0.5f));
                rect->SetSizeDelta(glm::vec2(0.0f));
                if (const auto* size = rowTemplate->GetComponent<UI::RectTransform>()) {
                    rect->SetSizeDelta(size->GetSize());
                }
            }
            // Rows go up by 200 units each and the column moves down by as much: category 2 at y
            // 400 is met by a column at -400, or at -418 with the two-line offset.
            row->GetTransform()->SetLocalPosition(glm::vec3(0.0f, static_cast<float>(a) * ITEMS_SPACING, 0.0f));
            row->GetTransform()->SetLocalScale(glm::vec3(1.0f));
            row->GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            row->SetActive(true);
            if (UI::Text* title = TextAt(row, "Separator/CategoryTitle")) {
                // A long one-word name ("ZUBEHÖRPAKETE") shrinks to the row
                // rather than running past it; the others keep the full size.
                title->SetFontSize(kTitleFontSize);
                title->SetResizeTextForBestFit(true);
                title->SetResizeTextMinSize(10);
                title->SetResizeTextMaxSize(kTitleFontSize);
                title->SetText(UnicodeText::ToUpper(data.category));
            }
            if (UI::Text* options = TextAt(row, "Separator/Options")) {
                options->SetText(UnicodeText::ToUpper(data.parts));
            }
            category.item = Engine::Ref<Engine::GameObject>(row);
        }
        // Kept in step with _categories, so the dot loop below can look up the flag by category
        // index.
        edited.push_back(data.edited);
        _categories.push_back(std::move(category));
    }
    if (Engine::GameObject* container = CategoriesContainer.Get()) {
        container->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
    }
    // One dot fewer than categories, because category 0 uses StartDot. This must be set before the
    // loop and before ChangeCategory, which take the step and the highest index from it.
    _numDots = _categories.empty() ? 0 : static_cast<int>(_categories.size()) - 1;
    SetupDot(StartDot.Get(), 0);
    Engine::GameObject* dotTemplate = DotTemplate.Get();
    if (dotTemplate) {
        // Active while it is being copied and switched off again after the loop, so that only the
        // copies show.
        dotTemplate->SetActive(true);
        for (int i = 0; i < _numDots; ++i) {
            Engine::GameObject* dot = Engine::Instantiate(dotTemplate, GetTransform());
            dot->GetTransform()->SetSiblingIndex(dotTemplate->GetTransform()->GetSiblingIndex() + i + 1);
            // Whole degrees, truncated towards zero, as the dots always stood.
            const int angle = static_cast<int>(GetMaxRotation() * static_cast<float>(-(i + 1))) / _numDots;
            // With 4 dots the angles are -67, -135, -202 and -270: -270 / 4 and -810 / 4 lose
            // their half degree. Negative angles run clockwise, like the handle's.
            RotateZ(dot, static_cast<float>(angle));
            dot->GetTransform()->SetLocalPosition(glm::vec3(0.0f));
            dot->GetTransform()->SetLocalScale(glm::vec3(1.0f));
            dot->SetName("DotRot_" + std::to_string(i));
            // Dot i stands for category i + 1.
            const bool isEdited = edited[static_cast<std::size_t>(i + 1)];
            // With ShowDots off both marks are hidden, but the dot object itself stays active.
            SetChildActive(dot, "DotSmall", !isEdited && ShowDots);
            SetChildActive(dot, "DotLarge", isEdited && ShowDots);
            SetupDot(dot, i + 1);
            _dots.emplace_back(dot);
        }
        dotTemplate->SetActive(false);
    }
    ChangeCategory(aInitialSelection, true);
}

void EditWheelBehavior::SetupDot(Engine::GameObject* aDot, int aIndex)
{
    auto* dot = aDot ? aDot->GetComponent<DotBehavior>() : nullptr;
    if (!dot) {
        return;
    }
    dot->itemIndex = aIndex;
    const Engine::Ref<EditWheelBehavior> self(this);
    // Replaces any earlier callback, so StartDot can be set up again by each SetData without
    // reporting twice. The Ref makes a late click harmless once the wheel is gone.
    dot->OnClicked = [self](int aClicked) {
        if (EditWheelBehavior* wheel = self.Get()) {
            wheel->OnDotClicked(aClicked);
        }
    };
}

void EditWheelBehavior::Clear()
{
    _currentIndex = -1;
    SetState(STATE::IDLE);
    _numDots = 0;
    for (auto& dot : _dots) {
        if (Engine::GameObject* object = dot.Get()) {
            // Hidden before Destroy, so an old dot cannot show beside the new ones should it
            // outlive this call.
            object->SetActive(false);
            Engine::Destroy(object);
        }
    }
    _dots.clear();
    for (Category& category : _categories) {
        if (Engine::GameObject* row = category.item.Get()) {
            row->SetActive(false);
            Engine::Destroy(row);
        }
    }
    _categories.clear();
}

// Either jumps to _columnTarget or covers a fifth of the remaining way: from 0 towards -200 the
// first calls give -40 and -72. Nothing happens without a container.
void EditWheelBehavior::PlaceColumn(bool aAtOnce)
{
    Engine::GameObject* container = CategoriesContainer.Get();
    if (!container) {
        return;
    }
    const glm::vec3 position = container->GetTransform()->GetLocalPosition();
    const glm::vec2 now(position.x, position.y);
    const glm::vec2 next = aAtOnce ? _columnTarget : now + (_columnTarget - now) * kColumnSpeed;
    container->GetTransform()->SetLocalPosition(glm::vec3(next, 0.0f));
}

// Jumps to a category without easing the handle or the column. UpdateSelection goes first, because
// the title offset below is read through the index it sets.
void EditWheelBehavior::ChangeCategory(int aIndex, bool aNotify)
{
    UpdateSelection(aIndex, aNotify);
    // The handle at the truncated step, while the dots sit at whole degrees of the real one.
    const float rotation = _numDots >= 1 ? static_cast<float>(TruncatedStep() * aIndex) : 0.0f;
    // The rings start from the handle's angle and ease towards their own target, while current and
    // target rotation are made equal so that the handle does not travel. For index 14 of 14 dots
    // that is 14 * 19 = 266 degrees.
    _currentRingsRotation = rotation;
    _currentRotation = rotation;
    _targetRotation = rotation;
    UpdateRotation();
    // With no current category the title offset is 0.
    const bool known = _currentIndex >= 0 && _currentIndex < static_cast<int>(_categories.size());
    const float offset = known ? _categories[static_cast<std::size_t>(_currentIndex)].offset : 0.0f;
    // Set here as well as in UpdateSelection, which returns early and leaves the target alone if
    // the index is already current.
    _columnTarget = glm::vec2(0.0f, -static_cast<float>(aIndex) * ITEMS_SPACING - offset);
    PlaceColumn(true);
    SplitCategoryNames();
    // Left to the next Update, because ResizeCategoryNames compares measured widths and the titles
    // have just been changed.
    _resizePending = true;
}

void EditWheelBehavior::UpdateSelection(int aIndex, bool aNotify)
{
    // Done before the early return, so the button is brought up to date even if the selection
    // stays. With a colour panel, category 1 cannot be confirmed with the button.
    if (auto* button = ButtonItem ? ButtonItem->GetComponent<UI::Button>() : nullptr) {
        bool interactable = true;
        if (aIndex == 0 && !CanSelectFirstCategory) {
            interactable = false;
        } else if (HasColorPanel) {
            interactable = aIndex != 1;
        }
        button->SetInteractable(interactable);
    }
    // Stops repeated calls for the same index, such as those during a drag, from raising the
    // events again. With no categories, index 0 still passes, hence the check for an empty list
    // further down.
    if (aIndex < 0 || aIndex == _currentIndex || aIndex > _numDots) {
        return;
    }
    _currentIndex = aIndex;
    if (aIndex == 1 && HasColorPanel) {
        if (OnColorCategoryChanged) {
            OnColorCategoryChanged();
        }
        // The options follow after half a second or once the wheel is idle, whichever Update sees
        // first, so passing over this category in a drag need not open them.
        _colorCountdown = kColorDelay;
        _colorCountdownOn = true;
    } else if (!(aIndex == 1 || aIndex == 2) || HasColorPanel) {
        // With a colour panel this is reached for every index but 1. Without one, indexes 1 and 2
        // leave the options as they are and the others close them.
        _colorCountdownOn = false;
        if (OnShowColorOptions) {
            OnShowColorOptions(false);
        }
    }
    _targetRingsRotation = static_cast<float>(aIndex) * kTurnPerCategory;
    if (!_categories.empty() && aIndex < static_cast<int>(_categories.size())) {
        const Category& category = _categories[static_cast<std::size_t>(aIndex)];
        _columnTarget = glm::vec2(0.0f, -static_cast<float>(aIndex) * ITEMS_SPACING - category.offset);
        // aNotify holds back OnChange alone; the colour callbacks above run either way.
        if (aNotify && OnChange) {
            OnChange(category.key, category.partTypes, aIndex);
        }
    }
}

void EditWheelBehavior::Update()
{
    const float delta = Engine::Time::GetDeltaTime();
    if (_idleCountdown > 0.0f) {
        _idleCountdown -= delta;
        if (_idleCountdown <= 0.0f) {
            // Restarts itself, so the hint repeats every IdleAnimationTimer seconds. A countdown
            // of 0 or less is off.
            _idleCountdown = IdleAnimationTimer;
            if (EditWheelAnimation* hint = _idleAnimation.Get()) {
                hint->Rotate();
            }
        }
    }
    if (_resizePending) {
        // Cleared first, so the titles are measured once per ChangeCategory and not in every
        // frame.
        _resizePending = false;
        ResizeCategoryNames();
    }
    if (_colorCountdownOn) {
        _colorCountdown -= delta;
        // Runs before the idle return below, so the options also open when the wheel has come to
        // rest or was never moving.
        if (_colorCountdown <= 0.0f || _currentState == STATE::IDLE) {
            _colorCountdownOn = false;
            if (OnShowColorOptions) {
                OnShowColorOptions(true);
            }
        }
    }
    if (_currentState == STATE::IDLE) {
        return;
    }
    PlaceColumn(false);
    UpdateRotation();
    if (_currentState == STATE::SNAP_TO_ITEM && std::fabs(_currentRotation - _targetRotation) < kSnapDone) {
        // Easing gets close but never quite arrives, so column and handle are put exactly on their
        // targets before the state goes to IDLE and Update stops moving them.
        PlaceColumn(true);
        _currentRotation = _targetRotation;
        UpdateRotation();
        SetState(STATE::IDLE);
    }
}

void EditWheelBehavior::UpdateRotation()
{
    // From 0 towards 90 the first two calls give 27 and 45.9.
    _currentRotation += (_targetRotation - _currentRotation) * kRotationSpeed;
    // A negative x scale mirrors the wheel, so the handle's angle changes sign to make up for it.
    const float mirrored = GetTransform()->GetLocalScale().x < 0.0f ? -1.0f : 1.0f;
    if (Engine::Transform* parent = Dragger ? Dragger->GetTransform()->GetParent() : nullptr) {
        // Turning the parent carries the handle around the parent's pivot, along the arc.
        parent->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -_currentRotation * mirrored));
    }
    if (UI::Image* track = _trackImage.Get()) {
        // 270 degrees fill 0.75 of the track; a negative angle wraps, so -36 gives 0.9.
        const float fill = _currentRotation / 360.0f;
        track->SetFillAmount(fill < 0.0f ? fill + 1.0f : fill);
    }
    _currentRingsRotation += (_targetRingsRotation - _currentRingsRotation) * kRotationSpeed;
    RotateZ(Rings.Get(), _currentRingsRotation);
}

void EditWheelBehavior::OnBeginDrag(UI::PointerEventData& aData)
{
    UI::RectTransform* dragger = _draggerRect.Get();
    if (_numDots == 0 || !dragger) {
        return;
    }
    glm::vec2 local(0.0f);
    // Measured in the handle's own space: the press must fall in a square reaching draggerHitArea
    // to each side of its origin. Any other press leaves the state alone, and OnDrag then ignores
    // the movement.
    if (UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*dragger, aData.position, local) &&
        std::fabs(local.x) < draggerHitArea && std::fabs(local.y) < draggerHitArea) {
        SetState(STATE::SCROLLING);
    }
}

void EditWheelBehavior::OnDrag(UI::PointerEventData& aData)
{
    UI::RectTransform* rect = _rect.Get();
    if (_numDots == 0 || _currentState != STATE::SCROLLING || !rect) {
        return;
    }
    glm::vec2 local(0.0f);
    if (!UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, aData.position, local)) {
        return;
    }
    // With x before y the angle is 0 at the top and grows clockwise: a pointer to the right gives
    // 90, one below gives 180, and one to the left gives -90, which becomes 270.
    float angle = std::atan2(local.x, local.y) * 180.0f / 3.14159265358979f;
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    // The open part of the arc is split in the middle: 300 goes back to 270, while 320 goes on to
    // 0. With a maximum of 30, an angle of 200 becomes 30.
    if (angle >= 315.0f) {
        angle = 0.0f;
    } else if (angle > GetMaxRotation()) {
        angle = GetMaxRotation();
    }
    _targetRotation = angle;
    if (!SnapToItem && OnRotationChanged) {
        OnRotationChanged(angle, angle / GetMaxRotation());
    }
    // The selection follows the handle while it is still being dragged, so OnChange can come
    // several times in one drag.
    UpdateTargetRotation();
}

void EditWheelBehavior::OnEndDrag(UI::PointerEventData&)
{
    if (_numDots == 0) {
        return;
    }
    if (SnapToItem) {
        const float step = GetMaxRotation() / static_cast<float>(_numDots);
        // To the nearest category: with 4 dots the step is 67.5, so 100 / 67.5 = 1.48 rounds to 1
        // and the target becomes 67.5.
        _targetRotation = step * std::nearbyint(_targetRotation / step);
        SetState(STATE::SNAP_TO_ITEM);
    } else {
        SetState(STATE::IDLE);
    }
    UpdateTargetRotation();
}

void EditWheelBehavior::UpdateTargetRotation()
{
    if (_numDots == 0) {
        return;
    }
    // By the real step: the truncated one names the wrong category once the
    // rounding adds up (the last of 14, or 9 to 15 of 17 dots).
    const float step = GetMaxRotation() / static_cast<float>(_numDots);
    // The rounding absorbs small differences between target and real step: 68 / 67.5 still gives
    // 1. The clamp keeps the index between 0 and the last category.
    const int index = std::clamp(static_cast<int>(std::nearbyint(_targetRotation / step)), 0, _numDots);
    UpdateSelection(index, true);
}

void EditWheelBehavior::OnDotClicked(int aIndex)
{
    if (_numDots == 0) {
        return;
    }
    if (SnapToItem) {
        // Rounded to whole degrees, less than half a step away from the dot's category, so
        // UpdateTargetRotation finds the clicked index again.
        _targetRotation = std::nearbyint(GetMaxRotation() / static_cast<float>(_numDots) * static_cast<float>(aIndex));
        SetState(STATE::SNAP_TO_ITEM);
    } else {
        SetState(STATE::IDLE);
    }
    UpdateTargetRotation();
}

void EditWheelBehavior::OnButtonClick()
{
    // The index is -1 after Clear and can be 0 with an empty list, so both ends are checked before
    // the access.
    if (OnSelect && _currentIndex >= 0 && _currentIndex < static_cast<int>(_categories.size())) {
        const Category& category = _categories[static_cast<std::size_t>(_currentIndex)];
        OnSelect(category.key, category.partTypes, _currentIndex);
    }
}

// Goes back to category 0 with easing, where ChangeCategory would jump, and reports the change
// unless 0 is already current.
void EditWheelBehavior::Reset()
{
    UpdateSelection(0, true);
    _targetRotation = 0.0f;
    SetState(STATE::SNAP_TO_ITEM);
}

// Moves the wheel without raising OnChange. Handle and target already agree, so the next Update
// ends the snap and reports IDLE through OnState.
void EditWheelBehavior::SetCategory(int aIndex)
{
    ChangeCategory(aIndex, false);
    SetState(STATE::SNAP_TO_ITEM);
}

void EditWheelBehavior::SetCategoryEdited(int aIndex, bool aEdited)
{
    // Category 0 has no entry in _dots, so index 1 is the lowest one accepted and maps to
    // _dots[0].
    if (aIndex < 1 || aIndex - 1 >= static_cast<int>(_dots.size())) {
        return;
    }
    Engine::GameObject* dot = _dots[static_cast<std::size_t>(aIndex - 1)].Get();
    SetChildActive(dot, "DotSmall", !aEdited);
    SetChildActive(dot, "DotLarge", aEdited);
}

void EditWheelBehavior::SplitCategoryNames()
{
    for (Category& category : _categories) {
        UI::Text* title = TextAt(category.item.Get(), "Separator/CategoryTitle");
        if (!title) {
            continue;
        }
        std::string text = title->GetText();
        // The last blank becomes the line break, so a title with a single blank is split once and
        // later calls leave it alone.
        const std::size_t blank = text.rfind(' ');
        if (blank != std::string::npos) {
            text[blank] = '\n';
            title->SetText(text);
            category.splitToTwoLines = true;
        }
    }
}

void EditWheelBehavior::ResizeCategoryNames()
{
    for (Category& category : _categories) {
        Engine::GameObject* row = category.item.Get();
        const auto* rowRect = row ? row->GetComponent<UI::RectTransform>() : nullptr;
        if (!rowRect) {
            continue;
        }
        for (const char* path : {"Separator/CategoryTitle", "Separator/Options"}) {
            UI::Text* text = TextAt(row, path);
            auto* rect = text ? text->GetGameObject()->GetComponent<UI::RectTransform>() : nullptr;
            // Text that fits its row is left as it is, fitter included.
            if (!rect || rect->GetRect().width <= rowRect->GetRect().width) {
                continue;
            }
            // The fitter would grow the text again; the row's width is the limit.
            if (auto* fitter = text->GetGameObject()->GetComponent<UI::ContentSizeFitter>()) {
                Engine::DestroyImmediate(fitter);
            }
            // Only the width is cut to the row's; the height stays. Best fit then picks a font
            // size from 10 to 28 for that width.
            rect->SetSizeDelta(glm::vec2(rowRect->GetRect().width, rect->GetSizeDelta().y));
            text->SetResizeTextForBestFit(true);
            text->SetResizeTextMinSize(10);
            text->SetResizeTextMaxSize(28);
            text->SetHorizontalOverflow(UI::HorizontalWrapMode::Wrap);
            text->SetVerticalOverflow(UI::VerticalWrapMode::Truncate);
        }
    }
}
