/*
 * Moves the app to another segment by updating the catalogue first and then what depends on it:
 * assets, the world map's own record, texts and themes. A request for the segment already current
 * ends at once, so nothing is cleared or announced again.
 */
#include "src/worldmap/ChangeSegmentCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/ModelNotes.h"
#include "src/worldmap/DataProxy.h"

void ChangeSegmentCommand::Execute(const Segments& aSegment)
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue || catalogue->GetCurrentSegmentByEnum() == aSegment) {
        return;
    }
    catalogue->SetCurrentSegmentByEnum(aSegment);
    const std::shared_ptr<SegmentVO> segment = catalogue->GetCurrentSegment();
    SendNotification(ModelNotes::REQUEST_CLEAR_MODEL_ASSETS);
    if (segment) {
        if (auto* data = Retrieve<DataProxy>()) {
            data->SetCurrentSegment(segment->SegmentID, false);
        }
        if (auto* localization = Retrieve<LocalizationProxy>()) {
            localization->UpdateSegment();
        }
        SendNotification(BikeloftNotes::THEMES_UPDATED);
    }
    // The change is announced last, after the updates above, and goes out without a body if there
    // is no segment.
    if (segment) {
        SendNotification(BikeloftNotes::SEGMENT_CHANGED, segment);
    } else {
        SendNotification(BikeloftNotes::SEGMENT_CHANGED);
    }
}
