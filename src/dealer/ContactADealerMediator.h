#pragma once

#include "src/shell/views/BaseViewMediator.h"
#include "src/dealer/components/ContactADealerBehavior.h"
#include "src/services/DealerInfoVO.h"

#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct LocationVO;

namespace Mvc {
class Proxy;
}

namespace Bikeloft {

// The contact-a-dealer flow: shows the form in "Configurator" /
// "ContactADealer", fills it with the segment's stored configurations, looks
// for the dealers nearest to the device, stores the chosen dealer as the last
// used one and sends the configuration to it through the dealer-mail service.
// Replies arrive on request threads; they only build their result and hand it
// to the main thread, where the search that is still current publishes it.
class ContactADealerMediator : public BaseViewMediator, public std::enable_shared_from_this<ContactADealerMediator> {
public:
    static constexpr const char* NAME = "ContactADealerMediator";
    static constexpr const char* VIEW_NAME = "ContactADealerView";
    static constexpr const char* LOADING_TAG_SEARCH = "GetDealers";
    static constexpr const char* LOADING_TAG_SEND = "SendDealerMessage";
    static constexpr const char* BACKGROUND_SPRITE = "/Resources/UI/Views/contactADealerBCKG";

    using DEALER_DATA = ContactADealerBehavior::DEALER_DATA;
    using DEALER_RESULT = ContactADealerBehavior::DEALER_RESULT;
    using DealerDataList = ContactADealerBehavior::DealerDataList;

    ContactADealerMediator();
    ~ContactADealerMediator() override;

    // The dealers of a search reply in ascending distance (equal distances
    // keep the reply's order), DealerIndex their place in the reply. A reply
    // that is empty, no JSON object or without "Results" gives none.
    static DealerDataList ReadDealers(const std::string& aReply);

    void InstantiateComponent() override;
    void SetSegmentSpecificUI() override;
    void HandleCloseView() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleGoBack(std::shared_ptr<AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;

    void OnClickHandler(const std::string& aId);
    ContactADealerBehavior::DealerQuery OnAskForDealerData() const;
    void OnResetMapDealerData();

    ContactADealerBehavior* GetView() const { return _View.Get(); }
    DEALER_RESULT GetCurrentDealerResult() const { return _currentDealerResult; }
    const std::shared_ptr<const DealerDataList>& GetDealers() const { return dealers; }
    const std::shared_ptr<AppStateVO>& GetBackState() const { return _backState; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // The button handlers, by id.
    void OnCloseClick();
    void OnSubmitClick();
    void OnFindDealerClick();
    void OnDealerSelectedClick();
    void OnSelectionClick();
    void OnLocationReceived(const std::shared_ptr<LocationVO>& aLocation);
    void OnLocationFailed(DEALER_RESULT aResult);
    void GetNearestDealers();
    void PublishSearch(unsigned aSearch, DEALER_RESULT aResult, std::shared_ptr<const DealerDataList> aDealers);
    void SendDealerMessage(const ContactADealerBehavior::BIKE_CONFIG_DATA& aConfiguration, const DEALER_DATA& aDealer,
                           const std::string& aMessage);
    void OnSendResult(bool aSent);
    void OnMessageBoxResult(std::uint32_t aResult);
    void OnContactDealerErrorPopupResult(std::uint32_t aResult);
    void Close();
    // The application's routine queue, kept by the request callbacks.
    std::shared_ptr<Mvc::Proxy> MainThreadQueue() const;
    // Hands aAction to the main thread: callable from any thread.
    static void OnMainThread(const std::shared_ptr<Mvc::Proxy>& aApplication,
                             std::weak_ptr<ContactADealerMediator> aSelf,
                             std::function<void(ContactADealerMediator&)> aAction);

    Engine::Ref<ContactADealerBehavior> _View;
    // Published on the main thread only; none while a search runs.
    std::shared_ptr<const DealerDataList> dealers;
    double _latitude = 0.0;
    double _longitude = 0.0;
    bool _locationReceived = false;
    bool _locationAvailable = false;
    bool _locationEnabled = false;
    std::string _selectedDealerVicinityId;
    std::optional<DealerInfoVO> _mapSelectedDealer;
    std::shared_ptr<AppStateVO> _backState;
    bool _playSelectionSound = false;
    DEALER_RESULT _currentDealerResult = ContactADealerBehavior::RESULT_PENDING;
    // Which search the published outcome must come from; older replies are dropped.
    unsigned _search = 0;
};

} // namespace Bikeloft
