/*
 * Builds the mesh of a sprite image and reports its preferred size for layout. The setters store a
 * value and raise the dirty version; OnPopulateMesh then picks a builder by type, or the base
 * rectangle when there is no sprite. The builders read the active sprite through View, which turns
 * its pixel data into texture coordinates, and write quads or a triangle fan in the rectangle's
 * local units. Sizes in pixels become canvas units through the reference density divided by the
 * sprite's own. The property table at the end exposes the same setters by name.
 */
#include "platform/ui/Image.h"
#include "platform/engine/PropertyTable.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace UI {

namespace {

// Canvas units per sprite pixel come from this reference density.
constexpr float kReferencePixelsPerUnit = 100.0f;

// The sprite data the builders need, gathered in one place. The defaults stand for no sprite: no
// texture, zero size and the full 0 to 1 texture range.
struct SpriteView {
    // Not owned; the sprite must outlive the view.
    Render::Texture* texture = nullptr;
    glm::vec2 size{0.0f};   // pixels
    glm::vec4 border{0.0f}; // left, bottom, right, top in pixels
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    float pixelsPerUnit = 100.0f;
};

SpriteView View(const Render::Sprite* aSprite)
{
    SpriteView view;
    if (!aSprite) {
        return view;
    }
    const auto& texture = aSprite->GetTexture();
    view.texture = texture.get();
    const Engine::Rect rect = aSprite->GetRect();
    view.size = rect.GetSize();
    view.border = aSprite->GetBorder();
    view.pixelsPerUnit = aSprite->GetPixelsPerUnit();
    // A missing or zero-sized texture keeps the default range and avoids dividing by zero.
    // Otherwise a 64 by 128 sprite at (64, 0) in a 256 by 256 texture gets u from 0.25 to 0.5 and
    // v from 0 to 0.5.
    if (texture && texture->GetWidth() > 0 && texture->GetHeight() > 0) {
        const glm::vec2 textureSize(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
        view.uvMin = rect.GetMin() / textureSize;
        view.uvMax = rect.GetMax() / textureSize;
    }
    return view;
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t)
{
    return a + (b - a) * t;
}

// Positive angles turn counterclockwise with y up; PopulateFilled depends on this sign.
glm::vec2 Rotate(glm::vec2 aVector, float aRadians)
{
    const float c = std::cos(aRadians);
    const float s = std::sin(aRadians);
    return {aVector.x * c - aVector.y * s, aVector.x * s + aVector.y * c};
}

} // namespace

// Like the setters after it, this marks the mesh dirty even if the value is the same, unlike
// SetColor, so setting it every frame changes the version every frame.
void Image::SetSprite(std::shared_ptr<Render::Sprite> aSprite)
{
    _sprite = std::move(aSprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Render::Sprite> aSprite)
{
    _overrideSprite = std::move(aSprite);
    SetVerticesDirty();
}

void Image::SetType(Type aType)
{
    _type = aType;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool aPreserve)
{
    _preserveAspect = aPreserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool aFill)
{
    _fillCenter = aFill;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod aMethod)
{
    _fillMethod = aMethod;
    SetVerticesDirty();
}

void Image::SetFillAmount(float aAmount)
{
    // PopulateFilled multiplies lengths and angles by this, so the upper bound keeps a fill inside
    // the rectangle and within one full sweep.
    _fillAmount = std::clamp(aAmount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool aClockwise)
{
    _fillClockwise = aClockwise;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int aOrigin)
{
    // Stored as given: straight fills only compare it with 1, and radial fills wrap it into 0 to 3
    // when the mesh is built.
    _fillOrigin = aOrigin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float aValue)
{
    // The value is a divisor in PreferredExtent and PopulateSliced, so it must stay above zero.
    _pixelsPerUnitMultiplier = std::max(0.01f, aValue);
    SetVerticesDirty();
}

Render::Texture* Image::GetMainTexture() const
{
    return View(GetActiveSprite().get()).texture;
}

float Image::PreferredExtent(int aAxis) const
{
    const Render::Sprite* sprite = GetActiveSprite().get();
    if (!sprite) {
        return 0.0f;
    }
    const SpriteView view = View(sprite);
    // A sprite of 200 pixels at 200 pixels per unit is 100 canvas units wide.
    const float unitsPerPixel = kReferencePixelsPerUnit / view.pixelsPerUnit;
    // A sliced sprite prefers just the room its borders take: 20 + 20 pixels at density 100 and
    // multiplier 2 give 20 units. The multiplier does not affect the other types.
    if (_type == Type::Sliced) {
        // The border runs left, bottom, right, top: an axis and the one two on.
        return (view.border[aAxis] + view.border[aAxis + 2]) * unitsPerPixel / _pixelsPerUnitMultiplier;
    }
    return view.size[aAxis] * unitsPerPixel;
}

float Image::GetPreferredWidth() const
{
    return PreferredExtent(0);
}

float Image::GetPreferredHeight() const
{
    return PreferredExtent(1);
}

void Image::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    const Render::Sprite* sprite = GetActiveSprite().get();
    if (!rect || !sprite) {
        return;
    }
    const SpriteView view = View(sprite);
    const glm::vec2 size = view.size * (kReferencePixelsPerUnit / view.pixelsPerUnit);
    // Brings the anchors to one point first, so that the size delta is the full size and not an
    // addition to a stretched anchor area.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(size);
}

void Image::OnPopulateMesh(VertexHelper& aHelper, float)
{
    if (!GetActiveSprite()) {
        // The base ignores the density argument, so the 1.0f has no effect.
        Graphic::OnPopulateMesh(aHelper, 1.0f);
        return;
    }
    switch (_type) {
    case Type::Sliced:
        PopulateSliced(aHelper);
        break;
    case Type::Filled:
        PopulateFilled(aHelper);
        break;
    case Type::Simple:
    case Type::Tiled:
        PopulateSimple(aHelper);
        break;
    }
}

void Image::PopulateSimple(VertexHelper& aHelper) const
{
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return;
    }
    const SpriteView view = View(GetActiveSprite().get());
    Engine::Rect r = rect->GetRect();
    // Zero sizes are excluded because both ratios divide by them.
    if (_preserveAspect && view.size.x > 0.0f && view.size.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
        const float spriteRatio = view.size.x / view.size.y;
        const float rectRatio = r.width / r.height;
        const glm::vec2 pivot = rect->GetPivot();
        // The side that is too long shrinks and the pivot splits the spare room: a 200 by 100
        // sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 moves it up by 25.
        if (spriteRatio > rectRatio) {
            const float height = r.width / spriteRatio;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        } else {
            const float width = r.height * spriteRatio;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
    }
    aHelper.AddQuad(r.GetMin(), r.GetMax(), view.uvMin, view.uvMax, GetColor());
}

void Image::PopulateSliced(VertexHelper& aHelper) const
{
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return;
    }
    const SpriteView view = View(GetActiveSprite().get());
    // Without borders there is nothing to slice, and a zero sprite size would divide by zero in
    // the texture coordinates below. The fallback also means that preserve aspect applies here,
    // which the sliced path itself ignores.
    if (view.border == glm::vec4(0.0f) || view.size.x <= 0.0f || view.size.y <= 0.0f) {
        PopulateSimple(aHelper);
        return;
    }
    const Engine::Rect r = rect->GetRect();
    const float unitsPerPixel = kReferencePixelsPerUnit / view.pixelsPerUnit / _pixelsPerUnitMultiplier;
    glm::vec4 border = view.border * unitsPerPixel;
    // Borders wider than the rectangle shrink in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        // Borders of 40 + 40 in a width of 40 are scaled by 0.5 to 20 each, so the two sides meet
        // and the middle column is empty. Without this they would overlap.
        const float total = border[axis] + border[axis + 2];
        const float size = axis == 0 ? r.width : r.height;
        if (total > size && total > 0.0f) {
            const float scale = size / total;
            border[axis] *= scale;
            border[axis + 2] *= scale;
        }
    }
    const float xs[4] = {r.GetXMin(), r.GetXMin() + border.x, r.GetXMax() - border.z, r.GetXMax()};
    const float ys[4] = {r.GetYMin(), r.GetYMin() + border.y, r.GetYMax() - border.w, r.GetYMax()};
    // Texture cuts use the unscaled pixel border, so a shrunken corner still shows its whole
    // border art. A left border of 10 in a sprite 100 pixels wide cuts at a tenth of the sprite's
    // u range.
    const glm::vec2 uvSize = view.uvMax - view.uvMin;
    const float us[4] = {view.uvMin.x, view.uvMin.x + uvSize.x * view.border.x / view.size.x,
                         view.uvMax.x - uvSize.x * view.border.z / view.size.x, view.uvMax.x};
    const float vs[4] = {view.uvMin.y, view.uvMin.y + uvSize.y * view.border.y / view.size.y,
                         view.uvMax.y - uvSize.y * view.border.w / view.size.y, view.uvMax.y};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!_fillCenter && x == 1 && y == 1) {
                continue;
            }
            // Skips cells without area, such as the column of a zero border or a middle squeezed
            // out by the scaling above.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) {
                continue;
            }
            aHelper.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, GetColor());
        }
    }
}

