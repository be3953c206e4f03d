#pragma once

// The one place that pulls in the OpenGL ES 3 API, so every file sees the same
// declarations and extension prototypes.
#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
