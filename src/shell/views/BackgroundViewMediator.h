#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>

class BlockingBackgroundBehavior;

namespace Bikeloft {

class AppStateVO;

// The full-screen background behind the UI: shown in every state that has
// no 3D scene of its own, once the product data is complete. Its home
// picture is hidden when the city is ready and never shown again.
class BackgroundViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "BackgroundViewMediator";
    static constexpr const char* VIEW_NAME = "BackgroundView";

    BackgroundViewMediator();

    // States that draw their own scene behind the UI.
    static bool HasOwnScene(const std::string& aState);

    void HandleApplicationReady() override;
    void HandleProductDataLoaded() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;

    BlockingBackgroundBehavior* GetView() const { return _View.Get(); }
    bool IsFirstInit() const { return FirstInit; }

private:
    void FindView();

    Engine::Ref<BlockingBackgroundBehavior> _View;
    bool FirstInit = false;
    std::shared_ptr<AppStateVO> CurrentState;
};

} // namespace Bikeloft
