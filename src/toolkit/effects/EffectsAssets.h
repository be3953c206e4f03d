#pragma once

// The settings assets of the effects (ghosting and lighting settings, the
// lighting authoring record) and cube maps as asset types, so that
// Resources::Load and bundle documents can name them. Their documents are
// JSON (src/toolkit/effects/README.md).
class EffectsAssets {
public:
    static void Register();
};
