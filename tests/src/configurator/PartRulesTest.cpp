// The part change rules as the user meets them: requests, the boxes they
// raise, the answers, and what the configuration and the announcements show
// afterwards, on one small fixture catalogue.

#include "ConfiguratorFixture.h"

#include "src/catalogue/ModelConfigJson.h"

#include <sstream>

using namespace ConfiguratorTest;

namespace {

using Lines = std::vector<std::string>;

// One row of the table: a starting configuration, the steps to run and the expected outcome. The
// optional members are compared only when set. Leaving trace out therefore checks nothing, while
// an empty Lines{} demands that nothing was announced.
struct Scenario {
    const char* name;
    Lines configured;
    // "add X", "done X", "back X", "remove X", "bundle B", "unbundle B", "nonvisible X",
    // and the answers "yes", "no", "ok", "choose X" to the oldest open box.
    Lines steps;
    // Every box raised during the steps, in order and in the form Describe gives, so a missing or
    // extra box fails the row.
    Lines boxes;
    // Order counts here: "HLD,BAG" and "BAG,HLD" are different results.
    std::string parts;
    std::optional<Lines> trace = std::nullopt;
    std::optional<Lines> events = std::nullopt;
    // An empty string demands that no bundle is chosen; nullopt leaves the bundle unchecked.
    std::optional<std::string> bundle = std::nullopt;
};

// GoogleTest finds this overload by argument lookup and prints the scenario's name instead of the
// raw bytes of the struct.
void PrintTo(const Scenario& aScenario, std::ostream* aOut)
{
    *aOut << aScenario.name;
}

std::string Join(const Lines& aLines)
{
    std::ostringstream out;
    for (const auto& line : aLines) {
        out << "\n  " << line;
    }
    return out.str();
}

} // namespace

