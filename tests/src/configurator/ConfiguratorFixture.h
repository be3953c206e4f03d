/*
 * Sets up a facade on which a test can send configurator requests, answer the resulting message
 * boxes and read back what happened. SetUp registers commands and proxies and attaches two
 * observers: a recorder for notifications and a listener that queues boxes. A test first builds
 * its catalogue, where a part must exist before Requires, Conflict or Bundle names it, and then
 * calls Configure, which sets the starting point and clears the records. After that it sends
 * requests, calls Answer for the queued boxes, and compares ConfiguredIds, Trace and the analytics
 * events.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/AnalyticsAccess.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/PartChangeParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "tests/support/NotificationRecorder.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Proxy.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ConfiguratorTest {

// Stands in for the analytics proxy: every event as "name k=v k=v".
class AnalyticsRecorder : public Mvc::Proxy, public AnalyticsAccess {
public:
    AnalyticsRecorder() : Mvc::Proxy(AnalyticsAccess::PROXY_NAME) {}
    // Reporting ready at once means that a caller which checks first has no reason to hold an
    // event back.
    bool IsReady() const override { return true; }
    void LogEvent(const std::string& aName, const Pairs& aParameters) override
    {
        // Pairs are appended in the order given and a repeated key is kept. The name Bike with
        // configure=TST, add=BAG and add=HLD gives "Bike configure=TST add=BAG add=HLD".
        std::string line = aName;
        for (const auto& [key, value] : aParameters) {
            line += " " + key + "=" + value;
        }
        Events.push_back(line);
    }
    std::vector<std::string> Events;
};

// Texts that show which box was built and with which values.
inline const char* const kTestTexts = R"json([
  {"name": "APP_CONFIRM_ADD_REQUIRED_PARTS", "value": "required for {0}: {1}"},
  {"name": "APP_CONFIRM_ADD_REQUIRED_PART_SELECTION", "value": "choose for {0}"},
  {"name": "APP_CONFIRM_REMOVE_REQUIRED_PARTS", "value": "also {0} (for {1})"},
  {"name": "APP_CONFIRM_REMOVE_CONFLICTING_PARTS", "value": "conflicts {0} with {1}"},
  {"name": "APP_CONFIRM_ADD_STREET_LEGAL_PARTS", "value": "legal {0}"},
  {"name": "APP_ASK_TO_REMOVE_PART_FROM_PRICE_LIST", "value": "remove {0}?"},
  {"name": "APP_ADD_NON_VISIBLE_PART_MESSAGE", "value": "not visible"},
  {"name": "APP_ADD_PENDING_VISIBLE_PART_MESSAGE", "value": "pending visible"},
  {"name": "APP_MESSAGE_BOX_ADDNOW", "value": "Add now"},
  {"name": "APP_MESSAGE_BOX_NOTHANKS", "value": "No thanks"},
  {"name": "APP_MESSAGE_BOX_OK", "value": "Fine"}
])json";

// A facade with the configurator's commands and proxies, a model loader
// without a bike, test texts and an analytics recorder. Message boxes are
// not shown: they wait in a queue and the test answers them as the box would.
class ConfiguratorFixture : public Engine::Testing::RuntimeTest {
protected:
    ConfiguratorFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // With throwing switched off, a logged error does not end the test at the point of
        // logging. The callback collects its text and TearDown turns it into a failure.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { _errors.push_back(aText); });
        _facade = Mvc::Facade::GetInstance("ConfiguratorTest");
        ConfiguratorCommands::RegisterProxy(*_facade);
        ConfiguratorCommands::Register(*_facade);
        ConfiguratorCommands::RegisterModelLoadCompletion(*_facade);
        _facade->RegisterProxy(std::make_shared<ModelLoaderProxy>());
        _facade->RegisterProxy(std::make_shared<AssetMappingProxy>());
        _facade->RegisterProxy(std::make_shared<ProductDataProxy>());
        auto texts = std::make_shared<LocalizationProxy>();
        _facade->RegisterProxy(texts);
        // The texts are handed over directly as a loaded locale. Each one has its own wording, so
        // a box's body alone tells which rule raised it.
        texts->OnLocaleDataLoaded("locale", FeedTypes{}, kTestTexts);
        auto analytics = std::make_shared<AnalyticsRecorder>();
        // The facade shares ownership of the recorder, so this plain pointer holds only while the
        // proxy stays registered.
        _analytics = analytics.get();
        _facade->RegisterProxy(analytics);
        // This lookup depends on RegisterProxy having run above.
        _proxy = _facade->Retrieve<ConfiguratorProxy>();
        _recorder.emplace(*_facade);
        // The box record is queued as a shared pointer, in send order, so Answer later works on
        // the same result notifications that the sender put in.
        _listener = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
            if (aNote.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()) {
                _boxes.push_back(aNote.GetBody().Record<MessageBoxParams>());
            }
        });
    }

    void TearDown() override
    {
        // The listener captures this fixture and the recorder was built on the facade, so both are
        // detached before the base class tears down.
        _facade->RemoveSendListener(_listener);
        _recorder.reset();
        _proxy = nullptr;
        RuntimeTest::TearDown();
        // Checked last, so that errors logged during the base teardown count as well. The streamed
        // front() is evaluated only when the expectation fails, that is, when the list has an
        // entry.
        EXPECT_TRUE(_errors.empty()) << _errors.front();
    }

    // --- The fixture catalogue --------------------------------------------------
    std::shared_ptr<PartVO> Part(const std::string& aId, const std::string& aType, float aPrice = 10.0f)
    {
        // ID and name are the same text, so box bodies can be compared by ID whichever of the two
        // they print.
        auto part = std::make_shared<PartVO>();
        part->ID = aId;
        part->Name = aId;
        part->PartType = aType;
        part->Price = aPrice;
        // A second part with the same ID would replace this map entry, while the model's list
        // would hold both.
        _parts[aId] = part;
        if (_model) {
            _model->Parts.push_back(part);
        }
        return part;
    }
    // An unknown ID throws from at(), so a mistyped ID fails the test instead of yielding a null
    // part.
    std::shared_ptr<PartVO> P(const std::string& aId) const { return _parts.at(aId); }
    void Requires(const std::string& aId, const std::vector<std::string>& aRequired)
    {
        for (const std::string& id : aRequired) {
            // This links the catalogue's own part object, not its ID. Requirements added to that
            // part later are therefore reachable from here too, which is how chains are built.
            P(aId)->Required.push_back(P(id));
        }
    }
    void Conflict(const std::string& aLeft, const std::string& aRight)
    {
        // The conflict is entered on both sides, so it can be found from either part whichever is
        // configured first.
        P(aLeft)->Conflicting.push_back(aRight);
        P(aRight)->Conflicting.push_back(aLeft);
    }
    std::shared_ptr<ModelAccessoryBundleVO> Bundle(const std::string& aId, const std::vector<std::string>& aParts,
                                                   float aPrice)
    {
        auto bundle = std::make_shared<ModelAccessoryBundleVO>();
        bundle->ID = aId;
        bundle->Name = aId;
        bundle->Price = aPrice;
        for (const std::string& id : aParts) {
            // IDs and part pointers are filled side by side and stay in the same order. The bundle
            // itself goes into the fixture's map, not into the model.
            bundle->PartIDs.push_back(id);
            bundle->Parts.push_back(P(id));
        }
        _bundles[aId] = bundle;
        return bundle;
    }

    // A current configuration of the fixture model holding copies of these parts, unchanged.
    void Configure(const std::vector<std::string>& aIds)
    {
        auto config = std::make_shared<ModelConfigVO>();
        config->ModelCode = "TST";
        config->ModelData = _model;
        // The configuration and its model are set before AddParts, which works on the proxy's
        // current configuration.
        _proxy->SetCurrentConfig(config);
        _proxy->SetCurrentModelData(_model);
        std::vector<std::shared_ptr<PartVO>> copies;
        for (const std::string& id : aIds) {
            // Copies keep the configuration from sharing part objects with the fixture catalogue.
            copies.push_back(PartVO::CopyOf(P(id)));
        }
        _proxy->AddParts(copies);
        // The flags are set after AddParts, so that filling the configuration does not count as a
        // user's change.
        config->IsChanged = false;
        config->IsSaved = true;
        // Clearing comes last, so traces and events start with the test's first request and not
        // with this preparation.
        _recorder->Clear();
        _analytics->Events.clear();
    }

    // --- Answers as the message box gives them ------------------------------------
    // Answers the oldest open box; a chosen option is written into the Yes body.
    ::testing::AssertionResult Answer(std::uint32_t aCode, const std::optional<std::string>& aOption = std::nullopt)
    {
        if (_boxes.empty()) {
            return ::testing::AssertionFailure() << "no box is open";
        }
        std::shared_ptr<MessageBoxParams> box = _boxes.front();
        // The box leaves the queue before its answer is sent, because the answer can raise another
        // box. After "choose A2" for SEL, the box for A2 and K is queued and the next answer meets
        // that one.
        _boxes.pop_front();
        // Without a result map there is nothing to search. The placeholder iterator is never
        // compared, since the check below stops at the missing map.
        const auto entry = box->ResultNotification ? box->ResultNotification->find(aCode)
                                                   : std::map<std::uint32_t, NotificationParams>::iterator();
        if (!box->ResultNotification || entry == box->ResultNotification->end()) {
            return ::testing::AssertionFailure() << "the box has no answer " << aCode << ": " << box->Body;
        }
        if (aOption) {
            // Only a body that carries PartChangeParams can take the option; with another body the
            // answer goes out without it.
            if (auto change = entry->second.Body.Record<PartChangeParams>()) {
                change->OptionId = aOption;
            }
        }
        _facade->SendNotification(entry->second.Name, entry->second.Body);
        return ::testing::AssertionSuccess();
    }

    // "body [options] (buttons)" of a box, line breaks as commas.
    static std::string Describe(const MessageBoxParams& aBox)
    {
        std::string text = aBox.Body;
        // A blank line between two texts becomes two commas, as in "remove HLD?,,also BAG,TOP (for
        // HLD)".
        for (char& c : text) {
            if (c == '\n') {
                c = ',';
            }
        }
        if (!aBox.SelectableParts.empty()) {
            text += " [";
            for (std::size_t i = 0; i < aBox.SelectableParts.size(); ++i) {
                text += (i ? "," : "") + aBox.SelectableParts[i]->ID;
            }
            text += "]";
        }
        // Every mode other than BUTTONS_OK is printed as yes/no.
        text += aBox.Mode == MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK ? " (ok)" : " (yes/no)";
        return text;
    }

    // The configured IDs in configuration order, comma-separated.
    std::string ConfiguredIds()
    {
        std::string ids;
        for (const auto& part : _proxy->GetCurrentConfig()->Parts) {
            ids += (ids.empty() ? "" : ",") + part->ID;
        }
        return ids;
    }

    // The configurator's announcements in send order.
    std::vector<std::string> Trace() const
    {
        std::vector<std::string> trace;
        for (const auto& note : _recorder->GetNotifications()) {
            const std::string& name = note.GetName();
            // This is null when the body holds no part; an added or removed line then shows "?"
            // instead of an ID.
            auto part = note.GetBody().Record<PartVO>();
            // Notifications that match none of these names, such as requests and message boxes,
            // leave no line in the trace.
            if (name == CoreNotes::PLAY_SOUND.GetName()) {
                trace.push_back("sound");
            } else if (name == BikeloftNotes::CONFIG_CHANGED.GetName()) {
                trace.push_back("changed");
            } else if (name == BikeloftNotes::CONFIG_CHANGED_PART_ADDED.GetName()) {
                trace.push_back("added " + (part ? part->ID : "?"));
            } else if (name == BikeloftNotes::CONFIG_CHANGED_PART_REMOVED.GetName()) {
                trace.push_back("removed " + (part ? part->ID : "?"));
            } else if (name == Bikeloft::ViewNotes::EDITOR_DONE_EDIT_PARTS.GetName()) {
                trace.push_back("done");
            } else if (name == Bikeloft::ViewNotes::EDITOR_GO_BACK.GetName()) {
                trace.push_back("back");
            }
        }
        return trace;
    }

    Mvc::Facade* _facade = nullptr;
    ConfiguratorProxy* _proxy = nullptr;
    AnalyticsRecorder* _analytics = nullptr;
    // The model exists from construction on, so Part can add to it before Configure makes it
    // current.
    std::shared_ptr<ModelVO> _model = std::make_shared<ModelVO>();
    std::map<std::string, std::shared_ptr<PartVO>> _parts;
    std::map<std::string, std::shared_ptr<ModelAccessoryBundleVO>> _bundles;
    std::deque<std::shared_ptr<MessageBoxParams>> _boxes;
    // Optional because the recorder needs the facade, which is known only in SetUp.
    std::optional<NotificationRecorder> _recorder;
    std::vector<std::string> _errors;
    int _listener = 0;
};

} // namespace ConfiguratorTest
