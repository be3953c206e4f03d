#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// Facts about the running application and its host. The setters are for the
// host and for tests.
class Application {
public:
    static RuntimePlatform GetPlatform();
    static void SetPlatform(RuntimePlatform aPlatform);
    // "Linux", "Windows", "OSX", "Android", "iOS".
    static std::string GetPlatformName();
    static bool IsMobilePlatform();

    // Default: $XDG_DATA_HOME/bikeloft, else ~/.local/share/bikeloft.
    static std::string GetPersistentDataPath();
    static void SetPersistentDataPath(const std::string& aPath);
    // Default: $XDG_CACHE_HOME/bikeloft, else ~/.cache/bikeloft.
    static std::string GetTemporaryCachePath();
    static void SetTemporaryCachePath(const std::string& aPath);

    // -1: as fast as possible (or vsync). Real-time runs of the player pace to it.
    static int GetTargetFrameRate();
    static void SetTargetFrameRate(int aFramesPerSecond);
    static int GetVSyncCount();
    static void SetVSyncCount(int aCount);

    static bool IsDebugBuild();

    // English name of the language of $LANG ("German" for de_DE.UTF-8);
    // "English" when unset or unknown.
    static std::string GetSystemLanguage();
    static void SetSystemLanguage(const std::string& aLanguage);
    // Megabytes of physical memory.
    static int GetSystemMemorySize();

    static bool IsFocused();
    static bool IsPaused();

    // Asks the real-time player loop to end.
    static void Quit();
    static bool IsQuitRequested();

    // Raised by the host; tests raise it directly.
    static Event<>& LowMemory();
    static void RaiseLowMemory();
    // Player::SetPaused / SetFocused raise these.
    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
};

} // namespace Engine
