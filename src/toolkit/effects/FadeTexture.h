#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

#include <memory>

namespace Audio {
class AudioSource;
}

namespace Render {
class Material;
}

// A sign that fades in and out by tinting its material asset (so every
// object using it fades together), with a sound at the start of each fade-in.
class FadeTexture : public Engine::ComponentT<FadeTexture> {
public:
    static void DescribeProperties(Engine::PropertyTable<FadeTexture> aTable);
    Render::Color black{0.0f, 0.0f, 0.0f, 0.0f};
    Render::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Progress per second.
    float fadeSpeed = 1.0f;
    std::shared_ptr<Render::Material> mat01;
    float timeOffset = 1.0f;
    float timeHold = 1.0f;
    float timeBetween = 5.0f;
    // Played once per fade-in; none fades silently. The world-map audio
    // attaches its one-shot effect sounds here.
    Engine::Ref<Audio::AudioSource> audioSource;

    void Start() override;

private:
    Engine::Routine ColorFade01();
    void SetTint(const Render::Color& aFrom, const Render::Color& aTo, float aProgress);

    float _progress = 0.0f;
};
