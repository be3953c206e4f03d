#pragma once

// The consumer notification names the configurator sends and is bound to.
#include "src/configurator/PendingShellNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
