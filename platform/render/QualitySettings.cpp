/*
 * Holds the table of quality levels and the index of the current one in a single static state,
 * built from the defaults on first use. The getters and setters for single values work on the
 * current level's entry in that table, so a change stays with that level when another is chosen,
 * until SetLevels or Reset replaces the table. The functions that change the index or the table
 * keep the index within the list; CurrentLevel relies on this, as it does no check of its own.
 */
#include "platform/render/QualitySettings.h"

#include "platform/render/RenderLog.h"

#include <algorithm>

namespace Render {

namespace {

struct Quality {
    std::vector<QualitySettings::Level> levels;
    int current = 0;
};

Quality Defaults()
{
    using S = ShadowQuality;
    // The index 3 at the end selects "High", counting from 0.
    return {{{"Very Low", 0, 0, S::Disable, 512},
             {"Low", 0, 0, S::HardOnly, 1024},
             {"Medium", 0, 1, S::All, 1024},
             {"High", 2, 2, S::All, 2048},
             {"Very High", 4, 3, S::All, 2048},
             {"Ultra", 8, 4, S::All, 4096}},
            3};
}

Quality& State()
{
    static Quality quality = Defaults();
    return quality;
}

QualitySettings::Level& CurrentLevel()
{
    return State().levels[static_cast<std::size_t>(State().current)];
}

} // namespace

std::vector<std::string> QualitySettings::GetNames()
{
    std::vector<std::string> names;
    for (const Level& level : State().levels)
        names.push_back(level.name);
    return names;
}

const std::vector<QualitySettings::Level>& QualitySettings::GetLevels()
{
    return State().levels;
}

void QualitySettings::SetLevels(std::vector<Level> aLevels)
{
    if (aLevels.empty()) {
        LogError("Render: QualitySettings needs at least one level");
        return;
    }
    State().levels = std::move(aLevels);
    // With index 3 and a new list of two levels, the clamp gives 1. The empty list refused above
    // would make the upper bound -1, below the lower one.
    State().current = std::clamp(State().current, 0, static_cast<int>(State().levels.size()) - 1);
}

int QualitySettings::GetQualityLevel()
{
    return State().current;
}

void QualitySettings::SetQualityLevel(int aLevel, bool)
{
    if (aLevel < 0 || aLevel >= static_cast<int>(State().levels.size())) {
        LogError("Render: quality level " + std::to_string(aLevel) + " does not exist");
        return;
    }
    State().current = aLevel;
}

void QualitySettings::IncreaseLevel()
{
    State().current = std::min(State().current + 1, static_cast<int>(State().levels.size()) - 1);
}

void QualitySettings::DecreaseLevel()
{
    State().current = std::max(State().current - 1, 0);
}

int QualitySettings::GetAntiAliasing()
{
    return CurrentLevel().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int aSamples)
{
    if (aSamples != 0 && aSamples != 1 && aSamples != 2 && aSamples != 4 && aSamples != 8) {
        LogError("Render: anti-aliasing must be 0, 2, 4 or 8 samples");
        return;
    }
    // One sample means no multisampling, so 1 is stored as 0 and the getter reports a single value
    // for off.
    CurrentLevel().antiAliasing = aSamples <= 1 ? 0 : aSamples;
}

int QualitySettings::GetPixelLightCount()
{
    return CurrentLevel().pixelLightCount;
}

void QualitySettings::SetPixelLightCount(int aCount)
{
    CurrentLevel().pixelLightCount = std::max(0, aCount);
}

ShadowQuality QualitySettings::GetShadows()
{
    return CurrentLevel().shadows;
}

void QualitySettings::SetShadows(ShadowQuality aShadows)
{
    CurrentLevel().shadows = aShadows;
}

int QualitySettings::GetShadowResolution()
{
    return CurrentLevel().shadowResolution;
}

void QualitySettings::SetShadowResolution(int aPixels)
{
    CurrentLevel().shadowResolution = std::clamp(aPixels, 256, 4096);
}

void QualitySettings::Reset()
{
    State() = Defaults();
}

} // namespace Render
