#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "hash-secret KIND --file F": one salted digest of a typed code into the
// access-secrets file (the code is read from the standard input, never from
// the command line, where other users could see it).
ServiceCheck::Subcommand HashSecretCommand();
