#pragma once

#include "src/shell/views/BaseViewMediator.h"

#include "platform/engine/Ref.h"

namespace Bikeloft {

class MigrationBehavior;

// The notice asking the user to move to another app, with the rule's texts
// (or the built-in ones), a store button when the rule names an address and
// a close button unless it blocks. It hears only its show request.
class MigrationMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "MigrationMediator";
    static constexpr const char* VIEW_NAME = "MigrationView";

    MigrationMediator();

    void InstantiateComponent() override;
    void HandleCloseView() override;
    void HandleLocaleUpdated() override;

    void ShowPopup();
    // The store address is opened only when it is an https address; the notice stays.
    void OnStoreClick();
    void OnCloseClick();

    MigrationBehavior* GetView() const { return _View.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    Engine::Ref<MigrationBehavior> _View;
};

} // namespace Bikeloft
