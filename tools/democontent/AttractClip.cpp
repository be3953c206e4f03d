/*
 * Makes the attract clip picture by picture and then the touch hint. Write opens the video, adds
 * the frames in rising order, finishes it and only then draws and saves the ring. Frame composes
 * one picture from a computed floor and a cut-out rendering of the bike, using nothing but its
 * arguments and the class constants, so a frame can also be made on its own.
 */
#include "tools/democontent/AttractClip.h"

#include "platform/os/Files.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoWriter.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace DemoContent {

namespace {

// Over the clip's 6 seconds this gives exactly one turn: each frame adds 2.5 degrees and the last,
// frame 143, stands at 357.5, so the bike turns on smoothly when the clip repeats. A change here
// or to SECONDS must keep whole turns.
constexpr float kDegreesPerSecond = 60.0f;

std::vector<Render::Color32> Floor(int aFrame)
{
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(AttractClip::WIDTH) * AttractClip::HEIGHT);
    const float t = static_cast<float>(aFrame) / AttractClip::FRAMES_PER_SECOND;
    // A spot that wanders with the turn keeps every picture different.
    const float spot = 0.5f + 0.3f * std::sin(t * 1.1f);
    for (int y = 0; y < AttractClip::HEIGHT; ++y) {
        const float v = static_cast<float>(y) / (AttractClip::HEIGHT - 1);
        for (int x = 0; x < AttractClip::WIDTH; ++x) {
            const float u = static_cast<float>(x) / (AttractClip::WIDTH - 1);
            // The light fades to both sides of the spot. Rows run from the bottom, so its strength
            // grows from 0.35 at the picture's foot to 1 at the top.
            const float light = std::exp(-((u - spot) * (u - spot)) * 6.0f) * (0.35f + 0.65f * v);
            // A light floor below the horizon, a darker wall above it.
            const float base = v < 0.32f ? 0.55f + 0.3f * (0.32f - v) : 0.25f + 0.2f * v;
            const auto level = [&](float aTint) {
                // The clamp is needed before the cast: at the top of the spot, blue reaches (0.45
                // + 0.5) * 1.1 = 1.045, which does not fit a byte.
                return static_cast<std::uint8_t>(std::clamp((base + light * 0.5f) * aTint, 0.0f, 1.0f) * 255.0f);
            };
            pixels[static_cast<std::size_t>(y) * AttractClip::WIDTH + x] =
                Render::Color32(level(0.95f), level(1.0f), level(1.1f), 255);
        }
    }
    return pixels;
}

} // namespace

std::vector<Render::Color32> AttractClip::Frame(const std::vector<StudioItem>& aBike, int aFrame)
{
    std::vector<Render::Color32> pixels = Floor(aFrame);
    const float yaw = static_cast<float>(aFrame) * kDegreesPerSecond / FRAMES_PER_SECOND;
    auto bike = StudioRenderer::RenderCutout(aBike, WIDTH, HEIGHT, yaw, 8.0f, 1.3f);
    // Without a rendering the bare floor is the picture, so Write carries on.
    if (!bike)
        return pixels;
    const std::vector<Render::Color32>& cut = bike->GetPixels32();
    for (std::size_t i = 0; i < pixels.size() && i < cut.size(); ++i) {
        // Integer arithmetic, as the products exceed a byte. With alpha 128, a bike value of 200
        // over a floor of 100 gives (200 * 128 + 100 * 127) / 255 = 150. The floor's own alpha of
        // 255 is left as it is.
        const int a = cut[i].a;
        Render::Color32& p = pixels[i];
        p.r = static_cast<std::uint8_t>((cut[i].r * a + p.r * (255 - a)) / 255);
        p.g = static_cast<std::uint8_t>((cut[i].g * a + p.g * (255 - a)) / 255);
        p.b = static_cast<std::uint8_t>((cut[i].b * a + p.b * (255 - a)) / 255);
    }
    return pixels;
}

bool AttractClip::Write(const std::vector<StudioItem>& aBike, const std::filesystem::path& aResources,
                        std::string& aError)
{
    const std::filesystem::path clip = aResources / CLIP_RESOURCE;
    std::error_code ec;
    std::filesystem::create_directories(clip.parent_path(), ec);
    Video::VideoWriter writer;
    if (!writer.Open(clip, WIDTH, HEIGHT, FRAMES_PER_SECOND)) {
        aError = "attract clip: " + writer.GetError();
        return false;
    }
    for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
        if (!writer.AddFrame(Frame(aBike, frame))) {
            aError = "attract clip: " + writer.GetError();
            return false;
        }
    }
    if (!writer.Finish()) {
        aError = "attract clip: " + writer.GetError();
        return false;
    }

    // The hint: a soft white ring.
    constexpr int kHint = 256;
    auto hint = Render::Texture2D::Create(kHint, kHint);
    std::vector<Render::Color32> ring(static_cast<std::size_t>(kHint) * kHint);
    for (int y = 0; y < kHint; ++y) {
        for (int x = 0; x < kHint; ++x) {
            const float dx = (x + 0.5f) / kHint - 0.5f;
            const float dy = (y + 0.5f) / kHint - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A band around radius 0.38 with soft edges, plus a disc within 0.12 at the middle. On
            // the band's centre line alpha is 255, in the disc 216; the colour stays white, so
            // alpha alone forms the picture.
            const float band = std::exp(-std::pow((r - 0.38f) / 0.045f, 2.0f)) + (r < 0.12f ? 0.85f : 0.0f);
            ring[static_cast<std::size_t>(y) * kHint + x] =
                Render::Color32(255, 255, 255, static_cast<std::uint8_t>(std::clamp(band, 0.0f, 1.0f) * 255.0f));
        }
    }
    if (!hint || !hint->SetPixels32(ring)) {
        aError = "touch hint: cannot be drawn";
        return false;
    }
    const std::vector<std::uint8_t> png = hint->EncodeToPNG();
    const std::filesystem::path hintFile = aResources / HINT_RESOURCE;
    std::filesystem::create_directories(hintFile.parent_path(), ec);
    return Os::WriteFileAtomic(hintFile, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                               &aError);
}

} // namespace DemoContent
