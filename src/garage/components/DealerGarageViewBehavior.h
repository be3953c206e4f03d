#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/garage/components/GarageUIData.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class DropDownListBehavior;
namespace UI {
class Image;
class Text;
} // namespace UI

// The dealer garage: the segment's stored configurations in two lists behind
// two tabs (the dealer's own, those made for customers), ordered by name,
// model or date, with favourites up to the number of garage slots and one
// button that commits the changed favourites. It keeps nothing between
// visits and reports every tap to its mediator.
class DealerGarageViewBehavior : public Engine::ComponentT<DealerGarageViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<DealerGarageViewBehavior> aTable);

    static constexpr int ORDER_NONE = -1;
    static constexpr int ORDER_BY_NAME = 0;
    static constexpr int ORDER_BY_MODEL = 1;
    static constexpr int ORDER_BY_DATE = 2;

    enum class ConfigListType { TYPE_INIT = 0, TYPE_DEALER = 1, TYPE_CUSTOMERS = 2 };

    // One row of a configuration list (also the row of the more-configurations popup).
    struct ConfigListItem {
        explicit ConfigListItem(int aConfigIndex) : ConfigIndex(aConfigIndex) {}
        ConfigListItem(int aConfigIndex, std::string aCustomerName, std::string aConfigName, std::string aModelName,
                       std::string aAPIDate, std::string aDate, std::string aPrice, bool aIsFavourite,
                       int aAccessoryCount, std::string aDealerName, bool aIsMissingAssets, std::string aModelId)
            : ConfigIndex(aConfigIndex), CustomerName(std::move(aCustomerName)), ConfigName(std::move(aConfigName)),
              ModelName(std::move(aModelName)), APIDate(std::move(aAPIDate)), Date(std::move(aDate)),
              Price(std::move(aPrice)), OldIsFavorite(aIsFavourite), IsFavourite(aIsFavourite),
              AccesssoryCount(aAccessoryCount), DealerName(std::move(aDealerName)), IsMissingAssets(aIsMissingAssets),
              ModelId(std::move(aModelId))
        {}

        int ConfigIndex = -1;
        std::string CustomerName;
        std::string ConfigName;
        std::string ModelName;
        std::string APIDate;
        std::string Date;
        std::string Price;
        bool OldIsFavorite = false;
        bool IsFavourite = false;
        int AccesssoryCount = 0;
        Engine::Ref<Engine::GameObject> ListItem;
        std::string DealerName;
        bool IsMissingAssets = false;
        std::string ModelId;
    };
    using ConfigList = std::vector<ConfigListItem>;

    DealerGarageViewBehavior() = default;
    // Copied by its property table (Instantiate).
    DealerGarageViewBehavior(const DealerGarageViewBehavior&) = delete;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void(int)>> OnOrderByOptionSelected;
    FreshOnCopy<std::function<void(const std::string&, int)>> OnBikeSelected;
    FreshOnCopy<std::function<void(int)>> OnConfigToggleFavorite;

    // Template values.
    Engine::Ref<BigIconButtonBehavior> AddNewBikeButton;
    Engine::Ref<BigIconButtonBehavior> UpdateFavouritesButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Image> TopListLine;
    Engine::Ref<UI::Image> BottomListLine;
    Engine::Ref<BigIconButtonBehavior> DealerConfigsButton;
    Engine::Ref<BigIconButtonBehavior> CustomersConfigsButton;
    Engine::Ref<UI::Image> DealerConfigsSelection;
    Engine::Ref<UI::Image> CustomersConfigsSelection;
    Engine::Ref<UI::Text> FavouritesCount;
    Engine::Ref<UI::Text> FavouritesLabel;
    Engine::Ref<UI::Image> FavouritesIcon;
    Engine::Ref<DropDownListBehavior> OrderByList;
    Engine::Ref<Engine::GameObject> DealerConfigList;
    Engine::Ref<Engine::GameObject> DealerConfigItemTemplate;
    Engine::Ref<Engine::GameObject> CustomersConfigList;
    Engine::Ref<Engine::GameObject> CustomersConfigItemTemplate;

    bool NeedsListItemsResize = false;
    int MaxGarageConfigs = 8;

    void SetUIData(const GarageUIData& aData);
    void PopulateOrderByList(const std::string& aPlaceholder, const std::vector<std::string>& aTexts);
    // Keeps both lists (ordering sorts them in place) and builds their rows.
    void PopulateConfigLists(ConfigList aDealerRows, ConfigList aCustomerRows);
    void SetOrderSettings(int aIndex, int aDirection);
    void SetActiveList(ConfigListType aType);
    void ShowAddNewBikeButton(bool aShow);
    // The rows whose shown favourite flag differs from the committed one,
    // dealer rows first, each list in its displayed order.
    void GetChangedFavouriteConfigs(std::vector<int>& aIndices, std::vector<bool>& aValues) const;
    // Commits the shown flags and hides the update button.
    void UpdateFavouriteConfigs();
    // Commits the shown flags of the rows of these slots only (those stored
    // and sent); the button stays while other rows still differ.
    void UpdateFavouriteConfigs(const std::vector<int>& aCommittedSlots);

    int GetOrderIndex() const { return _orderByIndex; }
    int GetOrderDir() const { return _orderByDir; }
    ConfigListType GetActiveList() const { return _activeList; }
    const ConfigList& GetDealerConfigs() const { return _dealerConfigs; }
    const ConfigList& GetCustomerConfigs() const { return _customerConfigs; }

    void OrderByName();
    void OrderByModel();
    void OrderByDate();
    void OrderByDate(int aDirection);

    // Controls' reports (public for the template's controls and for tests).
    void OnButtonClick(const std::string& aId);
    void OnOrderByItemSelected(int aIndex);
    void OnConfigClicked(int aConfigIndex);
    void OnFavoriteToggled(int aConfigIndex);

    // Orders aRows in place as the list of aType orders them; rows without a
    // readable date come after every dated row in both directions, in their
    // present order.
    static void Order(ConfigList& aRows, ConfigListType aType, int aOrderIndex, int aDirection);
    int CountFavourites() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void BuildList(ConfigList& aRows, Engine::GameObject* aContainer, Engine::GameObject* aTemplate, bool aCustomers);
    void SelectOrdering(int aIndex);
    void OrderCurrentList();
    void SetItemFavourite(const ConfigListItem& aRow) const;
    void SetFavoritesCount(int aTotal);
    void SetMaxFavouritesCounterColor(bool aRed);
    void CheckShowUpdateFavouritesButton();
    void ResizeTabs();

    int _orderByIndex = ORDER_BY_DATE;
    int _orderByDir = -1;
    std::string _accesoryLabel;
    ConfigList _dealerConfigs;
    ConfigList _customerConfigs;
    ConfigListType _activeList = ConfigListType::TYPE_INIT;
};