class PartRulesTest : public ConfiguratorFixture, public ::testing::WithParamInterface<Scenario> {
protected:
    // The base SetUp comes first because the listener added at the end needs the facade. The
    // catalogue has to be complete before the test body calls Configure, which looks parts up by
    // ID.
    void SetUp() override
    {
        ConfiguratorFixture::SetUp();
        // The same code that Configure writes into the configuration, so model and configuration
        // agree.
        _model->Code = "TST";
        // A chain five requirements deep.
        for (int i = 1; i <= 6; ++i) {
            // Each link has a type of its own, so no part of the chain replaces another.
            Part("CH" + std::to_string(i), "ch" + std::to_string(i));
        }
        for (int i = 1; i < 6; ++i) {
            // CH1 needs CH2, and so on up to CH5, which needs CH6. Adding CH1 is expected to
            // propose CH2 to CH5 only; CH6 is there to show where the search stops.
            Requires("CH" + std::to_string(i), {"CH" + std::to_string(i + 1)});
        }
        // Requirements of the part's own type, also further down.
        Part("OWN", "own");
        Part("OWN2", "own");
        Part("OWN3", "own");
        Part("R1", "r1");
        Part("R2", "r2");
        // OWN2 is a direct requirement of OWN's own type, and OWN3 is one reached through R1. Both
        // must stay out of the box, which leaves "R1,R2".
        Requires("OWN", {"OWN2", "R1"});
        Requires("R1", {"OWN3", "R2"});
        // Required pairs that exclude each other.
        Part("A1", "a");
        Part("A2", "a");
        Part("B1", "b");
        Part("B2", "b");
        Part("K", "k");
        Part("D1", "d1");
        Part("D2", "d2");
        // A1 and A2 share a type, as do B1 and B2, while D1 and D2 differ in type. A conflicting
        // pair of one type leads to a choice; the D pair is expected together in one box.
        Conflict("A1", "A2");
        Conflict("B1", "B2");
        Conflict("D1", "D2");
        Part("SEL", "sel");
        // K conflicts with nothing, so it skips the choice and appears next to the chosen part in
        // the box that follows, as "A2,K".
        Requires("SEL", {"A1", "A2", "K"});
        Part("DIF", "dif");
        Requires("DIF", {"D1", "D2"});
        Part("TWO", "two");
        // Two separate pairs give two choice boxes in a row, and the box after them names one part
        // from each.
        Requires("TWO", {"A1", "A2", "B1", "B2"});
        // A configured part the new one conflicts with, with a requirement of its own.
        Part("X", "xx");
        Part("Y", "yy");
        Part("YR", "yr");
        Conflict("X", "Y");
        // When X pushes Y out, YR has to leave as well, although the trace names only Y as
        // removed.
        Requires("Y", {"YR"});
        // Seats: two to swap and the standard one, which needs nothing asked.
        Part("S1", "seat");
        Part("S2", "seat");
        Part("SD", "Seat")->DefaultPart = true;
        // SD has a requirement so that skipping it can be seen: adding SD must raise no box and
        // leave R1 out.
        Requires("SD", {"R1"});
        // An exhaust made street-legal by an insert.
        Part("EX0", "exh");
        // The insert is named by ID, so it can be mentioned before the part DB is created on the
        // next line.
        Part("EX1", "exh")->ComponentsToMakeStreetLegal = {"DB"};
        Part("DB", "db");
        // Luggage: parts that hang on a holder.
        Part("HLD", "hld");
        Part("BAG", "bag");
        Part("BAG2", "bag");
        Part("TOP", "top");
        Part("SCR", "scr");
        Part("GRD", "grd");
        // The links to HLD are used in both directions. Removing HLD takes BAG and TOP along, and
        // removing BAG takes HLD along even while TOP still needs it. BAG2 has no link, so
        // replacing BAG with it drops the holder.
        Requires("BAG", {"HLD"});
        Requires("TOP", {"HLD"});
        // The holder is part of this bundle, so BAG's requirement is met from within and no box is
        // expected.
        Bundle("TP", {"BAG", "HLD", "SCR"}, 100.0f);
        // Shares no part with TP, so after a swap whatever is left of the old bundle shows up in
        // the configured IDs.
        Bundle("SP", {"S2", "GRD"}, 50.0f);
        // A bundle whose top case hangs on a holder the bundle does not bring.
        Bundle("TC", {"TOP", "SCR"}, 80.0f);
        // Parts without a 3D view.
        Part("NV", "nv")->NonVisiblePart = true;
        auto pending = Part("NVP", "nvp");
        pending->NonVisiblePart = true;
        // Both parts are marked non-visible; the visibility type is what selects the "pending
        // visible" text for this one.
        pending->VisibilityType = PartVO::PartVisibilityType::VISIBLE;

        // The base queue loses a box when it is answered. This second listener keeps the text of
        // each one, so the whole sequence can be compared at the end.
        _shownListener = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
            if (aNote.GetName() == MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()) {
                _shown.push_back(Describe(*aNote.GetBody().Record<MessageBoxParams>()));
            }
        });
    }

    void TearDown() override
    {
        // Removed while the facade is still in use, before the base teardown, for the callback
        // writes into this object.
        _facade->RemoveSendListener(_shownListener);
        ConfiguratorFixture::TearDown();
    }

    ::testing::AssertionResult Run(const std::string& aStep)
    {
        // The split is at the first space: "choose A2" gives the verb "choose" and the argument
        // "A2". A step without a space, such as "yes", is all verb and has an empty argument.
        const auto space = aStep.find(' ');
        const std::string verb = aStep.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : aStep.substr(space + 1);
        using Notes = BikeloftNotes;
        using Box = MessageBoxBehavior;
        if (verb == "add") {
            // The request carries the catalogue's own part object, not a copy as in Configure.
            _facade->SendNotification(Notes::CONFIG_REQUEST_ADD_PART, P(arg));
        } else if (verb == "done") {
            // The done and back requests are also expected to announce "done" or "back" at the
            // end, even where the part was already configured or, for done, the box was declined.
            _facade->SendNotification(Notes::CONFIG_REQUEST_ADD_PART_DONE, P(arg));
        } else if (verb == "back") {
            _facade->SendNotification(Notes::CONFIG_REQUEST_ADD_PART_BACK, P(arg));
        } else if (verb == "remove") {
            _facade->SendNotification(Notes::CONFIG_REQUEST_REMOVE_PART, P(arg));
        } else if (verb == "bundle") {
            // An unknown bundle ID throws from at() and so fails the test.
            _facade->SendNotification(Notes::CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE, _bundles.at(arg));
        } else if (verb == "unbundle") {
            _facade->SendNotification(Notes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE, _bundles.at(arg));
        } else if (verb == "nonvisible") {
            _facade->SendNotification(Notes::CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE, P(arg));
        } else if (verb == "yes") {
            return Answer(Box::RESULT_YES);
        } else if (verb == "no") {
            return Answer(Box::RESULT_NO);
        } else if (verb == "ok") {
            return Answer(Box::RESULT_OK);
        } else if (verb == "choose") {
            // Choosing is a Yes with the picked part's ID written into the answer's body.
            return Answer(Box::RESULT_YES, arg);
        } else {
            // A mistyped step fails the row instead of being skipped.
            return ::testing::AssertionFailure() << "unknown step " << aStep;
        }
        // For a request, success only means that it was sent; its effect is checked after the last
        // step.
        return ::testing::AssertionSuccess();
    }

    Lines _shown;
    int _shownListener = 0;
};

