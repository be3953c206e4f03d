#pragma once

#include "src/core/notes/NotificationParams.h"
#include "src/toolkit/views/CoreViewMediator.h"
#include "src/shared/MessageBoxParams.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

class MessageBoxBehavior;

// The one modal message box of an application. Boxes never stack: a request
// that arrives while one is open waits and opens 0.2 s after that one has
// closed. Each answer plays its sounds, closes the box and sends the answer's
// notification.
class MessageBoxMediator : public CoreViewMediator, public std::enable_shared_from_this<MessageBoxMediator> {
public:
    static constexpr const char* NAME = "MessageBoxMediator";
    static constexpr const char* VIEW_NAME = "MessageBoxView";
    static constexpr float NEXT_BOX_DELAY = 0.2f;

    MessageBoxMediator();
    ~MessageBoxMediator() override;

    void HandleShowMessage(const std::shared_ptr<MessageBoxParams>& aParams);
    void InstantiateComponent() override;
    void HandleCloseView() override;
    void OnRemove() override;

    MessageBoxBehavior* GetBox() const { return _box.Get(); }
    std::size_t GetQueueLength() const { return _queue.size(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnMessageResult(const std::string& aId, std::uint32_t aCode);
    void ApplyThemes();
    void PlaySound(const char* aSound);
    static Engine::Routine ShowNextBox(std::weak_ptr<MessageBoxMediator> aMediator);

    Engine::Ref<MessageBoxBehavior> _box;
    std::shared_ptr<MessageBoxParams> _params;
    MessageBoxParams::ResultCallback _callback;
    std::optional<std::map<std::uint32_t, NotificationParams>> _resultNotifications;
    std::deque<std::shared_ptr<MessageBoxParams>> _queue;
};
