/*
 * A model code is turned into a download offer with two choices: the bike alone, or the bikes of
 * its whole segment. MakeParams gathers bundle names and byte totals for both side by side,
 * starting with the bundles the segment shares and then going through its bike groups. Execute
 * sends the finished offer to the popup, or nothing when MakeParams returns null.
 */
#include "src/menu/commands/RequestShowDownloadModelsCommand.h"

#include "src/shell/model/ViewNotes.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/utilities/formatting/FormatUtil.h"

#include "platform/mvc/Facade.h"

#include <algorithm>
#include <cstdint>

namespace Bikeloft {

namespace {

// Keeps the order of first insertion. The search is linear, which suits short lists of bundle
// names.
void AddOnce(std::vector<std::string>& aList, const std::string& aName)
{
    if (std::find(aList.begin(), aList.end(), aName) == aList.end()) {
        aList.push_back(aName);
    }
}

std::string SizeText(std::int64_t aBytes)
{
    return FormatUtil::BytesToString(static_cast<double>(aBytes), true, true);
}

} // namespace

void RequestShowDownloadModelsCommand::Execute(const std::string& aCode)
{
    if (std::shared_ptr<DownloadBikesParams> params = MakeParams(aCode)) {
        SendNotification(ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP, params);
    }
}

std::shared_ptr<DownloadBikesParams> RequestShowDownloadModelsCommand::MakeParams(const std::string& aCode) const
{
    Mvc::Facade* facade = GetFacade();
    auto* themes = facade ? facade->Retrieve<ThemesProxy>() : nullptr;
    auto* assets = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
    auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(aCode, 0) : nullptr;
    // A missing proxy or an unknown code ends the offer here, whereas a missing segment entry,
    // colour or model details is covered by a fallback further down.
    if (!themes || !assets || !model) {
        return nullptr;
    }
    const Segments segment = model->SegmentID;
    auto params = std::make_shared<DownloadBikesParams>();
    params->Segment = segment;
    const std::shared_ptr<SegmentVO> segmentData = catalogue->GetSegmentByEnum(segment);
    params->SegmentName = segmentData ? segmentData->Title : model->SegmentFolder;
    // Without the segment's theme the popup's accents stay white.
    const std::shared_ptr<ColorThemeVO> color = themes->GetSegmentColorTheme(segment, "SEGMENT_COLOR_THEME");
    params->SegmentColor = color ? color->color : Render::Color{1.0f, 1.0f, 1.0f, 1.0f};
    params->BikeCode = aCode;
    params->ModelData = model;

    std::int64_t bikeBytes = 0;
    std::int64_t remainingBytes = 0;
    // Shared bundles are needed whichever choice is taken, so they go into both lists and both
    // totals. When this size is zero they are left out altogether and both totals start at 0.
    if (assets->GetSegmentDependencyFileSize(segment, true, true) != 0) {
        for (const std::string& bundle : assets->GetRequiredBundlesOfSegment(segment, true)) {
            AddOnce(params->BikeAssetBundles, bundle);
            AddOnce(params->RemainingAssetBundles, bundle);
        }
        // The full shared size, stored files included: the offer errs on the large side.
        bikeBytes = remainingBytes = assets->GetSegmentDependencyFileSize(segment, false, false);
    }
    for (const std::shared_ptr<BikeAssetsStatusVO>& group : assets->GetBikeStatusOfSegment(segment, true)) {
        // Groups out of stock add neither bundles nor bytes to either choice.
        if (!group || group->OutOfStock) {
            continue;
        }
        // A group can serve several model codes. The one holding the requested code counts towards
        // the bike, and its whole size is added.
        if (std::find(group->ModelCodes.begin(), group->ModelCodes.end(), aCode) != group->ModelCodes.end()) {
            params->BikeName = model->ModelDetails ? model->ModelDetails->ProductName : aCode;
            for (const std::string& bundle : group->AssetBundleNames) {
                AddOnce(params->BikeAssetBundles, bundle);
            }
            bikeBytes += group->Size;
        }
        // Groups sharing a bundle list it once each; the asset queue serves a name once.
        params->RemainingAssetBundles.insert(params->RemainingAssetBundles.end(), group->AssetBundleNames.begin(),
                                             group->AssetBundleNames.end());
        // The bike's own group is included too, so this total covers the whole segment and is not
        // what is left after the bike. With 10 MB shared, 5 MB for the bike's group and 7 MB for
        // another, the bike takes 15 MB and this total is 22 MB.
        remainingBytes += group->Size;
    }
    params->BikeBytes = bikeBytes;
    params->RemainingBytes = remainingBytes;
    params->BikeSize = SizeText(bikeBytes);
    params->RemainingBikesSize = SizeText(remainingBytes);
    // The second choice is offered only if it would bring more than the bike alone. If the bike's
    // group is the only one in stock, both totals are equal and it is disabled.
    params->RemainingEnabled = remainingBytes > bikeBytes;
    return params;
}

} // namespace Bikeloft
