#include "platform/render/CubemapFilter.h"

#include "platform/render/Cubemap.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Render {

namespace {

// Large enough for sharp reflections on product surfaces, small enough that
// filtering stays well under a second.
constexpr int kMaxSize = 64;
// The resolution of the source the blurred levels are gathered from.
constexpr int kGatherSize = 16;

using Faces = std::array<std::vector<glm::vec3>, 6>;

glm::vec3 Direction(int aFace, int aX, int aY, int aSize)
{
    return Cubemap::FaceDirection(static_cast<CubemapFace>(aFace), aX, aY, aSize);
}

float SolidAngle(int aX, int aY, int aSize)
{
    const float s = 2.0f * (static_cast<float>(aX) + 0.5f) / static_cast<float>(aSize) - 1.0f;
    const float t = 2.0f * (static_cast<float>(aY) + 0.5f) / static_cast<float>(aSize) - 1.0f;
    return 1.0f / std::pow(1.0f + s * s + t * t, 1.5f);
}

// Box-filters linear faces down to aSize.
Faces Shrink(const Faces& aFaces, int aFrom, int aSize)
{
    Faces result;
    const int step = aFrom / aSize;
    for (std::size_t face = 0; face < 6; ++face) {
        result[face].assign(static_cast<std::size_t>(aSize * aSize), glm::vec3(0.0f));
        for (int y = 0; y < aFrom; ++y) {
            for (int x = 0; x < aFrom; ++x)
                result[face][static_cast<std::size_t>((y / step) * aSize + x / step)] +=
                    aFaces[face][static_cast<std::size_t>(y * aFrom + x)] / static_cast<float>(step * step);
        }
    }
    return result;
}

// Bilinear within one face (clamped at its edges) from aFrom to the larger aSize.
std::vector<glm::vec3> Enlarge(const std::vector<glm::vec3>& aFace, int aFrom, int aSize)
{
    std::vector<glm::vec3> result(static_cast<std::size_t>(aSize * aSize));
    const auto at = [&](int aX, int aY) {
        return aFace[static_cast<std::size_t>(std::clamp(aY, 0, aFrom - 1) * aFrom + std::clamp(aX, 0, aFrom - 1))];
    };
    const float scale = static_cast<float>(aFrom) / static_cast<float>(aSize);
    for (int y = 0; y < aSize; ++y) {
        const float fy = (static_cast<float>(y) + 0.5f) * scale - 0.5f;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < aSize; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * scale - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const glm::vec3 bottom = glm::mix(at(x0, y0), at(x0 + 1, y0), tx);
            const glm::vec3 top = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
            result[static_cast<std::size_t>(y * aSize + x)] = glm::mix(bottom, top, ty);
        }
    }
    return result;
}

std::vector<Color32> Encode(const std::vector<glm::vec3>& aFace)
{
    std::vector<Color32> pixels;
    pixels.reserve(aFace.size());
    for (const glm::vec3& c : aFace) {
        const glm::vec3 e = glm::pow(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)), glm::vec3(1.0f / 2.2f));
        pixels.emplace_back(Color(e.r, e.g, e.b, 1.0f));
    }
    return pixels;
}

// The source of the blurred levels, texel by texel: its direction, its
// solid angle and its light, worked out once for every level.
struct GatherSource {
    std::vector<glm::vec3> directions;
    std::vector<float> solidAngles;
    std::vector<glm::vec3> light;
};

GatherSource MakeGatherSource(const Faces& aFaces, int aSize)
{
    GatherSource source;
    const std::size_t count = static_cast<std::size_t>(6 * aSize * aSize);
    source.directions.reserve(count);
    source.solidAngles.reserve(count);
    source.light.reserve(count);
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < aSize; ++y) {
            for (int x = 0; x < aSize; ++x) {
                source.directions.push_back(Direction(face, x, y, aSize));
                source.solidAngles.push_back(SolidAngle(x, y, aSize));
                source.light.push_back(aFaces[static_cast<std::size_t>(face)][static_cast<std::size_t>(y * aSize + x)]);
            }
        }
    }
    return source;
}

