#pragma once

// The product's shaders on top of the renderer's: the ghosted look of every
// lit surface (the renderer's "Surface" include, driven by the ghosting
// globals GhostingSettings sets, neutral at rest), "Standard" drawn
// metallic-roughness with the lit shader's properties, "Bikeloft/Ghost" (the
// same, faded out as the ghosting amount rises) and "ProductImageBlit" (the
// picture of a model cut out of a black and a white render). Applications
// and tests that draw the product call Register once before their first
// scene loads; calling it again changes nothing.
class ProductShaders {
public:
    static void Register();
};