TEST_P(PartRulesTest, RequestBoxesAndResult)
{
    const Scenario& scenario = GetParam();
    Configure(scenario.configured);
    for (const std::string& step : scenario.steps) {
        // The assertion ends the test at the first step that fails, because later answers would
        // meet the wrong box.
        ASSERT_TRUE(Run(step)) << step;
    }
    EXPECT_EQ(_shown, scenario.boxes) << "boxes shown:" << Join(_shown);
    // Each step list has to answer all the boxes it raises. Describe runs only if this fails, so
    // front() is not called on an empty queue.
    EXPECT_TRUE(_boxes.empty()) << "a box is left unanswered: " << Describe(*_boxes.front());
    EXPECT_EQ(ConfiguredIds(), scenario.parts);
    if (scenario.trace) {
        EXPECT_EQ(Trace(), *scenario.trace) << "announced:" << Join(Trace());
    }
    if (scenario.events) {
        EXPECT_EQ(_analytics->Events, *scenario.events) << "tracked:" << Join(_analytics->Events);
    }
    if (scenario.bundle) {
        const auto& bundle = _proxy->GetCurrentConfig()->Bundle;
        // A missing bundle is compared as an empty string, which is what a row with "" expects.
        EXPECT_EQ(bundle ? bundle->ID : std::string(), *scenario.bundle);
    }
}

