/*
 * Holds the strings that make up an AppStateVO, one state paired with one sub-state.
 * ApplicationStateProxy compares the pairs by their text and starts from the two DEFAULT values,
 * which AppStateVO::ToString prints as "default/default".
 */
#pragma once

namespace ReviewTool {

// The review tool's state names.
struct ApplicationState {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* READY = "ready";
    static constexpr const char* LOAD_SETTINGS = "loadSettings";
    static constexpr const char* LOAD_LOCALIZATION = "loadLocalization";
    static constexpr const char* CHECK_LOGIN = "checkLogin";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* LOAD_DATA = "loadData";
    static constexpr const char* LOAD_MANIFEST = "loadManifest";
    static constexpr const char* DOWNLOAD_SCENES = "downloadScenes";
    static constexpr const char* RUNNING = "running";
    static constexpr const char* LOGOUT = "logout";
    static constexpr const char* QUIT = "quit";
};

// Sub-state names; in state running the sub-state names the view that opens.
struct ApplicationSubState {
    // BlockerViewMediator and CameraAngleSelectorMediator compare view names with literals such as
    // "default", "start", "quit" and "review", so a new text here does not reach them.
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* START = "start";
    static constexpr const char* SESSIONS = "sessions";
    static constexpr const char* REVIEW = "review";
    static constexpr const char* QUIT = "quit";
};

} // namespace ReviewTool
