/*
 * Redeems a transfer code in two web requests with a message box between them. Execute makes a
 * Redemption and sends the code; the reply's id is kept, and OK in the success box starts the
 * second request, whose reply is saved as a configuration and opened. Reply handlers store their
 * result in the Redemption first and then call Queue, which hands the next step to the application
 * proxy's coroutines. Each pending handler, queued step and box callback holds a shared pointer to
 * the record, so it lives as long as one of them does. Failures end in the same error box.
 */
#include "src/handover/RequestBikeTransferCommand.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/formatting/UnicodeText.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notifier.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <limits>

namespace Bikeloft {

namespace {

// A reply that is no object, has no "message" or has one that is not a string gives "", so callers
// can log the result without further checks.
std::string MessageOf(const nlohmann::json& aReply)
{
    if (!aReply.is_object()) {
        return "";
    }
    const auto message = aReply.find("message");
    return message != aReply.end() && message->is_string() ? message->get<std::string>() : "";
}

// Reads into 64 bits first and checks the 32-bit range last, so a value too large is refused and
// not cut off: "2147483648" parses but gives none. Text must be digits from end to end, with at
// most a leading minus: "42" gives 42, while "42a", " 42" and "" give none. A JSON number with a
// fraction part, such as 42.0, is refused too.
std::optional<std::int32_t> WholeNumber(const nlohmann::json& aValue)
{
    std::int64_t value = 0;
    if (aValue.is_number_integer()) {
        // An unsigned value above INT64_MAX would turn negative in the signed read; capped here,
        // it fails the range check below.
        value = aValue.is_number_unsigned() && aValue.get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                    ? INT64_MAX
                    : aValue.get<std::int64_t>();
    } else if (aValue.is_string()) {
        const std::string& text = aValue.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc() || at != end) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

void Track(const char* aAction, const std::string& aLabel)
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_TRANSFERCODE, aAction, aLabel);
}

// One redemption from the code to the stored configuration. The request
// threads only read replies into it and queue the next step on the main
// thread, where every notification, box and file write happens.
class Redemption : public Mvc::Notifier, public std::enable_shared_from_this<Redemption> {
public:
    // The key must be set before any Retrieve or SendNotification, as the record is created
    // outside the facade and has no key of its own.
    Redemption(const std::string& aKey, std::shared_ptr<Mvc::Proxy> aQueue) : _queue(std::move(aQueue))
    {
        InitializeNotifier(aKey);
    }

    // Sends the first request. Without a web proxy it returns before the loader starts, so no
    // loader is left waiting for a reply. Both handlers capture self, which keeps the record alive
    // after Execute has returned.
    void Redeem(const std::string& aCode)
    {
        auto* web = Retrieve<WebApiProxy>();
        if (!web) {
            return;
        }
        StartLoader(RequestBikeTransferCommand::REDEEM_LOADING_TAG, LoadingProgressVO::ENTER_TRANSFER_CODE);
        std::shared_ptr<Redemption> self = shared_from_this();
        web->EnterTransferCode(
            aCode, "",
            [self](const std::string& aReply) {
                std::string message;
                const std::optional<std::int32_t> id = RequestBikeTransferCommand::ReadRedemption(aReply, message);
                if (!id) {
                    AppLogger::Log("Enter transfer code failed: {0}, no bike of: {1}", message, aReply);
                    self->Queue(&Redemption::ShowErrorMessage);
                    return;
                }
                // Stored before the step is queued, because ShowSuccessMessage reads it.
                self->_bikeId = std::to_string(*id);
                self->Queue(&Redemption::ShowSuccessMessage);
            },
            [self](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
                AppLogger::Log("Error in request to enter transfer code: {0}", aError);
                self->Queue(&Redemption::ShowErrorMessage);
            });
    }

private:
    using Step = void (Redemption::*)();

    // Wraps a member function in a coroutine that holds the record until the step has run. If the
    // stored proxy is not an ApplicationProxy, the step is dropped.
    void Queue(Step aStep)
    {
        auto* application = dynamic_cast<ApplicationProxy*>(_queue.get());
        if (!application) {
            return;
        }
        std::shared_ptr<Redemption> self = shared_from_this();
        application->StartCoroutine(Engine::RoutineFactory([self, aStep]() -> Engine::Routine {
            ((*self).*aStep)();
            // The step has already run at this point; the co_await is what makes the lambda a
            // coroutine.
            co_await Engine::WaitForNextFrame{};
        }));
    }

