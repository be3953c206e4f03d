/*
 * Binds the review tool's commands and notification tables on the facade, and lets other code read
 * the run's settings from a plain CoreBehaviour pointer.
 */
#include "src/reviewtool/BikeloftReviewToolBehaviour.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/commands/StartUpCommand.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/notes/SettingsNotes.h"
#include "src/reviewtool/notes/ViewNotes.h"

BikeloftReviewToolBehaviour::BikeloftReviewToolBehaviour() = default;

const ReviewToolSettings& BikeloftReviewToolBehaviour::GetSettingsOf(const CoreBehaviour* aBehaviour)
{
    // Static because a reference to it is returned, so it must outlive the call.
    static const ReviewToolSettings defaults;
    // A null aBehaviour casts to null, so it ends at the defaults too.
    const auto* tool = dynamic_cast<const BikeloftReviewToolBehaviour*>(aBehaviour);
    return tool ? tool->Settings : defaults;
}

void BikeloftReviewToolBehaviour::InitializeApplication()
{
    if (ApplicationFacade* facade = GetFacade()) {
        ReviewTool::Bindings::Bind<ReviewTool::StartUpCommand>(
            *facade, "BikeloftReviewToolBehaviour", CoreNotes::CORE_APPLICATION_PREPARED, "ReviewTool.StartUpCommand");
        BikeloftReviewToolNotes::Register(*facade);
        ReviewTool::SettingsNotes::Register(*facade);
        ReviewTool::ViewNotes::Register(*facade);
    }
    // Comes after the bindings, so a CORE_APPLICATION_PREPARED sent from here on finds
    // StartUpCommand bound.
    CoreBehaviour::InitializeApplication();
}
