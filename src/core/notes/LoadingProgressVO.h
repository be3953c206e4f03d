/*
 * Carries one update for the loading indicator: which kind of loading it concerns, whether to show
 * it, and how far it has come.
 */
#pragma once

#include <string>

// What the loading indicator shows; Show false closes it. Progress is a
// percentage, negative while the sender cannot count.
class LoadingProgressVO {
public:
    // These are values for Type, which is a plain string, so the compiler does not catch a
    // misspelt one.
    static constexpr const char* ASSETS = "assets";
    static constexpr const char* FEED = "feed";
    static constexpr const char* GENERAL = "general";
    static constexpr const char* INTERNET = "internet";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* GPS = "gps";
    static constexpr const char* ENTER_TRANSFER_CODE = "enterTransferCode";
    static constexpr const char* GET_CONFIGURATIONS_LIST = "getConfigurationsList";
    static constexpr const char* GARAGE = "garage";
    static constexpr const char* CONTACT_A_DEALER = "contactADealer";
    static constexpr const char* DOWNLOAD_DEALERS = "downloadDealers";
    static constexpr const char* EMAIL_CONFIGURATION = "emailConfiguration";
    static constexpr const char* GENERATE_TRANSFER_CODE = "generateTransferCode";
    static constexpr const char* CHANGE_PASSWORD = "changePassword";

    // The initialisers follow the order of the fields, not of the parameters, because members are
    // initialised in declaration order.
    LoadingProgressVO(bool aShow, std::string aType, int aProgress = 0, bool aForceOpen = false, std::string aText = "",
                      std::string aIcon = "")
        : Icon(std::move(aIcon)), Text(std::move(aText)), Type(std::move(aType)), Show(aShow), ForceOpen(aForceOpen),
          Progress(aProgress)
    {}

    std::string Icon;
    std::string Text;
    std::string Type;
    bool Show;
    bool ForceOpen;
    int Progress;

    // Progress appears only while Show is true: 40 with type "assets" gives "assets:40", -1 gives
    // "assets:-1", and with Show false the result is "assets:closed" whatever the progress.
    std::string ToString() const { return Type + ":" + (Show ? std::to_string(Progress) : std::string("closed")); }
};
