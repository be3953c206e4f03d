#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class ModelConfigVO;
namespace UI {
class Image;
class InputField;
class Text;
} // namespace UI

// The view of a stored configuration's overview: the logo on its plate, the
// editable name, the price, who configured it and the row of action buttons
// (find dealer, contact your dealer, share, edit, compare, transfer code,
// delete). What depends on the account comes from the mediator as flags.
class BikeOverviewBehavior : public Engine::ComponentT<BikeOverviewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikeOverviewBehavior> aTable);

    // The buttons in the order of the row.
    enum Button {
        FIND_DEALER,
        CONTACT_YOUR_DEALER,
        SHARE,
        EDIT,
        COMPARE,
        GENERATE_TRANSFER_CODE,
        DELETE,
        BUTTON_COUNT
    };
    static constexpr std::array<const char*, BUTTON_COUNT> BUTTON_PATHS = {
        "FindDealerButton", "ContactYourDealerButton",    "ShareButton", "EditButton",
        "CompareButton",    "GenerateTransferCodeButton", "DeleteButton"};
    // The UI data table's element of each button, same order.
    static constexpr std::array<const char*, BUTTON_COUNT> BUTTON_ELEMENTS = {
        "findDealerButton", "contactYourDealer",          "shareButton", "editButton",
        "compareButton",    "generateTransferCodeButton", "deleteButton"};

    // The horizontal anchor of each of aCount buttons in one row, 0.1 apart:
    // an even count centred on 0.5, an odd one on 0.45.
    static std::vector<float> RowAnchors(int aCount);

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void(const std::string&)>> OnBikeNameEdited;

    // aDealerSignedIn hides the compare button.
    void SetUIData(const std::map<std::string, WidgetData>& aData, bool aDealerSignedIn);
    // The dealer buttons follow the account: a user (or guest) gets find
    // dealer for an own configuration and contact your dealer for a
    // dealer's; a signed-in dealer neither. Then the row is laid out.
    void UpdateUI(bool aIsDealerConfig, const std::string& aDealerName, bool aUserAccount);
    // aName: the slot's name as shown (the stored one in upper case or the default).
    void InitializeBikeOverview(const std::shared_ptr<ModelConfigVO>& aConfig, const std::string& aName);
    void OnBikeNameEditFinished(const std::string& aText);
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    BigIconButtonBehavior* GetButton(Button aButton) const { return _buttons[aButton].Get(); }
    UI::InputField* GetNameField() const { return _bikeNameEdit.Get(); }
    UI::Text* GetPriceLabel() const { return _priceLabel.Get(); }
    UI::Text* GetConfiguredByLabel() const { return _configuredByLabel.Get(); }

protected:
    void OnAwake() override;

private:
    Engine::GameObject* FindObject(const std::string& aPath) const;
    void LayoutButtons();

    std::array<Engine::Ref<BigIconButtonBehavior>, BUTTON_COUNT> _buttons;
    // Each button's width as built, read at the first layout (0: not yet).
    std::array<float, BUTTON_COUNT> _builtWidths{};
    Engine::Ref<UI::Image> _bikeLogo;
    Engine::Ref<UI::Image> _bikeLogoBackground;
    Engine::Ref<UI::Image> _favouriteIcon;
    Engine::Ref<UI::InputField> _bikeNameEdit;
    Engine::Ref<UI::Text> _bikeNameLabel;
    Engine::Ref<UI::Text> _priceLabel;
    Engine::Ref<UI::Text> _configuredByLabel;
    Engine::Ref<UI::Text> _dealerNameLabel;
    Render::Color _textColor{1.0f};
    Render::Color _bckgcolor{1.0f};
    Segments _segmentId = Segments::NONE;
};
