#pragma once

#include "src/core/CoreBehaviour.h"
#include "src/reviewtool/ReviewToolSettings.h"

class ApplicationFacade;

// The review tool's application behaviour: binds its start-up macro and its
// three notification tables, then runs the shared core start-up.
class BikeloftReviewToolBehaviour : public CoreBehaviour {
public:
    BikeloftReviewToolBehaviour();

    // The run's settings; set them before the first frame.
    ReviewToolSettings Settings;

    // The settings of aBehaviour when it is the review tool's, else the defaults.
    static const ReviewToolSettings& GetSettingsOf(const CoreBehaviour* aBehaviour);

protected:
    void InitializeApplication() override;
};
