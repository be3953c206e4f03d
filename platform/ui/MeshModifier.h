#pragma once

#include "platform/ui/VertexHelper.h"

namespace UI {

// A component that changes the mesh of the graphic on the same object after
// it is filled (shadows).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& aHelper) = 0;
};

} // namespace UI
