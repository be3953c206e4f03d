/*
 * Gives Register an empty body, so calling it binds nothing.
 */
#include "src/core/notes/MessageBoxNotes.h"

void MessageBoxNotes::Register(Mvc::Facade&)
{}