// Each texel gathers the source around its direction with a lobe of the
// given power: the specular lobe for a roughness, power 1 the cosine lobe
// of diffuse irradiance. Texels where the lobe has fallen below a
// thousandth of its peak add nothing visible and are passed over.
// A whole source face is passed over when even its direction nearest to
// the texel's lies outside the lobe: no direction of a face is further
// than its corners (54.7 degrees) from the face's axis.
std::vector<glm::vec3> Gather(const GatherSource& aSource, int aFace, int aSize, float aPower)
{
    constexpr float kCornerAngle = 0.9553166f;
    const float least = aPower > 1.0f ? std::pow(1e-3f, 1.0f / aPower) : 0.0f;
    std::vector<glm::vec3> result(static_cast<std::size_t>(aSize * aSize));
    const std::size_t perFace = aSource.directions.size() / 6;
    for (int y = 0; y < aSize; ++y) {
        for (int x = 0; x < aSize; ++x) {
            const glm::vec3 centre = Direction(aFace, x, y, aSize);
            glm::vec3 sum(0.0f);
            float weights = 0.0f;
            for (int face = 0; face < 6; ++face) {
                const glm::vec3 axis = Cubemap::FaceDirection(static_cast<CubemapFace>(face), 0, 0, 1);
                const float apart = std::acos(std::clamp(glm::dot(centre, axis), -1.0f, 1.0f));
                if (std::cos(std::max(apart - kCornerAngle, 0.0f)) <= least)
                    continue;
                const std::size_t begin = static_cast<std::size_t>(face) * perFace;
                for (std::size_t i = begin; i < begin + perFace; ++i) {
                    const float cosine = glm::dot(centre, aSource.directions[i]);
                    if (cosine <= least)
                        continue;
                    const float weight = (aPower == 1.0f ? cosine : std::pow(cosine, aPower)) * aSource.solidAngles[i];
                    sum += aSource.light[i] * weight;
                    weights += weight;
                }
            }
            result[static_cast<std::size_t>(y * aSize + x)] = weights > 0.0f ? sum / weights : glm::vec3(0.0f);
        }
    }
    return result;
}

std::shared_ptr<Cubemap> Filter(const Cubemap& aSource)
{
    int size = 1;
    while (size * 2 <= std::min(aSource.GetWidth(), kMaxSize))
        size *= 2;
    Faces linear;
    for (std::size_t face = 0; face < 6; ++face) {
        const auto& pixels = aSource.GetPixels32(static_cast<CubemapFace>(face));
        linear[face].resize(pixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Color c = pixels[i].ToColor();
            linear[face][i] = glm::pow(glm::vec3(c.r, c.g, c.b), glm::vec3(2.2f));
        }
    }
    // Sources of sizes that are no power of two are sampled to the nearest.
    Faces base;
    const int from = aSource.GetWidth();
    for (std::size_t face = 0; face < 6; ++face) {
        base[face].resize(static_cast<std::size_t>(size * size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int sx = (2 * x + 1) * from / (2 * size);
                const int sy = (2 * y + 1) * from / (2 * size);
                base[face][static_cast<std::size_t>(y * size + x)] =
                    linear[face][static_cast<std::size_t>(sy * from + sx)];
            }
        }
    }
    const int gatherSize = std::min(size, kGatherSize);
    const GatherSource gather = MakeGatherSource(Shrink(base, size, gatherSize), gatherSize);

    auto result = Cubemap::Create(size);
    if (!result)
        return nullptr;
    for (std::size_t face = 0; face < 6; ++face)
        result->SetPixels32(static_cast<CubemapFace>(face), Encode(base[face]));
    int levels = 1;
    for (int s = size; s > 1; s /= 2)
        ++levels;
    std::vector<std::array<std::vector<Color32>, 6>> mips;
    for (int level = 1, levelSize = size / 2; level < levels; ++level, levelSize = std::max(levelSize / 2, 1)) {
        const float roughness = static_cast<float>(level) / static_cast<float>(levels - 1);
        const float alpha = std::max(roughness * roughness, 1e-3f);
        // The Phong power of a lobe as wide as GGX's at this roughness.
        const float power = level == levels - 1 ? 1.0f : std::max(2.0f / (alpha * alpha) - 2.0f, 1.0f);
        std::array<std::vector<Color32>, 6> faces;
        // A level finer than the gathered source holds no more detail than
        // the source: it is gathered at the source's size and enlarged.
        const int gatherAt = std::min(levelSize, gatherSize);
        for (int face = 0; face < 6; ++face) {
            std::vector<glm::vec3> light = Gather(gather, face, gatherAt, power);
            if (gatherAt < levelSize)
                light = Enlarge(light, gatherAt, levelSize);
            faces[static_cast<std::size_t>(face)] = Encode(light);
        }
        mips.push_back(std::move(faces));
    }
    if (!mips.empty())
        result->SetMipLevels(std::move(mips));
    result->SetFilterMode(FilterMode::Trilinear);
    result->SetName(aSource.GetName() + " (prefiltered)");
    return result;
}

} // namespace

std::shared_ptr<Cubemap> CubemapFilter::Prefiltered(const std::shared_ptr<Cubemap>& aSource)
{
    if (!aSource)
        return nullptr;
    struct Entry {
        std::weak_ptr<Cubemap> source;
        std::weak_ptr<Cubemap> result;
    };
    static std::map<const Cubemap*, Entry> cache;
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.source.expired() || it->second.result.expired())
            it = cache.erase(it);
        else
            ++it;
    }
    if (auto it = cache.find(aSource.get()); it != cache.end())
        return it->second.result.lock();
    auto result = Filter(*aSource);
    if (result)
        cache[aSource.get()] = {aSource, result};
    return result;
}

} // namespace Render
