#pragma once

#include <string>
#include <vector>

namespace Render {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// Named quality levels; the current one sets the screen's anti-aliasing,
// how many point and spot lights light a surface and the shadows.
class QualitySettings {
public:
    struct Level {
        std::string name;
        int antiAliasing = 0; // 0 (off), 2, 4 or 8 samples
        int pixelLightCount = 4;
        // Disable: no shadow map and no contact shadow; HardOnly: soft
        // lights' shadows unfiltered.
        ShadowQuality shadows = ShadowQuality::All;
        int shadowResolution = 2048; // side of the shadow map in pixels
    };

    static std::vector<std::string> GetNames();
    static const std::vector<Level>& GetLevels();
    // Replaces the levels (at least one); the current level is clamped.
    static void SetLevels(std::vector<Level> aLevels);

    static int GetQualityLevel();
    // Out-of-range levels are refused (logged). The expensive changes (the
    // screen's multisampling) follow at once either way here.
    static void SetQualityLevel(int aLevel, bool aApplyExpensiveChanges = true);
    static void IncreaseLevel();
    static void DecreaseLevel();

    static int GetAntiAliasing();
    static void SetAntiAliasing(int aSamples);
    static int GetPixelLightCount();
    static void SetPixelLightCount(int aCount);
    static ShadowQuality GetShadows();
    static void SetShadows(ShadowQuality aShadows);
    static int GetShadowResolution();
    // Clamped to 256..4096.
    static void SetShadowResolution(int aPixels);

    static void Reset();
};

} // namespace Render
