/*
 * Describes an empty property table, so a listener has no settings of its own.
 */
#include "platform/audio/AudioListener.h"

#include "platform/engine/PropertyTable.h"

namespace Audio {

void AudioListener::DescribeProperties(Engine::PropertyTable<AudioListener>)
{}

} // namespace Audio
