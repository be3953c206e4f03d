#pragma once

// The menu state is declared with the core's notes, beside the notes that
// carry it (src/core/notes/ApplicationNotes.h).
#include "src/core/notes/MenuState.h"
