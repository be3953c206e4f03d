#pragma once

namespace Audio {

// The audio layer's component types ("AudioSource", "AudioListener") and its
// mixer asset type (".mixer"); ComponentTypes::RegisterAll calls it.
class AudioComponents {
public:
    static void Register();
};

} // namespace Audio
