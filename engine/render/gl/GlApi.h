#pragma once

// GL entry points come straight from GLVND's libOpenGL, which dispatches to whichever context
// SDL made current (EGL offscreen, GLX or EGL in a window). Only engine/render/gl and the overlay include this.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
