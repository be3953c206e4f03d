/*
 * Plain value record of a dealer; a default-constructed one has empty texts and distance 0.
 */
#pragma once

#include <string>
#include <utility>

// A dealer as the contact-a-dealer form remembers it.
struct DealerInfoVO {
    std::string vicinityId;
    std::string name;
    std::string address;
    std::string city;
    double distance = 0.0;

    DealerInfoVO() = default;
    // Four strings in a row: the compiler won't notice if two are swapped.
    DealerInfoVO(std::string aVicinityId, std::string aName, std::string aAddress, std::string aCity, double aDistance)
        : vicinityId(std::move(aVicinityId)), name(std::move(aName)), address(std::move(aAddress)),
          city(std::move(aCity)), distance(aDistance)
    {}
};