void Image::PopulateFilled(VertexHelper& aHelper) const
{
    const RectTransform* rect = GetRectTransform();
    // A fill of zero adds nothing, so the mesh stays empty.
    if (!rect || _fillAmount <= 0.0f) {
        return;
    }
    const SpriteView view = View(GetActiveSprite().get());
    const Engine::Rect r = rect->GetRect();
    const glm::vec2 min = r.GetMin();
    const glm::vec2 max = r.GetMax();
    // Takes texture coordinates from the position in the full rectangle, so a partial fill
    // uncovers part of the sprite instead of squeezing all of it in. An empty rectangle would
    // divide by zero.
    auto uvAt = [&](glm::vec2 aPosition) {
        const glm::vec2 t = r.width > 0.0f && r.height > 0.0f ? (aPosition - min) / (max - min) : glm::vec2(0.0f);
        return Lerp(view.uvMin, view.uvMax, t);
    };
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 a = min;
        glm::vec2 b = max;
        const float length = (max - min)[axis] * _fillAmount;
        // A width of 200 filled to 0.25 covers the last 50 units for origin 1 and the first 50 for
        // any other value.
        if (_fillOrigin == 1) {
            a[axis] = max[axis] - length;
        } else {
            b[axis] = min[axis] + length;
        }
        aHelper.AddQuad(a, b, uvAt(a), uvAt(b), GetColor());
        return;
    }

    // Radial fills: a fan from the centre over the swept part of the rectangle.
    const float pi = std::numbers::pi_v<float>;
    glm::vec2 centre = r.GetCenter();
    glm::vec2 inward(0.0f, 1.0f);
    float sweep = 2.0f * pi;
    // The remainder keeps the sign in C++, so 4 is added before the second one: -1 becomes 3, and
    // 5 becomes 1.
    const int origin = ((_fillOrigin % 4) + 4) % 4;
    glm::vec2 start(0.0f, -1.0f);
    if (_fillMethod == FillMethod::Radial360) {
        static const glm::vec2 starts[4] = {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
        start = starts[origin];
    } else if (_fillMethod == FillMethod::Radial180) {
        static const glm::vec2 inwards[4] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};
        inward = inwards[origin];
        // Moves the centre to the middle of the chosen edge. For origin 0 that is the bottom edge;
        // a clockwise fill starts pointing left and sweeps over the top to the right.
        centre = r.GetCenter() - inward * glm::vec2(r.width, r.height) * 0.5f;
        sweep = pi;
        start = Rotate(inward, _fillClockwise ? pi * 0.5f : -pi * 0.5f);
    } else {
        static const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        // The centre is the chosen corner and inward its diagonal. Turning that by 45 degrees puts
        // the start along an edge: up from the bottom-left corner when clockwise, right when not.
        centre = Lerp(min, max, corners[origin]);
        inward = glm::normalize(glm::vec2(1.0f) - 2.0f * corners[origin]);
        sweep = pi * 0.5f;
        start = Rotate(inward, _fillClockwise ? pi * 0.25f : -pi * 0.25f);
    }
    const float direction = _fillClockwise ? -1.0f : 1.0f; // y up: clockwise turns negative
    const float end = sweep * _fillAmount;
    // Follows a direction from the centre to the nearest side it meets. In a 200 by 100 rectangle,
    // (0.6, 0.8) from the middle reaches x after 166.7 and y after 62.5, so it ends at (37.5, 50).
    // The 1e-6 threshold drops rounding residue; otherwise a ray running along the edge that holds
    // the centre could stop at length 0.
    auto boundary = [&](glm::vec2 aDirection) {
        float t = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 2; ++axis) {
            if (aDirection[axis] > 1e-6f) {
                t = std::min(t, (max[axis] - centre[axis]) / aDirection[axis]);
            } else if (aDirection[axis] < -1e-6f) {
                t = std::min(t, (min[axis] - centre[axis]) / aDirection[axis]);
            }
        }
        return centre + aDirection * std::max(0.0f, t);
    };
    auto angleOf = [&](glm::vec2 aVector) {
        // Angle from the start direction, measured in the fill's sense, in [0, 2 pi).
        float angle = std::atan2(start.x * aVector.y - start.y * aVector.x, glm::dot(start, aVector)) * direction;
        if (angle < 0.0f) {
            angle += 2.0f * pi;
        }
        return angle;
    };
    // The fan needs a vertex at each corner inside the sweep, since a triangle spanning two sides
    // would cut that corner off. A full Radial360 has the two ends and four corners, which makes
    // five triangles.
    std::vector<float> angles{0.0f, end};
    const glm::vec2 cornerPoints[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (const glm::vec2& corner : cornerPoints) {
        const glm::vec2 v = corner - centre;
        // For Radial90 the centre is itself a corner and has no direction from there.
        if (glm::length(v) < 1e-4f) {
            continue;
        }
        const float angle = angleOf(v);
        // Corners on the start or end ray are already covered by 0 and end. The margin also drops
        // one that rounding puts just below a full turn.
        if (angle > 1e-5f && angle < end - 1e-5f) {
            angles.push_back(angle);
        }
    }
    // The corners were added after the end angle, and the fan joins neighbours in this list.
    std::sort(angles.begin(), angles.end());
    // Read before adding vertices, so the triangle indices stay right even if the helper already
    // holds some.
    const int centreIndex = aHelper.GetCurrentVertCount();
    aHelper.AddVert({glm::vec3(centre, 0.0f), GetColor(), uvAt(centre)});
    for (float angle : angles) {
        // Multiplying by direction turns the fill's own positive angle back into the signed angle
        // Rotate expects.
        const glm::vec2 point = boundary(Rotate(start, angle * direction));
        aHelper.AddVert({glm::vec3(point, 0.0f), GetColor(), uvAt(point)});
    }
    for (std::size_t i = 1; i < angles.size(); ++i) {
        // The vertex for angles[i] sits at centreIndex + 1 + i, so step i joins the centre with
        // angles[i - 1] and angles[i].
        aHelper.AddTriangle(centreIndex, centreIndex + static_cast<int>(i), centreIndex + static_cast<int>(i) + 1);
    }
}

