#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;
class SegmentVO;
class SoundPlayParams;

// The notifications the audio mediator hears beyond the core ones.
class AudioNotes {
public:
    static constexpr Mvc::Note<std::shared_ptr<SoundPlayParams>> CROSSFADE_SOUND{"Bikeloft.CrossfadeSound"};
    static constexpr Mvc::Note<bool> AUDIO_OPTION_CHANGED{"Bikeloft.AudioOptionChanged"};
    static constexpr Mvc::Note<> STOP_ALL_SOUNDS{"Bikeloft.StopAllSounds"};
    // Without a body from the city scene; a segment scene sends its name.
    static constexpr Mvc::Note<std::optional<std::string>> ENVIRONMENT_LOADED{"environmentLoaded"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> SEGMENT_MUSIC_ASSETS_RESULT{
        "ViewNotes.SegmentMusicAssetsResult"};
    // The app's current segment changed (none: back to the world map).
    static constexpr Mvc::Note<std::shared_ptr<SegmentVO>> SEGMENT_CHANGED{"Bikeloft.SegmentChanged"};
    static constexpr Mvc::Note<> REQUEST_APPLICATION_STATE_CHANGE{"Bikeloft.RequestApplicationStateChange"};
};
