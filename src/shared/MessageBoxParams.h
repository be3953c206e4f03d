#pragma once

#include "src/core/notes/NotificationParams.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PartVO;

// What one message box shows and whom it answers. Made empty; the sender fills
// the members it needs and sends it with "MessageBoxNotes.ShowMessageBox".
class MessageBoxParams {
public:
    // (box id, result code)
    using ResultCallback = std::function<void(const std::string&, std::uint32_t)>;

    std::string Header;
    std::string Body;
    // Button flags of MessageBoxBehavior::MESSAGE_BOX_PARAMS (CLOSE 1, OK 2,
    // YES_NO 4, YES 8, NO 16), combined by bitwise or.
    std::uint32_t Mode = 0;
    bool ResizeByTextSize = false;
    // The options of a "choose one" box; empty for none.
    std::vector<std::shared_ptr<PartVO>> SelectableParts;
    std::string ID;
    bool HideIcon = false;
    ResultCallback Callback;
    // Button flag -> label (never keyed by YES_NO); none keeps the template's
    // labels unless the texts are loaded, which give OK, Yes and No.
    std::optional<std::map<std::uint32_t, std::string>> ButtonLabels;
    // Result code (CLOSE 0, OK 1, YES 2, NO 3) -> notification sent after the
    // box has announced its close.
    std::optional<std::map<std::uint32_t, NotificationParams>> ResultNotification;

    std::string ToString() const { return Header + ": " + Body; }
};
