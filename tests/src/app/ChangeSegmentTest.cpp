/*
 * Sends segment requests through a running app and checks, for each, the notifications that follow
 * and the segment the catalogue then holds. The cases share one app and run in order, so each one
 * starts from the segment the case before it left.
 */
#include "tests/src/app/ConsumerAppFixture.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/ModelNotes.h"

namespace {

class ChangeSegmentTest : public ConsumerAppFixture {};

TEST_F(ChangeSegmentTest, ASegmentRequestAnnouncesThemesThenTheSegmentAndNoneClearsIt)
{
    StartApp();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    std::shared_ptr<SegmentVO> segment = catalogue->GetSegmentByEnum(Segments::VINTARO);
    // Creates the segment only when the catalogue has none, so its name is known either way for
    // the expected line.
    if (!segment) {
        segment = std::make_shared<SegmentVO>();
        segment->Name = "Vintaro";
        segment->SegmentID = Segments::VINTARO;
        catalogue->GetSegments().push_back(segment);
    }
    // With no current segment, the first VINTARO request counts as a change.
    catalogue->SetCurrentSegment(nullptr);
    const std::vector<std::string> watched{ModelNotes::REQUEST_CLEAR_MODEL_ASSETS, BikeloftNotes::THEMES_UPDATED,
                                           BikeloftNotes::SEGMENT_CHANGED};
    auto sent = [this, &watched] {
        std::vector<std::string> lines;
        for (const auto& line : recorder->GetLines()) {
            for (const auto& name : watched) {
                // The "|" ends the name, so a longer name with the same beginning does not match.
                if (line.rfind(name + "|", 0) == 0) {
                    lines.push_back(line);
                }
            }
        }
        // Emptied after reading, so the next case sees only its own lines.
        recorder->Clear();
        return lines;
    };

    struct Case {
        Segments requested;
        std::vector<std::string> lines;
        bool current;
    };
    const Case cases[] = {
        {Segments::VINTARO,
         {"ModelNotes.RequestClearModelAssets|", "Bikeloft.ThemesUpdated|", "Bikeloft.SegmentChanged|" + segment->Name},
         true},
        {Segments::VINTARO, {}, true}, // already current: nothing
        {Segments::NONE, {"ModelNotes.RequestClearModelAssets|", "Bikeloft.SegmentChanged|"}, false},
    };
    // Drops what the start-up announced.
    recorder->Clear();
    for (const Case& c : cases) {
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, c.requested);
        const auto lines = sent();
        EXPECT_EQ(lines, c.lines) << SegmentTables::EnumName(c.requested);
        EXPECT_EQ(catalogue->GetCurrentSegment() == segment, c.current) << SegmentTables::EnumName(c.requested);
    }
}

} // namespace
