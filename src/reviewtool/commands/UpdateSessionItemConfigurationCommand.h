#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Command.h"

#include <memory>
#include <optional>
#include <string>

class ModelVO;
class ProductDataProxy;
class Session;
class SessionItem;
class SessionItemDataConfigurationVO;
namespace Engine {
class GameObject;
}

namespace ReviewTool {

// Puts the current item's bike on show: its segment scene (loaded on
// "BikeloftReviewToolNotes.LoadSegmentScene", then switched to alone), the model in the item's colour
// with its parts, and, once the model is in, the camera where the artist
// left it (the default target when the item has no usable camera).
class UpdateSessionItemConfigurationCommand : public Mvc::SimpleCommand {
public:
    struct ModelCodeAndYear {
        std::string code;
        int year = 0;
    };
    // "2024-VN700" gives VN700 and 2024; a code whose first four characters
    // are no number keeps its whole text and year 0; shorter codes keep the
    // given year.
    static ModelCodeAndYear ParseModelCode(const std::string& aModelCode, int aModelYear);
    // The model of a configuration as the catalogue has it (none when it lacks it).
    static std::shared_ptr<ModelVO> FindModel(const ProductDataProxy& aCatalogue,
                                              const SessionItemDataConfigurationVO& aConfiguration);
    // Marks on every item of aSession what the catalogue lacks of its configuration.
    static void MarkCatalogueGaps(const ProductDataProxy& aCatalogue, const Session& aSession);

    void Execute(const Mvc::Notification& aNotification) override;

private:
    void LoadItemModel();
    std::shared_ptr<ModelVO> FindItemModel() const;
    // Shows the item's segment scene alone, once it is loaded.
    void SwitchToItemScene();
    void ApplyItemCamera();
};

} // namespace ReviewTool
