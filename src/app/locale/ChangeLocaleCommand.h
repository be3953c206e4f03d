#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>

struct LocaleVO;

namespace Bikeloft {

struct CountryData;

// Applies a requested country and language to the feed loader and the
// texts, and, once the texts are loaded, stores the choice, reports it and
// reloads what the change needs: the segments feed for a new language in the
// same publication, every feed (and the city) for a new publication.
class ChangeLocaleCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

private:
    void HandleLocaleUpdate(const LocaleVO& aLocale);
    void HandleLocaleLoaded(const LocaleVO& aLocale);
    void HandleLocaleReloaded(const LocaleVO& aLocale);
    // The country to apply for an id no publication lists: none the first
    // time in a run (the internet check runs again), then the first listed one.
    std::shared_ptr<const CountryData> HandleUnknownCountry(const std::string& aCountryID);
};

} // namespace Bikeloft