// clang-format off
const Scenario kScenarios[] = {
    {"RequiredYes", {}, {"add BAG", "yes"}, {"required for BAG: HLD (yes/no)"}, "BAG,HLD",
     Lines{"sound", "changed", "added BAG"}, Lines{"Bike configure=TST add=BAG add=HLD"}},
    {"RequiredNo", {}, {"add BAG", "no"}, {"required for BAG: HLD (yes/no)"}, "", Lines{}, Lines{}},
    {"RequiredNoStillReportsDone", {}, {"done BAG", "no"}, {"required for BAG: HLD (yes/no)"}, "", Lines{"done"}},
    {"RequiredAlreadyConfigured", {"HLD"}, {"add BAG"}, {}, "HLD,BAG"},
    {"ChainFiveDeepProposesFour", {}, {"add CH1", "yes"}, {"required for CH1: CH2,CH3,CH4,CH5 (yes/no)"},
     "CH1,CH2,CH3,CH4,CH5"},
    {"RequiredOfOwnTypeNeverProposed", {}, {"add OWN", "yes"}, {"required for OWN: R1,R2 (yes/no)"}, "OWN,R1,R2"},
    {"SameTypePairChooseThenRequired", {}, {"add SEL", "choose A2", "yes"},
     {"choose for SEL [A1,A2] (yes/no)", "required for SEL: A2,K (yes/no)"}, "SEL,A2,K"},
    {"ChooseOneDeclined", {}, {"add SEL", "no"}, {"choose for SEL [A1,A2] (yes/no)"}, "", Lines{}},
    {"DifferentTypePairOneRequiredBox", {}, {"add DIF", "yes"}, {"required for DIF: D1,D2 (yes/no)"}, "DIF,D1,D2"},
    {"TwoPairsTwoChooseOneBoxes", {}, {"add TWO", "choose A1", "choose B2", "yes"},
     {"choose for TWO [A1,A2] (yes/no)", "choose for TWO [B1,B2] (yes/no)", "required for TWO: A1,B2 (yes/no)"},
     "TWO,A1,B2"},
    {"ConflictYesRemovesItsRequiredToo", {"Y", "YR"}, {"add X", "yes"}, {"conflicts Y with X (yes/no)"}, "X",
     Lines{"sound", "changed", "added X", "removed Y"}},
    {"ConflictNoChangesNothing", {"Y", "YR"}, {"add X", "no"}, {"conflicts Y with X (yes/no)"}, "Y,YR", Lines{}},
    {"SameTypeReplacement", {"S1"}, {"add S2"}, {}, "S2", Lines{"sound", "changed", "added S2", "removed S1"},
     Lines{"Bike configure=TST add=S2 remove=S1"}},
    {"DefaultPartSkipsRulesAndTracksNothing", {}, {"add SD"}, {}, "SD", Lines{"sound", "changed", "added SD"},
     Lines{}},
    {"ConfiguredDefaultPartIsNeverReplaced", {"SD"}, {"add S1"}, {}, "SD,S1"},
    {"AlreadyConfiguredStillSendsDone", {"S1"}, {"done S1"}, {}, "S1", Lines{"done"}, Lines{}},
    {"BackRequestReportsBackAfterTheChange", {"S1"}, {"back S2"}, {}, "S2",
     Lines{"sound", "changed", "added S2", "removed S1", "back"}},
    {"StreetLegalYes", {}, {"add EX1", "yes"}, {"legal DB (yes/no)"}, "EX1,DB"},
    {"StreetLegalNoDropsTheReplacedPart", {"EX0"}, {"add EX1", "no"}, {"legal DB (yes/no)"}, "EX1",
     Lines{"sound", "changed", "added EX1", "removed EX0"}},
    {"ReplacementDroppingRequiredPartsIsOkOnly", {"HLD", "BAG"}, {"add BAG2", "ok"}, {"also HLD (for BAG2) (ok)"},
     "BAG2", Lines{"sound", "changed", "added BAG2", "removed HLD"}},
    {"RemovalTakesDependants", {"HLD", "BAG", "TOP"}, {"remove HLD", "yes"},
     {"remove HLD?,,also BAG,TOP (for HLD) (yes/no)"}, "", Lines{"sound", "changed", "removed HLD"},
     Lines{"Bike configure=TST remove=HLD remove=BAG remove=TOP"}},
    {"RemovalTakesRequiredPartsOthersNeedToo", {"HLD", "BAG", "TOP"}, {"remove BAG", "yes"},
     {"remove BAG?,,also HLD (for BAG) (yes/no)"}, "TOP"},
    {"PlainRemovalNoChangesNothing", {"GRD"}, {"remove GRD", "no"}, {"remove GRD? (yes/no)"}, "GRD", Lines{}},
    // The bags' holder comes in the same bundle: nothing to ask. The entry,
    // the parts and the bundle are announced as one change.
    {"BundleBringsWhatItsPartsRequire", {}, {"bundle TP"}, {}, "TP,BAG,HLD,SCR",
     Lines{"sound", "changed", "added TP", "added BAG", "added HLD", "added SCR"}, std::nullopt, "TP"},
    {"BundleRequirementOutsideItIsAsked", {}, {"bundle TC", "yes"}, {"required for TOP: HLD (yes/no)"},
     "TC,SCR,TOP,HLD", std::nullopt, std::nullopt, "TC"},
    {"BundleDeclinedTakesItOutAndUncharges", {"S1"}, {"bundle TC", "no"}, {"required for TOP: HLD (yes/no)"}, "S1",
     std::nullopt, std::nullopt, ""},
    {"BundleRemovalNoKeepsTheBundle", {}, {"bundle TP", "unbundle TP", "no"},
     {"remove TP?,,also BAG,HLD,SCR (for TP) (yes/no)"}, "TP,BAG,HLD,SCR", std::nullopt, std::nullopt, "TP"},
    {"BundleRemovalYes", {}, {"bundle TP", "unbundle TP", "yes"}, {"remove TP?,,also BAG,HLD,SCR (for TP) (yes/no)"},
     "", std::nullopt, std::nullopt, ""},
    {"RemovingAnotherBundleThanTheChosenOneDoesNothing", {}, {"bundle TP", "unbundle SP"}, {}, "TP,BAG,HLD,SCR",
     std::nullopt, std::nullopt, "TP"},
    {"BundleSwapRemovesTheOldOneUnasked", {}, {"bundle TP", "bundle SP"}, {}, "SP,S2,GRD", std::nullopt,
     std::nullopt, "SP"},
    {"ReaddingTheChosenBundleRemovesAndAddsIt", {}, {"bundle TP", "bundle TP"}, {}, "TP,BAG,HLD,SCR", std::nullopt,
     std::nullopt, "TP"},
    {"NonVisibleBoxOkAdds", {}, {"nonvisible NV", "ok"}, {"not visible (ok)"}, "NV"},
    {"PendingVisibleBox", {}, {"nonvisible NVP", "ok"}, {"pending visible (ok)"}, "NVP"},
    {"NonVisibleBoxNotForConfiguredPart", {"NV"}, {"nonvisible NV"}, {}, "NV"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scenarios, PartRulesTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& aInfo) { return aInfo.param.name; });

