#pragma once

namespace Render {

// Drains every pending GL error (logging each with aWhere) and says whether
// there was none, so no error is ever left for the next caller to trip over.
bool GlCheck(const char* aWhere);

// Drains pending errors without logging them.
void GlClearErrors();

} // namespace Render
