/*
 * Finds or makes the OpenGL ES context, and counts closings so that others notice when their
 * object names have lapsed. The display and context here are set just when no host context was
 * current.
 */
#include "engine/render/gl/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "base/log.h"

namespace zorvic::GlContext {
namespace {

EGLDisplay display = EGL_NO_DISPLAY;
EGLContext context = EGL_NO_CONTEXT;
unsigned closings = 0;

bool openSurfaceless() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

bool ensure() {
    // glGetString gives null when no context is current, which serves as the test for a host's.
    if (glGetString(GL_VERSION) || openSurfaceless()) return true;
    logMessage("No OpenGL ES context: EGL error 0x%x", eglGetError());
    return false;
}

bool isOwn() {
    return context != EGL_NO_CONTEXT;
}

void close() {
    ++closings;
    if (!isOwn()) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Forgetting the context makes isOwn false and lets a later ensure open a new one.
    eglDestroyContext(display, std::exchange(context, EGL_NO_CONTEXT));
}

unsigned generation() {
    return closings;
}

}  // namespace zorvic::GlContext
