#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "save SEGMENT SLOT", "delete SEGMENT SLOT" and "list": the configuration
// service requests on the stored session, printing the outcome and the slot.
ServiceCheck::Subcommand SaveCommand();
ServiceCheck::Subcommand DeleteCommand();
ServiceCheck::Subcommand ListCommand();