    void StartLoader(const char* aTag, const char* aType)
    {
        SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(aTag));
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO, std::make_shared<LoadingProgressVO>(true, aType, 0, false));
    }

    // Shared by the steps that follow either request, so the finish note carries no tag, unlike
    // the start note.
    void StopLoader()
    {
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>());
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::ENTER_TRANSFER_CODE, 0, false));
    }

    // "NA" stands in both when the localization proxy is absent and as the default passed to
    // GetText.
    std::string Text(const char* aKey) const
    {
        const auto* texts = Retrieve<LocalizationProxy>();
        return texts ? texts->GetText(aKey, "NA") : "NA";
    }

    void ShowSuccessMessage()
    {
        StopLoader();
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = Text(RequestBikeTransferCommand::SUCCESS_KEY);
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
        box->ResizeByTextSize = true;
        // The id is carried as decimal text, the form that WholeNumber accepts when the callback
        // turns its aId back into a number.
        box->ID = _bikeId;
        // The box holds the redemption until the dealer answers it.
        std::shared_ptr<Redemption> keep = shared_from_this();
        box->Callback = [keep](const std::string& aId, std::uint32_t aResult) {
            keep->OnSuccessMessageBoxCallback(aId, aResult);
        };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    }

    void OnSuccessMessageBoxCallback(const std::string& aId, std::uint32_t aResult)
    {
        // The code is redeemed either way; only OK fetches and stores it here.
        if (aResult != MessageBoxBehavior::RESULT_OK) {
            return;
        }
        // Wrapping aId makes it a JSON string, so the text branch of WholeNumber applies: "42"
        // becomes 42. Text that is no whole number fetches nothing.
        if (const std::optional<std::int32_t> id = WholeNumber(nlohmann::json(aId))) {
            GetTransferedConfiguration(*id);
        }
    }

    // Sends the second request. A transport error and a reply refused by ReadConfiguration both go
    // through the failed handler, so each is logged and leads to ShowErrorMessage.
    void GetTransferedConfiguration(std::int32_t aId)
    {
        auto* web = Retrieve<WebApiProxy>();
        if (!web) {
            return;
        }
        StartLoader(RequestBikeTransferCommand::FETCH_LOADING_TAG, LoadingProgressVO::GET_CONFIGURATIONS_LIST);
        std::shared_ptr<Redemption> self = shared_from_this();
        auto failed = [self](const std::string& aError) {
            AppLogger::Log("Error in retrieving transfered bike configuration: {0}", aError);
            self->Queue(&Redemption::ShowErrorMessage);
        };
        web->GetBikeConfiguration(
            aId,
            [self, failed](const std::string& aReply) {
                std::string message;
                if (!RequestBikeTransferCommand::ReadConfiguration(aReply, message)) {
                    failed(message);
                    return;
                }
                // The raw reply is kept, not the parsed JSON, since the profile proxy does its own
                // conversion from text in the save step.
                self->_configData = aReply;
                self->Queue(&Redemption::SaveTransferedBikeConfiguration);
            },
            [failed](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) { failed(aError); });
    }

    // Stops the loader before anything else, so every return below leaves it stopped.
    void SaveTransferedBikeConfiguration()
    {
        StopLoader();
        auto* profile = Retrieve<UserProfileProxy>();
        if (!profile || _configData.empty()) {
            return;
        }
        const std::shared_ptr<ModelConfigVO> config = profile->JSONToModelConfigVO(0, _configData);
        // The segment stays NONE when the configuration or its model data is missing. A slot is
        // then not asked for, and -1 marks that none was found.
        const Segments segment = config && config->ModelData ? config->ModelData->SegmentID : Segments::NONE;
        const int slot = segment == Segments::NONE ? -1 : profile->GetNextAvailableConfigurationSlot(segment, true);
        // A model the catalogue lacks, or a segment without a free slot: nothing
        // is written or opened, and the dealer is told.
        if (!config || segment == Segments::NONE || slot < 0) {
            AppLogger::LogWarning("The transferred configuration {0} cannot be stored: {1}", _bikeId,
                                  !config || segment == Segments::NONE ? "its model is unknown"
                                                                       : "its segment has no free slot");
            // ShowErrorBox and not ShowErrorMessage, as the loader has been stopped above.
            ShowErrorBox();
            return;
        }
        auto* assets = Retrieve<SegmentAssetsProxy>();
        // Decides only which state opens at the end: the overview if the bike is available, else
        // the loft. The configuration is saved in both cases.
        const bool available = assets && assets->IsBikeAvailable(segment, config->ModelId);
        // Set before saving, so that the saved object carries the same slot number that is passed
        // beside it.
        config->index = slot;
        profile->SaveConfiguration(config, slot, segment, true);
        Track(TrackerUtil::ACTION_LOAD, config->GetModelSKU());
        // The segment goes out before the slot, because the slot number was found within that
        // segment.
        SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment);
        SendNotification(BikeloftNotes::BIKE_GARAGE_SELECT, slot);
        SendNotification(
            BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
            std::make_shared<AppStateVO>(available ? ApplicationState::BIKE_OVERVIEW : ApplicationState::BIKE_LOFT,
                                         ApplicationSubState::DEFAULT));
    }

    // The queued step for a failure of either request, while the loader is still running.
    void ShowErrorMessage()
    {
        AppLogger::LogWarning("ShowErrorMessage");
        StopLoader();
        ShowErrorBox();
    }

    // The box gets neither an ID nor a callback, so the answer to it starts no further step here.
    void ShowErrorBox()
    {
        auto box = std::make_shared<MessageBoxParams>();
        box->Body = Text(RequestBikeTransferCommand::ERROR_KEY);
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
        box->ResizeByTextSize = true;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        Track(TrackerUtil::ACTION_LOAD_ERROR, "1");
    }

    std::shared_ptr<Mvc::Proxy> _queue;
    // Decimal text of the redeemed id, empty until the first reply has been read.
    std::string _bikeId;
    std::string _configData;
};

} // namespace

