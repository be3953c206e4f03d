#pragma once

#include "src/core/notes/ApplicationNotes.h"

// The notifications the audio mediator hears beyond the core ones. They are
// declared with the core's notes (ApplicationNotes), where the consumer app's
// tables name them too; this table names them for the audio side.
class AudioNotes {
public:
    static constexpr const auto& CROSSFADE_SOUND = ApplicationNotes::CROSSFADE_SOUND;
    static constexpr const auto& AUDIO_OPTION_CHANGED = ApplicationNotes::AUDIO_OPTION_CHANGED;
    static constexpr const auto& STOP_ALL_SOUNDS = ApplicationNotes::STOP_ALL_SOUNDS;
    static constexpr const auto& ENVIRONMENT_LOADED = ApplicationNotes::ENVIRONMENT_LOADED;
    static constexpr const auto& SEGMENT_MUSIC_ASSETS_RESULT = ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT;
    static constexpr const auto& SEGMENT_CHANGED = ApplicationNotes::SEGMENT_CHANGED;
    static constexpr const auto& REQUEST_APPLICATION_STATE_CHANGE = ApplicationNotes::REQUEST_APPLICATION_STATE_CHANGE;
};
