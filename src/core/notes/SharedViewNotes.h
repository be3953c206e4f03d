/*
 * Declares the notes that open, update and close one popup, plus the one that reports a cancel;
 * there is no Register here, so the header itself binds no command.
 */
#pragma once

#include "platform/mvc/Note.h"

#include <memory>

class DownloadProgressShowParams;
class DownloadProgressUpdateParams;

// The download-progress popup shared by the applications.
class SharedViewNotes {
public:
    static constexpr const char* NAME = "SharedViewNotes.";

    static constexpr Mvc::Note<std::shared_ptr<DownloadProgressShowParams>> SHOW_DOWNLOAD_PROGRESS_POPUP{
        "SharedViewNotes.ShowDownloadProgressPopup"};
    static constexpr Mvc::Note<std::shared_ptr<DownloadProgressUpdateParams>> UPDATE_DOWNLOAD_PROGRESS_POPUP{
        "SharedViewNotes.UpdateDownloadProgressPopup"};
    // No body: the user cancelled a download.
    static constexpr Mvc::Note<> DOWNLOAD_CANCELED{"SharedViewNotes.CancelDownloadProgressPopup"};
    // Distinct from DOWNLOAD_CANCELED, which reports the user's choice; this one asks for the
    // popup to be closed.
    static constexpr Mvc::Note<> CLOSE_DOWNLOAD_PROGRESS_POPUP{"SharedViewNotes.CloseDownloadProgressPopup"};
};
