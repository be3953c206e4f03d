#include "tests/src/app/ConsumerAppFixture.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"

#include <fstream>

namespace {

class UserQueriesTest : public ConsumerAppFixture {
protected:
    // aCount stored configurations of aSegment in the fixture's "configs" folder.
    void StoreConfigurations(Segments aSegment, int aCount)
    {
        const auto folder = _dataFolder / "configs" / SegmentTables::NameByEnum(aSegment);
        for (int slot = 0; slot < aCount; ++slot) {
            std::filesystem::create_directories(folder / ("config_" + std::to_string(slot)));
            std::ofstream(folder / ("config_" + std::to_string(slot)) / "bike.json")
                << R"({"model": "T100", "year": 2026, "index": )" << slot << "}";
        }
    }

    // The model the stored configurations name, so the store accepts them.
    void AddCatalogueModel()
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = "Vintaro";
        segment->SegmentID = Segments::VINTARO;
        segment->Models.push_back(CatalogueTest::Model("T100", 2026, 1000.0f));
        facade->Retrieve<ProductDataProxy>()->GetSegments().push_back(segment);
    }
};

TEST_F(UserQueriesTest, WhoUsesTheAppIsReadAsTheWebClientHoldsIt)
{
    StartApp();
    WebApiProxy& web = *facade->Retrieve<WebApiProxy>();
    auto& settings = facade->Retrieve<UserProfileProxy>()->UserSettings;
    ASSERT_TRUE(settings);

    struct Case {
        const char* who;
        WebApiProxy::USER_TYPE type;
        bool offline;
        bool eventMode;
        bool dealer, user, offlineDealer, event;
    };
    const Case cases[] = {
        {"guest with event mode set", WebApiProxy::USER_TYPE::TYPE_USER, false, true, false, true, false, false},
        {"dealer", WebApiProxy::USER_TYPE::TYPE_DEALER, false, false, true, false, false, false},
        {"dealer in event mode", WebApiProxy::USER_TYPE::TYPE_DEALER, false, true, true, false, false, true},
        {"offline dealer", WebApiProxy::USER_TYPE::TYPE_DEALER, true, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        web.userType = c.type;
        web.isOfflineDealer = c.offline;
        settings->EventMode = c.eventMode;
        EXPECT_EQ(ProfileUtility::IsDealerLoggedIn(), c.dealer) << c.who;
        EXPECT_EQ(ProfileUtility::IsUserLoggedIn(), c.user) << c.who;
        EXPECT_EQ(ProfileUtility::IsOfflineDealer(), c.offlineDealer) << c.who;
        EXPECT_EQ(ProfileUtility::IsEventMode(), c.event) << c.who;
        EXPECT_FALSE(ProfileUtility::IsWindowsApp()) << c.who;
        EXPECT_FALSE(MessageUtility::IsLoggedIn()) << c.who;
    }

    facade->RemoveProxy(WebApiProxy::NAME);
    EXPECT_FALSE(ProfileUtility::IsDealerLoggedIn());
    EXPECT_FALSE(ProfileUtility::IsUserLoggedIn());
    EXPECT_FALSE(ProfileUtility::IsEventMode());
}

TEST_F(UserQueriesTest, GarageQueriesFollowTheStoredConfigurationCount)
{
    StoreConfigurations(Segments::STREETAX, 1);
    StoreConfigurations(Segments::CIRCUITA, 511);
    StoreConfigurations(Segments::MAXIROLLS, 512);
    StartApp();
    AddCatalogueModel();

    struct Case {
        Segments segment;
        bool empty, one, full;
    };
    for (const Case& c : {Case{Segments::VINTARO, true, false, false}, Case{Segments::STREETAX, false, true, false},
                          Case{Segments::CIRCUITA, false, true, false}, Case{Segments::MAXIROLLS, false, true, true}}) {
        const std::string name = SegmentTables::EnumName(c.segment);
        EXPECT_EQ(MessageUtility::IsGarageEmpty(c.segment), c.empty) << name;
        EXPECT_EQ(MessageUtility::HasOneConfiguredBike(c.segment), c.one) << name;
        EXPECT_EQ(MessageUtility::IsGarageFull(c.segment), c.full) << name;
    }

    facade->RemoveProxy(UserProfileProxy::NAME);
    EXPECT_FALSE(MessageUtility::IsGarageEmpty(Segments::VINTARO));
    EXPECT_FALSE(MessageUtility::IsGarageFull(Segments::MAXIROLLS));
}

} // namespace
