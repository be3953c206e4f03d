/*
 * Sends one load request per listed model code when startRequest is set, after Start has added the
 * default codes.
 */
#include "src/startup/devtools/ModelLoaderTestComponent.h"
#include "platform/engine/PropertyTable.h"

#include "platform/mvc/Facade.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"

void ModelLoaderTestComponent::Start()
{
    // Models of the demo range, one each of three segments.
    for (const char* code : {"VN900", "SX390", "CR1000"}) {
        // Appends, so codes already in the list stay in front of these.
        ModelCodes.emplace_back(code);
    }
}

void ModelLoaderTestComponent::Update()
{
    if (!startRequest) {
        return;
    }
    // Cleared before the checks, so a trigger with no codes or no facade is dropped.
    startRequest = false;
    if (ModelCodes.empty()) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // The loop runs over a copy, since a handler of the notification could change ModelCodes while
    // it is going on.
    const std::vector<std::string> codes = ModelCodes;
    for (const std::string& code : codes) {
        AppLogger::Log("ModelLoaderTestComponent -> Request Load Model: {0}", code);
        facade->SendNotification(ModelNotes::REQUEST_LOAD_MODEL, code);
    }
}

void ModelLoaderTestComponent::DescribeProperties(Engine::PropertyTable<ModelLoaderTestComponent> aTable)
{
    aTable.Field("ModelCodes", &ModelLoaderTestComponent::ModelCodes)
        .Field("startRequest", &ModelLoaderTestComponent::startRequest);
}