// The price list refreshes on every change and drops a bundle that is not
// complete, with its entry (a bundle whose part was taken out). Every change
// of a bundle add shows the bundle whole: the entry, all its parts and the
// bundle, so the configuration keeps it for the save.
class BundleEntryTest : public PartRulesTest {
protected:
    // The refresher is added after the base SetUp and acts from then on, so it also sees the
    // changes made while the test is running.
    void SetUp() override
    {
        PartRulesTest::SetUp();
        _refresher = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
            if (aNote.GetName() != BikeloftNotes::CONFIG_CHANGED.GetName()) {
                return;
            }
            auto config = _proxy->GetCurrentConfig();
            // A complete bundle is left alone. Anything else goes on to the clean-up below, which
            // records something only if it finds an entry or a chosen bundle.
            if (config->ValidateBundle(config->Bundle)) {
                return;
            }
            // The entry is the item in the parts list that stands for the bundle itself,
            // recognised by its part type.
            const auto entry = std::find_if(config->Parts.begin(), config->Parts.end(), [](const auto& aPart) {
                return aPart->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE;
            });
            if (entry != config->Parts.end()) {
                // The ID is noted before the erase, which invalidates the iterator.
                _dropped.push_back((*entry)->ID);
                config->Parts.erase(entry);
            } else if (config->Bundle) {
                // Reached when a bundle is chosen but its entry is missing from the list, so this
                // half-finished state is recorded too.
                _dropped.push_back(config->Bundle->ID);
            }
            // Entry and bundle go together, so neither is left behind without the other. The
            // bundle's parts stay configured.
            config->Bundle = nullptr;
        });
    }

    void TearDown() override
    {
        // The refresher changes the configuration, so it has to be gone before the base teardown
        // starts.
        _facade->RemoveSendListener(_refresher);
        PartRulesTest::TearDown();
    }

    // Reads the configuration as it would be written out, giving "type:id" for each item in
    // document order. A missing field reads as empty text, so it shows up as a difference and does
    // not throw.
    std::vector<std::string> Stored() const
    {
        const nlohmann::json document = ModelConfigJson::ToJson(*_proxy->GetCurrentConfig(), true);
        std::vector<std::string> stored;
        for (const auto& item : document.at("items")) {
            stored.push_back(item.value("type", "") + ":" + item.value("id", ""));
        }
        return stored;
    }

    int _refresher = 0;
    // IDs of the bundles the refresher took out, in order. An empty list means that no change
    // showed an incomplete bundle, not even for a moment.
    Lines _dropped;
};

