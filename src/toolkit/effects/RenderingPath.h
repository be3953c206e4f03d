#pragma once

// Rendering path named by the probe authoring data.
enum class RenderingPath {
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredLighting = 2,
    DeferredShading = 3
};
