#include "platform/ui/RawImage.h"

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
    if (!rect) {
        return;
    }
    const Engine::Rect r = rect->GetRect();
    aHelper.AddQuad(r.GetMin(), r.GetMax(), _uvRect.GetMin(), _uvRect.GetMax(), GetColor());
}

} // namespace UI
