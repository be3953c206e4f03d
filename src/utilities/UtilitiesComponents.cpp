#include "src/utilities/UtilitiesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/CameraMotionBehavior.h"
#include "src/utilities/DynamicEventSystemThreshold.h"
#include "src/utilities/EngineMessageReceiver.h"
#include "src/utilities/InputBlocker.h"
#include "src/utilities/InputController.h"
#include "src/utilities/ViewNavigation.h"
#include "src/utilities/VirtualKeyboardLauncher.h"

#include <nlohmann/json.hpp>

namespace {

template <class T>
void ReadValue(const nlohmann::json& aJson, const char* aKey, T& aValue)
{
    if (aJson.contains(aKey) && !aJson[aKey].is_null()) {
        if constexpr (std::is_same_v<T, bool>) {
            if (aJson[aKey].is_boolean()) {
                aValue = aJson[aKey].get<bool>();
            }
        } else if (aJson[aKey].is_number()) {
            aValue = aJson[aKey].get<T>();
        }
    }
}

template <int N>
void ReadVector(const nlohmann::json& aJson, const char* aKey, glm::vec<N, float>& aValue)
{
    if (!aJson.contains(aKey) || !aJson[aKey].is_array() || aJson[aKey].size() != N) {
        return;
    }
    for (int i = 0; i < N; ++i) {
        if (!aJson[aKey][static_cast<std::size_t>(i)].is_number()) {
            return;
        }
    }
    for (int i = 0; i < N; ++i) {
        aValue[i] = aJson[aKey][static_cast<std::size_t>(i)].get<float>();
    }
}

void ReadCamera(CameraMotionBehavior& aCamera, const nlohmann::json& aJson)
{
    CoreViewBehavior::ReadProperties(aCamera, aJson);
    ReadValue(aJson, "isListMode", aCamera.isListMode);
    ReadValue(aJson, "is2DCardMode", aCamera.is2DCardMode);
    ReadValue(aJson, "cameraPositionOffsetListMode", aCamera.cameraPositionOffsetListMode);
    ReadValue(aJson, "cameraPositionOffset2DCardMode", aCamera.cameraPositionOffset2DCardMode);
    ReadVector(aJson, "rotXLimits", aCamera.rotXLimits);
    ReadVector(aJson, "rotYLimits", aCamera.rotYLimits);
    ReadVector(aJson, "zoomLimits", aCamera.zoomLimits);
    ReadVector(aJson, "zoomRange", aCamera.zoomRange);
    ReadValue(aJson, "distance", aCamera.distance);
    ReadValue(aJson, "x", aCamera.x);
    ReadValue(aJson, "y", aCamera.y);
    ReadValue(aJson, "z", aCamera.z);
    ReadVector(aJson, "cameraPosition", aCamera.cameraPosition);
    ReadValue(aJson, "liveUpdate", aCamera.liveUpdate);
    ReadValue(aJson, "resetLimits", aCamera.resetLimits);
    ReadValue(aJson, "screenshotMode", aCamera.screenshotMode);
    ReadValue(aJson, "screenshotAngleStep", aCamera.screenshotAngleStep);
    ReadVector(aJson, "screenshotStartPosition", aCamera.screenshotStartPosition);
    ReadValue(aJson, "directCameraMode", aCamera.directCameraMode);
    ReadValue(aJson, "RotationSpeed", aCamera.RotationSpeed);
    ReadValue(aJson, "ZoomSpeed", aCamera.ZoomSpeed);
}

} // namespace

void UtilitiesComponents::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<DynamicEventSystemThreshold>("DynamicEventSystemThreshold");
    ComponentRegistry::Register<EngineMessageReceiver>("EngineMessageReceiver");
    ComponentRegistry::RegisterTyped<CameraMotionBehavior>("CameraMotionBehavior", ReadCamera);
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
