#pragma once

// The offline request queue lives with the web services; new code includes
// src/services/OfflineStorageProxy.h.
#include "src/services/OfflineStorageProxy.h"
