#include "platform/render/DefaultTextures.h"

#include "platform/render/Cubemap.h"
#include "platform/render/Texture2D.h"

namespace Render {

namespace {

std::shared_ptr<Texture2D> Solid(const Color32& aColor, const char* aName)
{
    auto texture = Texture2D::Create(1, 1);
    texture->SetPixel32(0, 0, aColor);
    texture->SetName(aName);
    return texture;
}

} // namespace

const std::shared_ptr<Texture2D>& DefaultTextures::White()
{
    static const std::shared_ptr<Texture2D> texture = Solid(Color32(255, 255, 255, 255), "white");
    return texture;
}

const std::shared_ptr<Texture2D>& DefaultTextures::Black()
{
    static const std::shared_ptr<Texture2D> texture = Solid(Color32(0, 0, 0, 255), "black");
    return texture;
}

const std::shared_ptr<Texture2D>& DefaultTextures::Grey()
{
    static const std::shared_ptr<Texture2D> texture = Solid(Color32(128, 128, 128, 255), "grey");
    return texture;
}

const std::shared_ptr<Texture2D>& DefaultTextures::Bump()
{
    // A normal map stores -1..1 as 0..255, so 128, 128, 255 reads as about (0, 0, 1): straight out
    // of the surface.
    static const std::shared_ptr<Texture2D> texture = Solid(Color32(128, 128, 255, 255), "bump");
    return texture;
}

const std::shared_ptr<Cubemap>& DefaultTextures::BlackCube()
{
    static const std::shared_ptr<Cubemap> texture = [] {
        auto cube = Cubemap::CreateSolid(1, Color(0.0f, 0.0f, 0.0f, 1.0f));
        cube->SetName("black cube");
        return cube;
    }();
    return texture;
}

std::shared_ptr<Texture> DefaultTextures::ByName(const std::string& aName, bool aCube)
{
    // The name is not looked at for a cube sampler: even "white" gives the black cube, because a
    // 2D texture could not be bound there.
    if (aCube)
        return BlackCube();
    if (aName == "black")
        return Black();
    if (aName == "grey" || aName == "gray")
        return Grey();
    if (aName == "bump")
        return Bump();
    return White();
}

} // namespace Render
