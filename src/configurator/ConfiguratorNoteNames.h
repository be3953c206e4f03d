#pragma once

// The notification names the configurator sends and is bound to.
#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/model/ViewNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
