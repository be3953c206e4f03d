/*
 * Turns a ring of colour sectors by drag and reports which colour stands under the indicator. The
 * drag handlers only set _targetRotation and the state; Update reads the sector from
 * _currentRotation, redraws the texture when the sector changes and eases the ring towards the
 * target. SetColorData has to supply the colours first, and it selects, draws and notifies in that
 * order. Sector k is centred at k times SectorSize degrees, and selection, texture and rotation
 * all build on that.
 */
#include "src/configurator/components/ColorWheelBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/shared/animations/ColorWheelTexture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

glm::quat RotationOf(float aDegrees)
{
    return Engine::AngleAxis(aDegrees, glm::vec3(0.0f, 0.0f, 1.0f));
}

float ZAngle(const glm::quat& aRotation)
{
    return ColorWheelBehavior::GetNormalizedAngle(Engine::EulerFromQuaternion(aRotation).z);
}

// Normalized linear interpolation along the shorter way.
glm::quat Nlerp(const glm::quat& aFrom, glm::quat aTo, float aT)
{
    const float t = std::clamp(aT, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative keeps the blend from going the long way round.
    if (glm::dot(aFrom, aTo) < 0.0f) {
        aTo = -aTo;
    }
    // A weighted sum of two unit quaternions is shorter than one, so it has to be normalized to be
    // a rotation again.
    return glm::normalize(aFrom * (1.0f - t) + aTo * t);
}

} // namespace

void ColorWheelBehavior::DescribeProperties(Engine::PropertyTable<ColorWheelBehavior> aTable)
{
    aTable.Field("InnerRadius", &ColorWheelBehavior::InnerRadius)
        .Field("OuterRadius", &ColorWheelBehavior::OuterRadius)
        .Field("PartSize", &ColorWheelBehavior::PartSize)
        .Field("ColorsTexSize", &ColorWheelBehavior::ColorsTexSize)
        .Field("Speed", &ColorWheelBehavior::Speed)
        .Field("MaxColors", &ColorWheelBehavior::MaxColors)
        .Reference("PaletteContainer", &ColorWheelBehavior::PaletteContainer)
        .InternalReference("_colorPalette", &ColorWheelBehavior::_colorPalette)
        .InternalReference("_colorPaletteImg", &ColorWheelBehavior::_colorPaletteImg);
}

float ColorWheelBehavior::GetNormalizedAngle(float aAngle)
{
    // Adds one turn at most, so -30 becomes 330 and 390 becomes 30; an input must not lie below
    // -360 for the result to be non-negative.
    return std::fmod(aAngle < 0.0f ? aAngle + 360.0f : aAngle, 360.0f);
}

float ColorWheelBehavior::GetCurrentAngle() const
{
    return ZAngle(_currentRotation);
}

float ColorWheelBehavior::GetTargetAngle() const
{
    return ZAngle(_targetRotation);
}

float ColorWheelBehavior::SectorSize() const
{
    const std::size_t count = _colorData.colors.size();
    return count > 0 ? 360.0f / static_cast<float>(count) : 360.0f;
}

glm::quat ColorWheelBehavior::RotationOfColor(int aIndex) const
{
    return RotationOf(GetNormalizedAngle(SectorSize() * static_cast<float>(aIndex)));
}

void ColorWheelBehavior::Start()
{
    if (!_hasStarted) {
        StartStep();
    }
}

// Looks up the ring and its image once. Start, SetColorData and Update each check _hasStarted and
// call it if needed, so colours may be set before the component has started.
void ColorWheelBehavior::StartStep()
{
    _hasStarted = true;
    Engine::Transform* ring = GetTransform()->Find(PALETTE_PATH);
    _colorPalette = Engine::Ref<Engine::GameObject>(ring ? ring->GetGameObject() : nullptr);
    _colorPaletteImg = Engine::Ref<UI::Image>(ring ? ring->GetGameObject()->GetComponent<UI::Image>() : nullptr);
}

void ColorWheelBehavior::SetColorData(const ColorWheelParams& aData, int aSelected)
{
    if (!_hasStarted) {
        StartStep();
    }
    _colorData = ColorWheelParams();
    _colorList.clear();
    // Colours past MaxColors are dropped from the end, so the kept ones have the same indices as
    // in aData; a negative limit keeps none.
    const std::size_t shown = std::min(aData.colors.size(), static_cast<std::size_t>(std::max(MaxColors, 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        _colorData.colors.push_back(aData.colors[i]);
        _colorList.push_back(aData.colors[i].colorValue);
    }
    if (Engine::GameObject* ring = _colorPalette.Get()) {
        // Matters when SetSelection below rejects the index: the ring then rests where it is
        // instead of easing towards an older target.
        _currentRotation = ring->GetTransform()->GetLocalRotation();
        _targetRotation = _currentRotation;
    }
    SetSelection(aSelected);
    UpdateRotation(true);
    // Raised on each call, even for an unchanged index, so listeners can refresh what they show
    // for the new list.
    OnSelectionChanged.Invoke(_selected);
    _state = STATES::IDLE;
}

void ColorWheelBehavior::SetSelection(int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_colorData.colors.size())) {
        return;
    }
    _selected = aIndex;
    _currentRotation = RotationOfColor(aIndex);
    _targetRotation = _currentRotation;
    if (Engine::GameObject* ring = _colorPalette.Get()) {
        ring->GetTransform()->SetLocalRotation(_currentRotation);
    }
}

