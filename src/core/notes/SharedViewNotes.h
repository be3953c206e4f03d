#pragma once

// The download-progress popup shared by the applications.
class SharedViewNotes {
public:
    static constexpr const char* NAME = "SharedViewNotes.";

    static constexpr const char* SHOW_DOWNLOAD_PROGRESS_POPUP = "SharedViewNotes.ShowDownloadProgressPopup";
    static constexpr const char* UPDATE_DOWNLOAD_PROGRESS_POPUP = "SharedViewNotes.UpdateDownloadProgressPopup";
    // No body: the user cancelled a download.
    static constexpr const char* DOWNLOAD_CANCELED = "SharedViewNotes.CancelDownloadProgressPopup";
    static constexpr const char* CLOSE_DOWNLOAD_PROGRESS_POPUP = "SharedViewNotes.CloseDownloadProgressPopup";
};
