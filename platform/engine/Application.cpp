/*
 * Keeps the facts about the application in one process-wide state object, which the static methods
 * read and write. Paths and language are computed from the environment on each call until a setter
 * stores an override. The three events live beside the state, not in it. The host changes pause
 * and focus through the detail functions, which store the new value and then raise the matching
 * event.
 */
#include "platform/engine/Application.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/engine/detail/TimeControl.h"

namespace Engine {

namespace {

// An empty optional means that no override was set, which differs from an override that is an
// empty string. The initial values here are also what ApplicationReset goes back to.
struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::optional<std::string> persistentDataPath;
    std::optional<std::string> temporaryCachePath;
    std::optional<std::string> systemLanguage;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

// Built on first use, so static initialisers in other source files can call it whatever their
// order.
ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// Not part of ApplicationState, so ApplicationReset has to clear each event by name; a new event
// needs its own line there.
Event<>& LowMemoryEvent()
{
    static Event<> event;
    return event;
}

Event<bool>& PauseEvent()
{
    static Event<bool> event;
    return event;
}

Event<bool>& FocusEvent()
{
    static Event<bool> event;
    return event;
}

// An unset variable and an empty one both give an empty string, so callers treat them alike.
std::string Environment(const char* aName)
{
    const char* value = std::getenv(aName);
    return value ? std::string(value) : std::string();
}

// $XDG_<kind> or ~/<fallback>, then "bikeloft".
std::string XdgFolder(const char* aVariable, const char* aFallback)
{
    // With the variable unset and HOME=/home/me, ".local/share" gives
    // "/home/me/.local/share/bikeloft"; without HOME the path starts at "." instead. The folder
    // isn't created here.
    std::string base = Environment(aVariable);
    if (base.empty()) {
        std::string home = Environment("HOME");
        base = (home.empty() ? std::string(".") : home) + "/" + aFallback;
    }
    return base + "/bikeloft";
}

std::string LanguageFromLocale(const std::string& aLocale)
{
    // Several codes may share a name: nb, nn and no are all "Norwegian", hr and sr both
    // "SerboCroatian".
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
        {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},       {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},       {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},
        {"ko", "Korean"},     {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},
        {"nl", "Dutch"},      {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},
        {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    // Cuts at the first separator: "de_DE.UTF-8" gives "de". Without one, find_first_of returns
    // npos and the whole string is the code. "C.UTF-8" gives "C", which isn't in the table and so
    // ends as "English".
    std::string code = aLocale.substr(0, aLocale.find_first_of("_.@"));
    // Chinese needs the region as well as the code, so it is settled before the table: "zh_TW" and
    // "zh_HK" are traditional, "zh_CN" or a bare "zh" simplified.
    if (code == "zh") {
        bool traditional = aLocale.find("TW") != std::string::npos || aLocale.find("HK") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    auto it = names.find(code);
    return it == names.end() ? std::string("English") : it->second;
}

} // namespace

RuntimePlatform Application::GetPlatform()
{
    return State().platform;
}

void Application::SetPlatform(RuntimePlatform aPlatform)
{
    State().platform = aPlatform;
}

std::string Application::GetPlatformName()
{
    switch (State().platform) {
    case RuntimePlatform::WindowsPlayer:
        return "Windows";
    case RuntimePlatform::OSXPlayer:
        return "OSX";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "iOS";
    case RuntimePlatform::LinuxPlayer:
        // Leaves the switch for the final return, which also covers a value outside the
        // enumeration.
        break;
    }
    return "Linux";
}

bool Application::IsMobilePlatform()
{
    RuntimePlatform platform = State().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

std::string Application::GetPersistentDataPath()
{
    const ApplicationState& state = State();
    return state.persistentDataPath ? *state.persistentDataPath : XdgFolder("XDG_DATA_HOME", ".local/share");
}

void Application::SetPersistentDataPath(const std::string& aPath)
{
    State().persistentDataPath = aPath;
}

std::string Application::GetTemporaryCachePath()
{
    const ApplicationState& state = State();
    return state.temporaryCachePath ? *state.temporaryCachePath : XdgFolder("XDG_CACHE_HOME", ".cache");
}

void Application::SetTemporaryCachePath(const std::string& aPath)
{
    State().temporaryCachePath = aPath;
}

int Application::GetTargetFrameRate()
{
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int aFramesPerSecond)
{
    State().targetFrameRate = aFramesPerSecond;
}

int Application::GetVSyncCount()
{
    return State().vSyncCount;
}

void Application::SetVSyncCount(int aCount)
{
    // Negative counts become 0; the frame rate above is stored unchanged because -1 has a meaning
    // there.
    State().vSyncCount = aCount < 0 ? 0 : aCount;
}

// Decided by whether NDEBUG was defined when this source file was compiled, not at run time.
bool Application::IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Application::GetSystemLanguage()
{
    const ApplicationState& state = State();
    // An override is returned as it was set, without a look at the language table.
    if (state.systemLanguage) {
        return *state.systemLanguage;
    }
    std::string locale = Environment("LANG");
    return locale.empty() ? std::string("English") : LanguageFromLocale(locale);
}

void Application::SetSystemLanguage(const std::string& aLanguage)
{
    State().systemLanguage = aLanguage;
}

int Application::GetSystemMemorySize()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it can't determine, so a result of 0 means the size is unknown.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before the multiplication, as the byte count can exceed a 32-bit long. 4194304 pages
    // of 4096 bytes give 16384 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
}

bool Application::IsFocused()
{
    return State().focused;
}

bool Application::IsPaused()
{
    return State().paused;
}

// Only sets a flag, which the loop has to poll through IsQuitRequested. In this code nothing but
// ApplicationReset clears it.
void Application::Quit()
{
    State().quitRequested = true;
}

bool Application::IsQuitRequested()
{
    return State().quitRequested;
}

Event<>& Application::LowMemory()
{
    return LowMemoryEvent();
}

void Application::RaiseLowMemory()
{
    LowMemoryEvent().Invoke();
}

Event<bool>& Application::PauseChanged()
{
    return PauseEvent();
}

Event<bool>& Application::FocusChanged()
{
    return FocusEvent();
}

namespace detail {

// Drops the overrides, flags and listeners without raising an event, so whoever still needs an
// event must subscribe again.
void ApplicationReset()
{
    State() = ApplicationState{};
    LowMemoryEvent().RemoveAllListeners();
    PauseEvent().RemoveAllListeners();
    FocusEvent().RemoveAllListeners();
}

void ApplicationSetPaused(bool aPaused)
{
    // Stored before the event, so a listener that calls IsPaused sees the new value. The event is
    // raised even when the value hasn't changed.
    State().paused = aPaused;
    PauseEvent().Invoke(aPaused);
}

void ApplicationSetFocused(bool aFocused)
{
    // Same order as for pausing: listeners find IsFocused already up to date.
    State().focused = aFocused;
    FocusEvent().Invoke(aFocused);
}

} // namespace detail

} // namespace Engine
