#pragma once

#include <memory>
#include <string>

class ModelConfigVO;

// Body of "Bikeloft.CompareRequestSelectBike": the two bikes of a comparison
// (none until chosen), the side to choose and the state to go back to.
class CompareParams {
public:
    enum class CompareSides { Left = 1, Right = 2, Both = 3 };

    std::shared_ptr<ModelConfigVO> LeftBike;
    std::shared_ptr<ModelConfigVO> RightBike;
    CompareSides Side = CompareSides::Both;
    std::string GoBackToState;
};
