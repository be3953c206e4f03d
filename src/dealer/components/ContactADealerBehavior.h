#pragma once

#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/services/DealerInfoVO.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class DateInput;
class DropDownListBehavior;
struct NumberFormatInfo;
class RadioButtonGroupBehavior;
class SmallIconButtonBehavior;

namespace UI {
class InputField;
class Text;
} // namespace UI

// The contact-a-dealer form: the user's configurations of the segment, the
// nearest dealers (with a last row that leads to the dealer map), three
// requests (call me back, quotation, test ride) each with its input, and
// submit. It knows no services: its mediator fills it and is asked every
// frame for the dealer search's outcome until there is one.
class ContactADealerBehavior : public Engine::ComponentT<ContactADealerBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ContactADealerBehavior> aTable);

    static constexpr int MAX_RECENT_DEALERS = 5;
    static constexpr int ACTION_CALL = 0;
    static constexpr int ACTION_QUOTATION = 1;
    static constexpr int ACTION_TEST_RIDE = 2;

    struct BIKE_CONFIG_DATA {
        BIKE_CONFIG_DATA() = default;
        BIKE_CONFIG_DATA(int aConfigIndex, int aId, std::string aName, std::string aCode, std::string aModelSKU,
                         std::string aScreenshotFilePath, std::string aLogoFilePath, Segments aSegmentId)
            : ConfigIndex(aConfigIndex), Id(aId), Name(std::move(aName)), Code(std::move(aCode)),
              ScreenshotFilePath(std::move(aScreenshotFilePath)), LogoFilePath(std::move(aLogoFilePath)),
              ModelSKU(std::move(aModelSKU)), SegmentId(aSegmentId)
        {}
        int ConfigIndex = -1;
        int Id = 0;
        std::string Name;
        std::string Code;
        std::string ScreenshotFilePath;
        std::string LogoFilePath;
        std::string ModelSKU;
        Segments SegmentId = Segments::NONE;
    };

    using DEALER_DATA = ContactADealerData;

    // The radio index + 1.
    enum class CONTACT_ACTION {
        ACTION_NONE = 0,
        ACTION_CALL_ME = 1,
        ACTION_REQUEST_QUOTATION = 2,
        ACTION_TEST_RIDE = 3
    };
    enum DEALER_RESULT {
        RESULT_PENDING = 0,
        RESULT_OK = 1,
        RESULT_ERROR = 2,
        RESULT_NO_GPS = 3,
        RESULT_NO_LOCATION = 4
    };
    static const char* ResultName(DEALER_RESULT aResult);

    using DealerDataList = std::vector<DEALER_DATA>;
    struct DealerQuery {
        DEALER_RESULT Result = RESULT_PENDING;
        std::shared_ptr<const DealerDataList> Dealers;
        std::optional<DEALER_DATA> LastUsedDealer;
        std::string SelectedDealerVicinityId;
        std::optional<DealerInfoVO> MapDealer;
    };

    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<DropDownListBehavior> ConfigurationList;
    Engine::Ref<UI::Text> ConfigurationListLabel;
    Engine::Ref<DropDownListBehavior> DealerList;
    Engine::Ref<UI::Text> DealerListLabel;
    Engine::Ref<RadioButtonGroupBehavior> ActionRadioGroup;
    Engine::Ref<BigIconButtonBehavior> SubmitButton;
    Engine::Ref<UI::Text> CustomInfoLabel;
    Engine::Ref<UI::InputField> CustomInfoPhoneNo;
    Engine::Ref<UI::InputField> CustomInfoQuotation;
    Engine::Ref<DateInput> CustomInfoDate;

    std::function<void(const std::string&)> OnClick;
    std::function<DealerQuery()> OnAskForDealerData;
    std::function<void()> OnResetMapDealerData;
    std::function<std::string()> OnAskUserEmail;

    ContactADealerBehavior() = default;
    // Copied by its property table (Instantiate).
    ContactADealerBehavior(const ContactADealerBehavior&) = delete;

    bool GetWaitForDealerData() const { return _waitForDealerData; }
    void SetWaitForDealerData(bool aWait) { _waitForDealerData = aWait; }
    Segments GetSegmentId() const { return _segmentId; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    // "0.0 KM" in aFormat: one decimal, rounded.
    static std::string DistanceText(float aDistance, const NumberFormatInfo& aFormat);
    // The number format of the device's language (LANG), which the
    // distances follow whatever the app's own language.
    static const NumberFormatInfo& DeviceNumberFormat();

    // The dealers shown first and the row selected: rows are the first
    // MAX_RECENT_DEALERS of aDealers, a map dealer or the last-used one put
    // in front when it is not among them. Returns the row to select (-1 for
    // none); aDealers becomes the list rows index into.
    struct Preselection {
        DealerDataList Dealers;
        int RowCount = 0;
        int Selected = -1;
        bool MapDealerUsed = false;
    };
    static Preselection Preselect(DealerDataList aDealers, const std::optional<DEALER_DATA>& aLastUsedDealer,
                                  const std::string& aSelectedDealerVicinityId,
                                  const std::optional<DealerInfoVO>& aMapDealer);

    void SetUIData(const nlohmann::json& aTable);
    void PopulateConfigs(const std::vector<BIKE_CONFIG_DATA>& aConfigs, int aSelected);
    void PopulateDealers(const DealerDataList& aDealers, const std::optional<DEALER_DATA>& aLastUsedDealer,
                         const std::string& aSelectedDealerVicinityId, bool aLocationAvailable,
                         const std::optional<DealerInfoVO>& aMapDealer);
    struct FormData {
        std::optional<BIKE_CONFIG_DATA> Configuration;
        std::optional<DEALER_DATA> Dealer;
        CONTACT_ACTION Action = CONTACT_ACTION::ACTION_NONE;
        std::string Message;
    };
    FormData GetData() const;

    const std::vector<BIKE_CONFIG_DATA>& GetConfigData() const { return _configData; }
    const DealerDataList& GetDealerData() const { return _dealerData; }

    // The lists' and the action group's handlers (public for tests).
    void OnConfigurationSelected(int aIndex);
    void OnDealerSelected(int aIndex);
    void OnActionSelectionChanged(int aFrom, int aTo);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateButtons();
    void SetListSize(DropDownListBehavior* aList);
    void SetLastItemToGPSNotEnabled(bool aNoGps);
    void Report(const std::string& aId);

    bool _waitForDealerData = true;
    std::vector<BIKE_CONFIG_DATA> _configData;
    DealerDataList _dealerData;
    std::vector<std::string> _customInfoList;
    std::vector<std::string> _dealerActionMessages;
    Segments _segmentId = Segments::NONE;
};
