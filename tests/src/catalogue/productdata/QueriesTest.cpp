/*
 * Runs the lookups of ProductDataProxy against a small catalogue built by hand, so the expected
 * results don't depend on the built-in data. SetUp registers a proxy and then replaces its
 * segments, parts and accessory summaries. Several queries depend on the proxy's current segment,
 * which starts unset and is changed between assertions, so the order of the steps inside a test
 * matters. Records are compared as shared pointers: a lookup must return the very object of the
 * fixture, not an equal copy.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/support/NotificationRecorder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {

// The enumeration value is derived from the name, so aName must be spelled as the proxy knows it.
// aParent takes the parent's name rather than its key: Dunerig is given "Quadruns", not
// "quadruns".
std::shared_ptr<SegmentVO> MakeSegment(const std::string& aName, const std::string& aKey,
                                       const std::string& aParent = "")
{
    auto segment = std::make_shared<SegmentVO>();
    segment->Name = aName;
    segment->Key = aKey;
    segment->Parent = aParent;
    segment->SegmentID = ProductDataProxy::GetSegmentEnumByName(aName);
    return segment;
}

// Vintaro: VN850 (2024, in stock), VN1200 (no year), OLD (out of stock);
// SX: SX125 (2024), VN850 (2023, the same code in another segment);
// Quadruns with its child Dunerig.
class QueriesTest : public Engine::Testing::RuntimeTest {
protected:
    QueriesTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        _facade = Mvc::Facade::GetInstance("QueriesTest");
        auto proxy = std::make_shared<ProductDataProxy>();
        // Registering loads the built-in application data, so the fixture's records are assigned
        // only afterwards and replace what was read.
        _facade->RegisterProxy(proxy);
        // A plain pointer without ownership. The local shared pointer ends with SetUp, so this
        // stays valid only as long as the facade keeps the proxy registered.
        _proxy = proxy.get();

        _vintaro = MakeSegment("Vintaro", "vintaro");
        _sx = MakeSegment("SX", "streetax");
        _quadruns = MakeSegment("Quadruns", "quadruns");
        _dunerig = MakeSegment("Dunerig", "dunerig", "Quadruns");
        _proxy->GetSegments() = {_vintaro, _sx, _quadruns, _dunerig};

        _vn850 = Model("VN850", 2024, 11990.0f, "RED");
        _vn850->Power = 70.0f;
        _vn850->EngineSize = 853.0f;
        _vn850->ModelDetails->ProductType = "Classic";
        // Year 0 stands for a model without a year, which a search by code accepts for any
        // requested year.
        _vn1200 = Model("VN1200", 0, 15490.0f, "BLK");
        _vn1200->Power = 90.0f;
        _vn1200->EngineSize = 1200.0f;
        _vn1200->ModelDetails->ProductType = "Cruiser";
        // Shares the category "Classic" with VN850, which shows that the category list drops
        // repeats.
        _vnClassic = Model("VN900", 2024, 9990.0f);
        _vnClassic->ModelDetails->ProductType = "Classic";
        _old = Model("OLD", 2019, 5000.0f, "GRY");
        // Being out of stock is expressed twice, by this flag and by membership of
        // OutOfStockModels. The queries below differ in whether they look into that second list.
        _old->OutOfStock = true;
        _vintaro->Models = {_vn850, _vn1200, _vnClassic};
        _vintaro->OutOfStockModels = {_old};

        _sx125 = Model("SX125", 2024, 4590.0f, "WHT");
        _sxCopy = Model("VN850", 2023, 9000.0f, "RED");
        _sx->Models = {_sx125, _sxCopy};

        _seat = Part("SEAT", 1.0f);
        _bag = Part("BAG", 1.0f);
        // The second SEAT is there to show that a lookup by id returns the first match.
        _proxy->GetParts() = {_seat, _bag, Part("SEAT", 2.0f)};
        // One part code is stored as a number on purpose: a lookup with the text "42" has to find
        // it.
        _proxy->GetAccessorySummaries() = {{{"PartCode", "SEAT"}, {"Title", "Seat"}},
                                           {{"PartCode", 42}, {"Title", "Numbered"}},
                                           {{"PartCode", "BAG"}, {"Title", "Bag"}}};
    }

    LogCapture _log;
    Mvc::Facade* _facade = nullptr;
    ProductDataProxy* _proxy = nullptr;
    std::shared_ptr<SegmentVO> _vintaro, _sx, _quadruns, _dunerig;
    std::shared_ptr<ModelVO> _vn850, _vn1200, _vnClassic, _old, _sx125, _sxCopy;
    std::shared_ptr<PartVO> _seat, _bag;
};

} // namespace

TEST_F(QueriesTest, SegmentLookups)
{
    EXPECT_EQ(_proxy->GetSegmentByEnum(Segments::STREETAX), _sx);
    EXPECT_EQ(_proxy->GetSegmentByEnum(Segments::CITIFLUX), nullptr);
    EXPECT_EQ(_proxy->GetSegmentByName("SX"), _sx);
    // Names and keys are compared with case, so "sx" and "Streetax" find nothing.
    EXPECT_EQ(_proxy->GetSegmentByName("sx"), nullptr);
    EXPECT_EQ(_proxy->GetSegmentByKey("streetax"), _sx);
    EXPECT_EQ(_proxy->GetSegmentByKey("Streetax"), nullptr);

    EXPECT_TRUE(_proxy->IsSegmentParent(Segments::QUADRUN));
    EXPECT_FALSE(_proxy->IsSegmentParent(Segments::VINTARO));
    EXPECT_TRUE(_proxy->IsSegmentChild(Segments::DUNERIG));
    EXPECT_FALSE(_proxy->IsSegmentChild(Segments::QUADRUN));
    // RALLYRIG has no segment in this catalogue, and asking about it gives false.
    EXPECT_FALSE(_proxy->IsSegmentChild(Segments::RALLYRIG));
    EXPECT_EQ(_proxy->GetSegmentChildren(Segments::QUADRUN), (ProductDataProxy::SegmentList{_dunerig}));
    EXPECT_TRUE(_proxy->GetSegmentChildren(Segments::VINTARO).empty());
}

TEST_F(QueriesTest, CurrentSegmentIsAnnouncedOnlyWhenItChanges)
{
    // Created after SetUp, so only changes made by the test itself are counted.
    NotificationRecorder recorder(*_facade);
    _proxy->SetCurrentSegment(_vintaro);
    _proxy->SetCurrentSegment(_vintaro);
    EXPECT_EQ(recorder.Count(ModelNotes::SEGMENT_UPDATED), 1);
    EXPECT_EQ(recorder.GetNotifications().back().GetBody().Record<SegmentVO>(), _vintaro);
    EXPECT_EQ(_proxy->GetCurrentSegmentByEnum(), Segments::VINTARO);

    _proxy->SetCurrentSegmentByEnum(Segments::STREETAX);
    EXPECT_EQ(_proxy->GetCurrentSegment(), _sx);
    _proxy->SetCurrentSegment(nullptr);
    // Three announcements in total: Vintaro, whose repeat stayed silent, then SX, then the change
    // to no segment. Clearing is announced as well, with an empty body.
    EXPECT_EQ(recorder.Count(ModelNotes::SEGMENT_UPDATED), 3);
    EXPECT_TRUE(recorder.GetNotifications().back().GetBody().IsNone());
    EXPECT_EQ(_proxy->GetCurrentSegmentByEnum(), Segments::NONE);

    // A value without a segment clears the current one.
    _proxy->SetCurrentSegment(_sx);
    // No CITIFLUX segment exists here, so the lookup yields null and the current segment is
    // cleared instead of staying on SX.
    _proxy->SetCurrentSegmentByEnum(Segments::CITIFLUX);
    EXPECT_EQ(_proxy->GetCurrentSegment(), nullptr);
}

TEST_F(QueriesTest, ModelsByCodeAndYear)
{
    struct Case {
        const char* Name;
        std::shared_ptr<SegmentVO> Current;
        std::string Code;
        int Year;
        std::shared_ptr<ModelVO> Expected;
    };
    // The search starts in the current segment and then goes through the others in catalogue
    // order. VN850 with year 0 therefore gives Vintaro's model when nothing is current but SX's
    // copy when SX is. With year 2023 the 2024 model is passed over and SX's copy is found, while
    // VN1200 has no year and matches 2021 by its code alone.
    const std::vector<Case> cases = {
        {"year 0 matches the code", nullptr, "VN850", 0, _vn850},
        {"year matches code and year", nullptr, "VN850", 2023, _sxCopy},
        {"model without a year matches by code", nullptr, "VN1200", 2021, _vn1200},
        {"wrong year finds nothing", nullptr, "SX125", 2021, nullptr},
        {"current segment first", _sx, "VN850", 0, _sxCopy},
        {"other segments after the current one", _sx, "VN1200", 0, _vn1200},
        {"out of stock is found by code", nullptr, "OLD", 2019, _old},
        {"codes compare exactly", nullptr, "vn850", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Set on each pass, also to null, so that the segment of the previous case can't influence
        // this one.
        _proxy->SetCurrentSegment(c.Current);
        EXPECT_EQ(_proxy->GetModelByCode(c.Code, c.Year), c.Expected) << c.Name;
    }
    // Without a segment there is no fallback to the whole catalogue, although VN850 exists in two
    // places.
    EXPECT_EQ(_proxy->GetSegmentModelByCode(nullptr, "VN850", 0), nullptr);
    EXPECT_EQ(_proxy->GetSegmentModelByCode(_vintaro, "OLD", 0), _old);
}

TEST_F(QueriesTest, ModelsBySku)
{
    EXPECT_EQ(_proxy->GetSegmentByBikeSKU("2024-SX125-WHT"), _sx);
    EXPECT_EQ(_proxy->GetModelVOBySKU("2024-SX125-WHT"), _sx125);
    EXPECT_EQ(_proxy->GetModelCodeBySKU("2024-VN850-RED"), "VN850");
    // A search by SKU covers only the models in stock. OLD is found by its code in the test above,
    // but its SKU gives no segment, no model and an empty code.
    EXPECT_EQ(_proxy->GetSegmentByBikeSKU("2019-OLD-GRY"), nullptr);
    EXPECT_EQ(_proxy->GetModelVOBySKU("2019-OLD-GRY"), nullptr);
    EXPECT_EQ(_proxy->GetModelCodeBySKU("2019-OLD-GRY"), "");
    EXPECT_EQ(_proxy->GetModelVOBySKU("2024-vn850-RED"), nullptr);
}

TEST_F(QueriesTest, ModelListsAndFigures)
{
    // False asks for the models in stock of the current segment. With none chosen the list is
    // empty and the maximum is 0.
    EXPECT_TRUE(_proxy->GetModels(false).empty());
    EXPECT_FLOAT_EQ(_proxy->GetMaxPower(), 0.0f);
    // True covers all segments whatever the current one is: for each segment its models in stock,
    // then those out of stock, which puts OLD between VN900 and SX125.
    EXPECT_EQ(_proxy->GetModels(true),
              (ProductDataProxy::ModelList{_vn850, _vn1200, _vnClassic, _old, _sx125, _sxCopy}));

    _proxy->SetCurrentSegment(_vintaro);
    EXPECT_EQ(_proxy->GetModels(false), (ProductDataProxy::ModelList{_vn850, _vn1200, _vnClassic}));
    // The larger of 70 and 90, taken from the current segment's models.
    EXPECT_FLOAT_EQ(_proxy->GetMaxPower(), 90.0f);
    EXPECT_FLOAT_EQ(_proxy->GetMaxEngineSize(), 1200.0f);
    EXPECT_EQ(_proxy->GetModelCategoriesOfSegment(_vintaro), (std::vector<std::string>{"Classic", "Cruiser"}));
    EXPECT_TRUE(_proxy->GetModelCategoriesOfSegment(nullptr).empty());

    // Removal isn't limited to the current segment or to models in stock: one model leaves each of
    // Vintaro's two lists and one leaves SX. It changes the fixture's lists, so it comes after the
    // queries.
    _proxy->RemoveModels({_vn1200, _old, _sx125});
    EXPECT_EQ(_vintaro->Models, (ProductDataProxy::ModelList{_vn850, _vnClassic}));
    EXPECT_TRUE(_vintaro->OutOfStockModels.empty());
    EXPECT_EQ(_sx->Models, (ProductDataProxy::ModelList{_sxCopy}));
}

TEST_F(QueriesTest, PartsBundlesAndAccessories)
{
    EXPECT_EQ(_proxy->GetPartById("SEAT"), _seat);
    EXPECT_EQ(_proxy->GetPartById("seat"), nullptr);

    // This model isn't part of the catalogue; the part types are read from the object passed in.
    auto model = Model("VN850", 2024, 1.0f);
    auto a = Part("A", 1.0f);
    a->PartCategory = "Comfort";
    a->PartType = "seat";
    auto b = Part("B", 1.0f);
    b->PartCategory = "comfort";
    b->PartType = "backrest";
    auto c = Part("C", 1.0f);
    c->PartCategory = "COMFORT";
    c->PartType = "seat";
    auto d = Part("D", 1.0f);
    d->PartCategory = "luggage";
    d->PartType = "bag";
    model->Parts = {a, b, c, d};
    // Categories match without regard to case, so A, B and C qualify and D doesn't. The types come
    // in order of first appearance and without repeats: seat, backrest, with the second seat
    // dropped.
    EXPECT_EQ(_proxy->GetPartTypesOfCategory(model, "comfort"), (std::vector<std::string>{"seat", "backrest"}));
    EXPECT_TRUE(_proxy->GetPartTypesOfCategory(nullptr, "comfort").empty());
    EXPECT_TRUE(_proxy->GetPartTypesOfCategory(model, "exhaust").empty());

    // At this point no bundle exists and no segment is current; the lookup answers with null.
    EXPECT_EQ(_proxy->GetBundleByCode("B1"), nullptr);
    auto bundle = Bundle("B1", 300.0f);
    _vintaro->Bundles = {bundle};
    _proxy->SetCurrentSegment(_vintaro);
    EXPECT_EQ(_proxy->GetBundleByCode("B1"), bundle);
    EXPECT_EQ(_proxy->GetBundleByCode("b1"), nullptr);

    ASSERT_NE(_proxy->GetPartAccessoryDataByID("42"), nullptr);
    EXPECT_EQ((*_proxy->GetPartAccessoryDataByID("42"))["Title"], "Numbered");
    EXPECT_EQ(_proxy->GetPartAccessoryDataByID("NONE"), nullptr);
}

TEST_F(QueriesTest, AccessoryDataForTheGalleryPage)
{
    // SEAT has a summary, yet without a current segment there is no result.
    EXPECT_FALSE(_proxy->GetAccessoryData({"SEAT"}).has_value());
    _proxy->SetCurrentSegment(_vintaro);
    // When no code matches, or none is given, the result is absent rather than an empty JSON
    // array.
    EXPECT_FALSE(_proxy->GetAccessoryData({"X", "Y"}).has_value());
    EXPECT_FALSE(_proxy->GetAccessoryData({}).has_value());
    // The result is JSON text that follows the order of the request, not that of the stored
    // summaries: Bag comes before Seat although SEAT is stored first. The unknown X is skipped.
    const auto text = _proxy->GetAccessoryData({"BAG", "X", "SEAT"});
    ASSERT_TRUE(text.has_value());
    const auto summaries = nlohmann::json::parse(*text);
    ASSERT_EQ(summaries.size(), 2u);
    EXPECT_EQ(summaries[0]["Title"], "Bag");
    EXPECT_EQ(summaries[1]["Title"], "Seat");
}
