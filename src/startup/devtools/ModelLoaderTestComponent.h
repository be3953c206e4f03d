#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/startup/devtools/RequestTestComponent.h"

#include <string>
#include <vector>

// Developer tool: asks for models by code, one request per code in order.
class ModelLoaderTestComponent : public Engine::ComponentT<ModelLoaderTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<ModelLoaderTestComponent> aTable);
    std::vector<std::string> ModelCodes;
    bool startRequest = false;

    void Start() override;
    void Update() override;
};
