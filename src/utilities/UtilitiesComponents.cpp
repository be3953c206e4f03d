#include "src/utilities/UtilitiesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/DynamicEventSystemThreshold.h"
#include "src/utilities/EngineMessageReceiver.h"
#include "src/utilities/InputBlocker.h"
#include "src/utilities/InputController.h"
#include "src/utilities/ViewNavigation.h"
#include "src/utilities/VirtualKeyboardLauncher.h"

#include <nlohmann/json.hpp>

void UtilitiesComponents::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<DynamicEventSystemThreshold>("DynamicEventSystemThreshold");
    ComponentRegistry::Register<EngineMessageReceiver>("EngineMessageReceiver");
    ComponentRegistry::RegisterTyped<ViewNavigation>("ViewNavigation", [](ViewNavigation& aNavigation, const nlohmann::json& aJson) {
        if (aJson.contains("KeyCodes") && aJson["KeyCodes"].is_array()) {
            aNavigation.KeyCodes.clear();
            for (const auto& key : aJson["KeyCodes"]) {
                if (key.is_number_integer()) {
                    aNavigation.KeyCodes.push_back(static_cast<Input::KeyCode>(key.get<int>()));
                }
            }
        }
    });
    ComponentRegistry::RegisterTyped<VirtualKeyboardLauncher>(
        "VirtualKeyboardLauncher", [](VirtualKeyboardLauncher& aLauncher, const nlohmann::json& aJson) {
            if (aJson.contains("KeyboardProgram") && aJson["KeyboardProgram"].is_string()) {
                aLauncher.KeyboardProgram = aJson["KeyboardProgram"].get<std::string>();
            }
            if (aJson.contains("KeyboardArguments") && aJson["KeyboardArguments"].is_array()) {
                aLauncher.KeyboardArguments.clear();
                for (const auto& argument : aJson["KeyboardArguments"]) {
                    if (argument.is_string()) {
                        aLauncher.KeyboardArguments.push_back(argument.get<std::string>());
                    }
                }
            }
        });
}
