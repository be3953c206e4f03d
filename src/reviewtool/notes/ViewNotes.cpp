#include "src/reviewtool/notes/ViewNotes.h"

namespace ReviewTool {

void ViewNotes::Register(Mvc::Facade&)
{}

} // namespace ReviewTool
