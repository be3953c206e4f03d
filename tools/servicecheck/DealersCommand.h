#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "dealers COUNTRY LAT LONG": the dealer search of the dealer-locator client,
// printing the reply or the one failure with its class.
ServiceCheck::Subcommand DealersCommand();
