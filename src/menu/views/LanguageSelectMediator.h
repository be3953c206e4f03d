#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/views/BaseViewMediator.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class LanguageSelectBehavior;

namespace Bikeloft {

// The language popup of the floating "language" button: the current
// country's languages with the current one selected; a different pick asks
// for that locale ("LocalizationNotes.RequestLocaleUpdate") and closes the
// menu. The list is filled once, when the view is created; the popup does
// not follow locale changes.
class LanguageSelectMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "LanguageSelectMediator";
    static constexpr const char* VIEW_NAME = "LanguageSelectView";
    static constexpr int DEFAULT_SIBLING_INDEX = 3;

    LanguageSelectMediator();
    ~LanguageSelectMediator() override;

    void OnRemove() override;
    void InstantiateComponent() override;
    void ShowView(bool aShow) override;
    // Kept once created: hiding only deactivates it.
    bool OnAnimationCompleted(bool aShowing) override;

    void OnClickHandler(const std::string& aId);
    void OnLanguageChanged(int aIndex);

    LanguageSelectBehavior* GetPopup() const { return _Behavior.Get(); }
    // The dumps' "languagePopup": shown or not, its rows and the selected one.
    nlohmann::json Describe() const;

protected:
    // Only "ViewNotes.CustomButton".
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnLanguageClick();
    void FillPopup();
    void Unwire();

    Engine::Ref<LanguageSelectBehavior> _Behavior;
};

} // namespace Bikeloft
