#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "queue add SEGMENT SLOT", "queue start", "queue status": the offline
// request queue of the stored session, printing the signed-in account's
// requests and the queue's state.
ServiceCheck::Subcommand QueueCommand();
