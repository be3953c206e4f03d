/*
 * Rebuilds a toggle bar with one entry per model category of a segment, preceded by an ALL entry.
 * The bar is reset first, then either hidden with a false result or themed, filled and initialised
 * with a true one.
 */
#include "src/browsing/SegmentCategories.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/text/Ascii.h"

#include <algorithm>

namespace {

constexpr const char* SEGMENT_COLOR_THEME = "SEGMENT_COLOR_THEME";
constexpr const char* ALL = "ALL";

} // namespace

bool SegmentCategories::FillBar(MultiToggleButtonBehavior& aBar, const std::shared_ptr<SegmentVO>& aSegment,
                                ProductDataProxy* aCatalogue, ThemesProxy* aThemes, const LocalizationProxy* aTexts)
{
    aBar.Dispose();
    const std::vector<std::string> categories =
        aCatalogue ? aCatalogue->GetModelCategoriesOfSegment(aSegment) : std::vector<std::string>{};
    // With a single category, ALL and that category would offer the same choice, so two are the
    // minimum.
    if (categories.size() < 2 || !aSegment || !SegmentTables::IsSideBySide(aSegment->SegmentID)) {
        aBar.GetGameObject()->SetActive(false);
        return false;
    }
    aBar.GetGameObject()->SetActive(true);
    if (aThemes) {
        if (const auto theme = aThemes->GetSegmentColorTheme(aSegment->SegmentID, SEGMENT_COLOR_THEME)) {
            aBar.ThemeColor = theme->color;
        }
    }
    auto text = [aTexts](const std::string& aKey, const std::string& aDefault) {
        return aTexts ? aTexts->GetText(aKey, aDefault) : aDefault;
    };
    // Must stay the first item: RangeOverviewMediator reads index 0 as no category.
    aBar.AddItem(text(std::string("FILTER_LABEL_") + ALL, ALL), ALL);
    for (const std::string& category : categories) {
        // Only the text key is normalised: "Sport Touring" looks up FILTER_LABEL_SPORT_TOURING,
        // while the untouched name serves as default text and item id.
        std::string key = Text::ToUpperAscii(category);
        std::replace(key.begin(), key.end(), ' ', '_');
        aBar.AddItem(text("FILTER_LABEL_" + key, category), category);
    }
    aBar.Init();
    return true;
}