// The message is filled in before the id is checked, so the caller has it for the log when none is
// returned. For example, {"id": "17"} gives 17 and a message of "".
std::optional<std::int32_t> RequestBikeTransferCommand::ReadRedemption(const std::string& aReply, std::string& aMessage)
{
    const nlohmann::json reply = Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "transfer code reply");
    aMessage = MessageOf(reply);
    if (!reply.is_object()) {
        return std::nullopt;
    }
    const auto id = reply.find("id");
    return id == reply.end() ? std::nullopt : WholeNumber(*id);
}

// Only the presence of "id" counts here; its value is not examined, unlike in ReadRedemption.
bool RequestBikeTransferCommand::ReadConfiguration(const std::string& aReply, std::string& aMessage)
{
    const nlohmann::json reply =
        Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "transferred configuration");
    aMessage = MessageOf(reply);
    return reply.is_object() && reply.contains("id");
}

// Works on code points, one in and one out, so the number of characters stays the same. Text that
// is not valid UTF-8 comes back unchanged.
std::string RequestBikeTransferCommand::ToUpperInvariant(const std::string& aText)
{
    const std::optional<std::u32string> text = Text::Utf8::Decode(aText);
    if (!text) {
        return aText;
    }
    std::u32string upper;
    upper.reserve(text->size());
    for (const char32_t c : *text) {
        upper.push_back(UnicodeText::ToUpper(c));
    }
    return Text::Utf8::Encode(upper);
}

void RequestBikeTransferCommand::Execute(const std::string& aCode)
{
    if (aCode.empty()) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // Must be owned by a shared_ptr before Redeem runs, since Redeem calls shared_from_this, which
    // throws std::bad_weak_ptr on an object without one. This local pointer ends with Execute; the
    // handlers hold the record from then on.
    auto redemption = std::make_shared<Redemption>(GetMultitonKey(), facade->RetrieveProxy(ApplicationProxy::NAME));
    redemption->Redeem(ToUpperInvariant(aCode));
}

} // namespace Bikeloft
