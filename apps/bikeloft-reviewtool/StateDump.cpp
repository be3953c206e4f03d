/*
 * Records the application states announced through the facade and turns them, with the current
 * bindings, locale, user and camera, into a JSON text or file. The constructor hooks a listener
 * into the facade and the destructor takes it out again, so states sent before construction are
 * not in the list. Everything except that list is read at the moment of the dump. The facade is
 * held weakly, so a dump made after it has gone still works but has no country or user to show.
 */
#include "apps/bikeloft-reviewtool/StateDump.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/UserVO.h"
#include "src/reviewtool/scene/ReviewToolScene.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include "platform/mvc/Facade.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

// weak_from_this yields a usable pointer only when the facade is already owned by a shared_ptr;
// otherwise the dump would treat it as gone from the start.
StateDump::StateDump(Mvc::Facade& aFacade) : _facade(aFacade.weak_from_this())
{
    // The callback captures this object's address. That is why the class cannot be copied and why
    // the destructor has to remove the listener.
    _listener = aFacade.AddSendListener([this](const Mvc::Notification& aNotification) {
        if (aNotification.GetName() != BikeloftReviewToolNotes::APPLICATION_STATE_UPDATED)
            return;
        // A notification whose body is not a state record adds nothing to the list.
        if (auto state = aNotification.GetBody().Record<ReviewTool::AppStateVO>())
            _states.push_back(state->ToString());
    });
}

StateDump::~StateDump()
{
    // When the facade has already gone its listeners went with it, and there is nothing to remove.
    if (auto facade = _facade.lock())
        facade->RemoveSendListener(_listener);
}

std::string StateDump::ToJson() const
{
    // The ordered variant keeps keys in the order they are inserted, so the order of the
    // statements below is the order in the file.
    nlohmann::ordered_json dump;
    dump["states"] = _states;
    // Read from the proxy, not from the end of the list, so it is there even when no change was
    // recorded.
    dump["current"] = ReviewTool::ApplicationStateProxy::State()->ToString();
    nlohmann::ordered_json tables = nlohmann::ordered_json::object();
    nlohmann::ordered_json proxies = nlohmann::ordered_json::array();
    nlohmann::ordered_json mediators = nlohmann::ordered_json::array();
    for (const ReviewTool::Bindings::Entry& entry : ReviewTool::Bindings::GetEntries()) {
        if (entry.Table == "proxies") {
            proxies.push_back({{"name", entry.Name}, {"class", entry.Target}});
        } else if (entry.Table == "mediators") {
            mediators.push_back({{"name", entry.Name}, {"class", entry.Target}});
        } else {
            nlohmann::ordered_json binding = {{"name", entry.Name}, {"command", entry.Target}};
            // The key is written only for pending entries; a reader takes its absence as not
            // pending.
            if (entry.Pending)
                binding["pending"] = true;
            // The first entry of a table finds a null value, which push_back turns into an array.
            // A table without entries therefore has no key at all.
            tables[entry.Table].push_back(binding);
        }
    }
    dump["bindings"] = tables;
    dump["proxies"] = proxies;
    dump["mediators"] = mediators;
    const auto facade = _facade.lock();
    auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    dump["country"] = localization ? localization->GetCurrentCountryID() : std::string();
    // The number format is static and does not depend on the facade. Null stands for no format
    // set, as opposed to an empty symbol.
    dump["currency"] = LocalizationProxy::NumberFormat
                           ? nlohmann::ordered_json(LocalizationProxy::NumberFormat->CurrencySymbol)
                           : nlohmann::ordered_json(nullptr);
    auto* review = facade ? facade->Retrieve<ReviewManagementProxy>() : nullptr;
    const std::shared_ptr<UserVO> user = review ? review->GetUser() : nullptr;
    if (user)
        dump["user"] = {{"id", user->_id}, {"name", user->fullName}, {"roles", user->role}};
    else
        dump["user"] = nullptr;
    // Where the orbit camera is and is heading: yaw and pitch in degrees.
    Engine::GameObject* cameraObject = Engine::GameObject::Find(ReviewTool::ReviewToolScene::MAIN_CAMERA);
    // Without the camera object or its motion component the "camera" key is left out, unlike
    // "user", which is then null.
    if (auto* camera = cameraObject ? cameraObject->GetComponent<CameraMotionBehavior>() : nullptr) {
        const glm::vec3 position = cameraObject->GetTransform()->GetPosition();
        dump["camera"] = {{"yaw", camera->x},
                          {"pitch", camera->y},
                          {"distance", camera->distance},
                          {"position", {position.x, position.y, position.z}}};
    }
    return dump.dump(2);
}

bool StateDump::Write(const std::filesystem::path& aFile, std::string* aError) const
{
    return Os::WriteFileAtomic(aFile, ToJson() + "\n", aError);
}
