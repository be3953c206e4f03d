/*
 * Runs an endless fade cycle as a coroutine begun in Start: wait, play the sound, blend the tint
 * from black to white, hold, blend back, wait again. ColorFade01 advances _progress frame by frame
 * and SetTint turns it into a colour on the material.
 */
#include "src/toolkit/effects/FadeTexture.h"
#include "platform/engine/PropertyTable.h"

#include "platform/audio/AudioSource.h"

#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/render/Material.h"

#include <algorithm>

void FadeTexture::Start()
{
    StartCoroutine(ColorFade01());
}

void FadeTexture::SetTint(const Render::Color& aFrom, const Render::Color& aTo, float aProgress)
{
    if (mat01) {
        // The last step of a fade can overshoot, say 0.99 + 0.02 = 1.01; the clamp ends it at aTo.
        mat01->SetColor("_TintColor", aFrom + (aTo - aFrom) * std::clamp(aProgress, 0.0f, 1.0f));
    }
}

Engine::Routine FadeTexture::ColorFade01()
{
    while (true) {
        _progress = 0.0f;
        // Part of every round, so with the defaults the pause between two fades is timeBetween +
        // timeOffset = 5 + 1 = 6 seconds.
        co_await Engine::WaitForSeconds{timeOffset};
        if (Audio::AudioSource* source = audioSource.Get()) {
            source->Play();
        }
        // Ends only if fadeSpeed is above 0; at 0.5 a fade takes about 2 seconds.
        while (_progress < 1.0f) {
            _progress += fadeSpeed * Engine::Time::GetDeltaTime();
            SetTint(black, white, _progress);
            co_await Engine::WaitForNextFrame{};
        }
        co_await Engine::WaitForSeconds{timeHold};
        _progress = 0.0f;
        while (_progress < 1.0f) {
            _progress += fadeSpeed * Engine::Time::GetDeltaTime();
            SetTint(white, black, _progress);
            co_await Engine::WaitForNextFrame{};
        }
        co_await Engine::WaitForSeconds{timeBetween};
    }
}

void FadeTexture::DescribeProperties(Engine::PropertyTable<FadeTexture> aTable)
{
    aTable.Field("black", &FadeTexture::black)
        .Field("white", &FadeTexture::white)
        .Field("fadeSpeed", &FadeTexture::fadeSpeed)
        .Asset("mat01", &FadeTexture::mat01)
        .Field("timeOffset", &FadeTexture::timeOffset)
        .Field("timeHold", &FadeTexture::timeHold)
        .Field("timeBetween", &FadeTexture::timeBetween);
}
