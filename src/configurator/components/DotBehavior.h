#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <functional>

// One dot of the edit wheel: its first button reports the dot's index.
class DotBehavior : public Engine::ComponentT<DotBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DotBehavior> aTable);

    int itemIndex = 0;
    FreshOnCopy<std::function<void(int)>> OnClicked;

    void Awake() override;
};
