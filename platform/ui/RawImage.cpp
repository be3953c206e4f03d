/*
 * Fills the graphic's mesh with a single quad over its rectangle, tinted with its colour and
 * textured by the part of the texture that uvRect selects. Changing the texture or uvRect marks
 * the vertices dirty so that the quad is built again.
 */
#include "platform/ui/RawImage.h"
#include "platform/render/Texture2D.h"
#include "platform/engine/PropertyTable.h"

#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void RawImage::SetTexture(std::shared_ptr<Render::Texture> aTexture)
{
    _texture = std::move(aTexture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Engine::Rect& aRect)
{
    _uvRect = aRect;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& aHelper, float)
{
    const RectTransform* rect = GetRectTransform();
    // Without a RectTransform there is no area to cover, so the mesh gets no quad.
    if (!rect) {
        return;
    }
    const Engine::Rect r = rect->GetRect();
    aHelper.AddQuad(r.GetMin(), r.GetMax(), _uvRect.GetMin(), _uvRect.GetMax(), GetColor());
}

void RawImage::DescribeProperties(Engine::PropertyTable<RawImage> aTable)
{
    Graphic::DescribeProperties(aTable);
    // The lambda passes the loaded Texture2D on to a setter that takes the base Texture pointer.
    aTable
        .Asset<Render::Texture2D>("texture",
                                  [](RawImage& aImage, std::shared_ptr<Render::Texture2D> aTexture) {
                                      aImage.SetTexture(std::move(aTexture));
                                  })
        .Field("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect);
}

} // namespace UI
