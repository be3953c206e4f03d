#pragma once

#include "src/core/notes/NotificationParams.h"

#include "platform/engine/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Render {
class MeshRenderer;
}

// One ghosting request: a global effect on the whole showroom (no renderers)
// or a local one on the listed renderers. "Bikeloft.GhostingEffectChanged"
// carries a list of them.
class GhostingParams {
public:
    // Also the index into a segment's settings array.
    enum class EFFECT_TYPE : int { GLOBAL_GHOST = 0, PART_SELECT = 1 };
    using RendererList = std::vector<Engine::Ref<Render::MeshRenderer>>;

    GhostingParams(float aStartAmount, float aTargetAmount, float aEffectSpeed, bool aEnvironmentOnly,
                   std::optional<RendererList> aMeshRenderers, bool aClearLocal, EFFECT_TYPE aEffectType)
        : startAmount(aStartAmount), targetAmount(aTargetAmount), effectSpeed(aEffectSpeed), effectType(aEffectType),
          environmentOnly(aEnvironmentOnly), clearLocal(aClearLocal), meshRenderers(std::move(aMeshRenderers))
    {}

    // For a global effect exactly -1 continues from the amount last applied.
    float startAmount;
    float targetAmount;
    // Fraction of the remaining distance covered per frame.
    float effectSpeed;
    EFFECT_TYPE effectType;
    bool environmentOnly;
    bool clearLocal;
    std::optional<RendererList> meshRenderers;
    std::optional<NotificationParams> onCompleteNotification;

    bool IsGlobal() const { return !meshRenderers.has_value(); }
};
