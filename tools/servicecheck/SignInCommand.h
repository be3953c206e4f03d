#pragma once

#include "tools/servicecheck/ServiceCheck.h"

// "sign-in": the browser sign-in against an identity provider (the stand-in
// with --auto-approve for a run without a person), printing the login states;
// "restore": the stored session read back and checked.
ServiceCheck::Subcommand SignInCommand();
ServiceCheck::Subcommand RestoreCommand();
