#pragma once

#include "platform/mvc/Command.h"

#include <memory>
#include <string>

class DownloadBikesParams;

namespace Bikeloft {

// "ModelNotes.RequestShowDownloadModelsView" (a model code): works out what
// downloading that bike takes and what the rest of its segment would take,
// and asks for the download-bikes popup ("ViewNotes.ShowDownloadBikesPopup").
// Nothing for a code the catalogue does not hold.
class RequestShowDownloadModelsCommand : public Mvc::Command<std::string> {
public:
    // The offer for the model, or null when a proxy or the model is missing.
    std::shared_ptr<DownloadBikesParams> MakeParams(const std::string& aCode) const;

protected:
    void Execute(const std::string& aCode) override;
};

} // namespace Bikeloft