void ColorWheelBehavior::UpdateRotation(bool aUpdateTexture)
{
    const ColorWheelTexture::ColorTextureData texture = ColorWheelTexture::CreateColorsTextureWithGap(
        _colorList, ColorsTexSize, InnerRadius, OuterRadius, PartSize, _selected, aUpdateTexture);
    const int colors = static_cast<int>(_colorList.size());
    float angle = 180.0f;
    // Up to four colours keep the container at a fixed 180 degrees. Beyond that it turns against
    // the ring in proportion to b: with 8 colours, a PartCount of 10 and the ring at 270, b is 90
    // and the angle is 0.5 * (-36 * 2 * 0.5) + 180 = 162.
    if (colors > 4 && texture.PartCount > 0) {
        // The widened sector takes room from the others; the container turns
        // so that it stays centred under the indicator as the ring turns.
        float b = ZAngle(_currentRotation) - 180.0f;
        // Sector 0 lies across the jump from 360 to 0. Taking off a turn makes ring angles 350 and
        // 10 give b = -190 and -170, so the container moves smoothly through the jump.
        if (b > 0.0f && _selected == 0) {
            b -= 360.0f;
        }
        const float partCount = static_cast<float>(texture.PartCount);
        angle = (b / 180.0f) * ((-360.0f / partCount) * (partCount - static_cast<float>(colors)) * 0.5f) + 180.0f;
    }
    if (Engine::GameObject* container = PaletteContainer.Get()) {
        container->GetTransform()->SetRotation(RotationOf(angle));
    }
    if (aUpdateTexture && texture.Tex) {
        _targetRotation = RotationOfColor(_selected);
        // The start angles of ring and finger are replaced together, since OnDrag works with their
        // difference. With 8 colours and sector 2 the ring starts again from 90, and a finger
        // moving 5 degrees further aims at 85.
        _initialRotation = GetNormalizedAngle(SectorSize() * static_cast<float>(_selected));
        // A running drag continues from the new sector.
        _initialToolRotation = _currentToolRotation;
        if (UI::Image* image = _colorPaletteImg.Get()) {
            image->SetSprite(texture.Tex);
        }
    }
}

void ColorWheelBehavior::Update()
{
    if (!_hasStarted) {
        StartStep();
    }
    const int count = static_cast<int>(_colorData.colors.size());
    if (_state == STATES::ROTATING && count > 0) {
        const float d = SectorSize();
        // Half a sector is added so that each sector reaches equally far to both sides of its
        // centre. With 8 colours d is 45: an angle of 100 gives 122.5 / 45, sector 2, and 350
        // wraps to 12.5 / 45, sector 0. The min guards against rounding up to count.
        const int sector =
            std::min(static_cast<int>(
                         std::floor(std::fmod(GetNormalizedAngle(ZAngle(_currentRotation)) + d / 2.0f, 360.0f) / d)),
                     count - 1);
        if (sector != _selected) {
            _selected = sector;
            UpdateRotation(true);
            OnSelectionChanged.Invoke(sector);
        } else {
            UpdateRotation(false);
        }
    }
    // Runs in both states, so the ring also glides onto its sector after the finger lets go. At a
    // Speed of 0.2, about a fifth of the remaining turn is covered per call.
    _currentRotation = Nlerp(_currentRotation, _targetRotation, Speed);
    if (Engine::GameObject* ring = _colorPalette.Get()) {
        ring->GetTransform()->SetLocalRotation(_currentRotation);
    }
}

bool ColorWheelBehavior::PointerAngle(const UI::PointerEventData& aData, float& aAngle) const
{
    const auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    glm::vec2 local(0.0f);
    if (!rect || !UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, aData.position, local)) {
        return false;
    }
    // x and y are swapped against the usual atan2 order, which puts 0 at the top and counts
    // clockwise: local (0, 1) gives 0 and (1, 0) gives 90.
    aAngle = std::atan2(local.x, local.y) * kDegrees;
    return true;
}

void ColorWheelBehavior::OnBeginDrag(UI::PointerEventData& aData)
{
    const auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    float angle = 0.0f;
    // Only the start of a drag has to lie on the wheel; OnDrag does not test this again, so the
    // finger may leave the wheel while turning it.
    if (!_colorPalette || !rect || !UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, aData.position) ||
        !PointerAngle(aData, angle)) {
        return;
    }
    _initialToolRotation = angle;
    _initialRotation = ZAngle(_colorPalette->GetTransform()->GetLocalRotation());
    _state = STATES::ROTATING;
    OnRotatingChanged.Invoke(true);
}

void ColorWheelBehavior::OnDrag(UI::PointerEventData& aData)
{
    float angle = 0.0f;
    if (_state != STATES::ROTATING || !_colorPalette || !PointerAngle(aData, angle)) {
        return;
    }
    _currentToolRotation = angle;
    // Finger angles grow clockwise but Z rotation grows counterclockwise, hence the minus. From a
    // ring at 90, a finger going from 10 to 30 aims at 70.
    _targetRotation = RotationOf(_initialRotation - (angle - _initialToolRotation));
}

void ColorWheelBehavior::OnEndDrag(UI::PointerEventData&)
{
    const bool wasRotating = _state == STATES::ROTATING;
    _state = STATES::IDLE;
    // Aims at the centre of the selected sector, wherever the drag stopped; Update does the
    // turning.
    _targetRotation = RotationOfColor(_selected);
    // A drag that OnBeginDrag refused never reported a start, so no end is reported either.
    if (wasRotating) {
        OnRotatingChanged.Invoke(false);
    }
}
