#pragma once

#include <string>
#include <utility>

// One dealer of both dealer forms (ContactADealerBehavior::DEALER_DATA), also
// the body of "Bikeloft.ContactYourDealerSetData". A record of its own so that
// the notification tables can name it without the form.
struct ContactADealerData {
    ContactADealerData() = default;
    ContactADealerData(int aIndex, std::string aVicinityId, std::string aName, std::string aAddress,
                       std::string aCity, float aDistance)
        : DealerIndex(aIndex), VicinityId(std::move(aVicinityId)), Name(std::move(aName)),
          Address(std::move(aAddress)), City(std::move(aCity)), Distance(aDistance)
    {}
    int DealerIndex = -1;
    std::string VicinityId;
    std::string Name;
    std::string Address;
    std::string City;
    float Distance = 0.0f;
    std::string PhoneNumber;
};
