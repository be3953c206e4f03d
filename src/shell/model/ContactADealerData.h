#pragma once

#include <string>

// The dealer record of the dealer contact forms (their DEALER_DATA) and the
// body of "Bikeloft.ContactYourDealerSetData". It is kept with the consumer
// notification tables, which carry it, so the subsystems that fill it and
// show it need not see each other.
class ContactADealerData {
public:
    // An empty record.
    ContactADealerData() = default;
    ContactADealerData(int aIndex, std::string aVicinityId, std::string aName, std::string aAddress, std::string aCity,
                       float aDistance)
        : DealerIndex(aIndex), VicinityId(std::move(aVicinityId)), Name(std::move(aName)), Address(std::move(aAddress)),
          City(std::move(aCity)), Distance(aDistance)
    {}

    int DealerIndex = -1;
    std::string VicinityId;
    std::string Name;
    std::string Address;
    std::string City;
    float Distance = 0.0f;
    std::string PhoneNumber;
};
