#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>

class OneModelViewBehavior;

namespace Bikeloft {

class SettingsProxy;

// Dealer one-unit mode: the picker of one stored model ("OneModelView"),
// opened only after the dealer's credentials matched (OpenOneUnitMode); a
// pick moves to that bike's selection and, at the next asset result, turns
// `OneModelMode` on ("Bikeloft.SetOneModelMode" true). CloseOneUnitMode
// credentials turn it off and return to the world map.
class OneModelViewMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "OneModelViewMediator";
    static constexpr const char* VIEW_NAME = "OneModelView";
    static constexpr int DEFAULT_SIBLING_INDEX = 3;

    OneModelViewMediator();
    ~OneModelViewMediator() override;

    void OnRemove() override;
    void InstantiateComponent() override;
    void ShowView(bool aShow) override;
    // The picker is kept once created: hiding only deactivates it.
    bool OnAnimationCompleted(bool aShowing) override;

    void OnClickHandler(const std::string& aId);
    void HandleCredentialsMatched(std::int32_t aAction);
    void OnModelSelected(Segments aSegment, const std::string& aCode);
    void HandleAssetRequestResult();
    void PopulateComponent();

    OneModelViewBehavior* GetPicker() const { return _Behavior.Get(); }
    bool IsModelSelected() const { return _ModelSelected; }
    // The dumps' "oneUnit": the mode, the picker and its rows.
    nlohmann::json Describe() const;

protected:
    // Only its four notes: none of the bases' interests.
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnOneModelModeClick();
    void SetMode(bool aOn);
    void Unwire();

    Engine::Ref<OneModelViewBehavior> _Behavior;
    SettingsProxy* _SettingsProxy = nullptr;
    bool _ModelSelected = false;
};

} // namespace Bikeloft
