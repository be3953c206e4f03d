#pragma once

#include "src/toolkit/views/CoreViewMediator.h"

#include <memory>
#include <string>

class MessageBoxParams;
class SegmentVO;

namespace Mvc {
class Notification;
}

namespace Bikeloft {

class AppStateVO;

// Base of every consumer view mediator: the consumer app's common
// notifications, each turned into a hook that a view overrides only when it
// cares. Subclasses call this RegisterHandlers first and then add their own.
class BaseViewMediator : public CoreViewMediator {
public:
    explicit BaseViewMediator(const std::string& aMediatorName);
    BaseViewMediator(const std::string& aMediatorName, const std::string& aComponentName,
                     const std::string& aPrefabPath = VIEWS_FOLDER);

    void HandleNotification(const Mvc::Notification& aNotification) override;

    virtual void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) {}
    // Only while the view is instantiated and shown, so the one back button
    // reaches exactly the open views.
    virtual void HandleGoBack(std::shared_ptr<AppStateVO> aState) {}
    virtual void HandleCustomButton(const std::string& aButtonId) {}
    virtual void HandleInStoreTimeOutTriggered(bool aAttractMode) {}
    virtual void HandleKeyboardReturnPressed() {}
    virtual void HandleLocaleUpdated() {}
    virtual void HandleThemesUpdated() {}
    virtual void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) {}
    virtual void HandleLoginStatusChanged(int aStatus, const std::string& aType) {}
    virtual void PlayGenericButtonSound(bool aBigButton);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

    // The boxes that stop a new configuration, with their texts, buttons and
    // ids; the caller adds the callback and shows them. "garage_full": every
    // slot is taken (OK); "second_bike_not_logged_in": a second bike needs an
    // account (sign in or register / OK).
    std::shared_ptr<MessageBoxParams> GarageFullBox() const;
    std::shared_ptr<MessageBoxParams> SecondBikeSignInBox() const;

private:
    // The notification being dispatched: the login hook passes on its type.
    const Mvc::Notification* _inFlight = nullptr;
};

} // namespace Bikeloft
