#pragma once

#include <memory>
#include <string>

class ModelConfigVO;

// Which side of a comparison the bike picker fills.
enum class CompareSides : int { Left = 1, Right = 2, Both = 3 };

// One comparison request: it travels from the opener through the picker to
// the comparison view and back, changed in place on the way.
class CompareParams {
public:
    std::shared_ptr<ModelConfigVO> LeftBike;
    std::shared_ptr<ModelConfigVO> RightBike;
    CompareSides Side = CompareSides::Both;
    // The application state that leaving the comparison returns to.
    std::string GoBackToState;
};
