/*
 * Multiplies linear gains up the parent chain, so -20 dB under -20 dB gives 0.01, and stops early
 * at silence.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/Decibels.h"

namespace Audio {

float AudioMixerGroup::GetGain() const
{
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group && gain > 0.0f; group = group->_parent) {
        gain *= Decibels::ToGain(group->_level);
    }
    return gain;
}

} // namespace Audio
