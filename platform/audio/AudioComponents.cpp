/*
 * Makes the audio component types known to the engine's registry by name and has the mixer
 * register its asset type, in one call.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace Audio {

void AudioComponents::Register()
{
    Engine::ComponentRegistry::Register<AudioSource>("AudioSource");
    Engine::ComponentRegistry::Register<AudioListener>("AudioListener");
    AudioMixer::RegisterAssetType();
}

} // namespace Audio