namespace {

// These strings are the values the property table uses for the enum, so renaming one changes what
// stored data must say.
constexpr std::pair<const char*, Image::Type> kTypeNames[] = {{"Simple", Image::Type::Simple},
                                                              {"Sliced", Image::Type::Sliced},
                                                              {"Tiled", Image::Type::Tiled},
                                                              {"Filled", Image::Type::Filled}};
constexpr std::pair<const char*, Image::FillMethod> kFillMethodNames[] = {{"Horizontal", Image::FillMethod::Horizontal},
                                                                          {"Vertical", Image::FillMethod::Vertical},
                                                                          {"Radial90", Image::FillMethod::Radial90},
                                                                          {"Radial180", Image::FillMethod::Radial180},
                                                                          {"Radial360", Image::FillMethod::Radial360}};

} // namespace

void Image::DescribeProperties(Engine::PropertyTable<Image> aTable)
{
    // Registers the colour and raycast properties of the base as well. The override sprite is not
    // registered and can only be set from code.
    Graphic::DescribeProperties(aTable);
    aTable.Asset<Render::Sprite>("sprite", &Image::SetSprite)
        .Enum("type", &Image::GetType, &Image::SetType, kTypeNames)
        .Field("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
        .Field("fillCenter", &Image::GetFillCenter, &Image::SetFillCenter)
        .Enum("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod, kFillMethodNames)
        .Field("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
        .Field("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::GetPixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
}

} // namespace UI