// With all requirements met inside the bundle, the add has to appear as one finished change;
// announcing the entry before its parts would let the refresher drop it.
TEST_F(BundleEntryTest, ABundleAddedWithoutAskingIsKeptWithItsEntry)
{
    ASSERT_TRUE(Run("bundle TP"));
    EXPECT_TRUE(_shown.empty()) << Join(_shown);
    EXPECT_TRUE(_dropped.empty()) << Join(_dropped);
    EXPECT_EQ(ConfiguredIds(), "TP,BAG,HLD,SCR");
    auto config = _proxy->GetCurrentConfig();
    ASSERT_TRUE(config->Bundle);
    EXPECT_EQ(config->Bundle->ID, "TP");
    // The entry is stored as an item of its own ahead of the three parts, so four items are
    // expected for three accessories.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"bundle:TP", "bag:BAG", "hld:HLD", "scr:SCR"}));
}

// Swapping one bundle for another: the old one leaves, the new one arrives whole.
TEST_F(BundleEntryTest, ASwappedBundleIsKeptWithItsEntry)
{
    ASSERT_TRUE(Run("bundle SP"));
    ASSERT_TRUE(Run("bundle TP"));
    // This covers the removal half of the swap as well: at no announced change may SP's entry or
    // bundle remain without its parts.
    EXPECT_TRUE(_dropped.empty()) << Join(_dropped);
    EXPECT_EQ(ConfiguredIds(), "TP,BAG,HLD,SCR");
    ASSERT_TRUE(_proxy->GetCurrentConfig()->Bundle);
    EXPECT_EQ(_proxy->GetCurrentConfig()->Bundle->ID, "TP");
}

// A part of the bundle waits for its box: until the answer the bundle is not
// complete and the screens drop it; the answer that brings its last part
// chooses it again, with its entry, in the same change.
TEST_F(BundleEntryTest, ABundleWhosePartWaitedForItsBoxIsChosenWithTheAnswer)
{
    // SCR needs nothing and goes in at once. TOP needs HLD, which the bundle does not bring, so it
    // waits and the refresher drops TC in the meantime.
    ASSERT_TRUE(Run("bundle TC"));
    ASSERT_TRUE(Run("yes"));
    EXPECT_EQ(_shown, (Lines{"required for TOP: HLD (yes/no)"}));
    // TC stands last because its entry is put in again with the answer. Without the refresher the
    // same steps give "TC,SCR,TOP,HLD", as the scenario table expects.
    EXPECT_EQ(ConfiguredIds(), "SCR,TOP,HLD,TC");
    auto config = _proxy->GetCurrentConfig();
    ASSERT_TRUE(config->Bundle);
    EXPECT_EQ(config->Bundle->ID, "TC");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"scr:SCR", "top:TOP", "hld:HLD", "bundle:TC"}));
    // The count is one less than the four stored items, matching the three parts SCR, TOP and HLD.
    EXPECT_EQ(config->GetAccessoryCount(), 3);
}
