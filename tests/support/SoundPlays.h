#pragma once

#include "tests/support/NotificationRecorder.h"

#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"

#include <string>

namespace Testing {

// How often the recorded notes asked for the sound aName to be played.
inline int SoundPlays(const NotificationRecorder& aRecorder, const std::string& aName)
{
    int count = 0;
    for (const auto& note : aRecorder.GetNotifications()) {
        const auto params =
            note.GetName() == CoreNotes::PLAY_SOUND.GetName() ? note.GetBody().Record<SoundPlayParams>() : nullptr;
        count += params && params->sndName == aName ? 1 : 0;
    }
    return count;
}

} // namespace Testing
