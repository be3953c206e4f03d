/*
 * Brings up an OpenGL ES 3 context through EGL without a window. Create runs Initialize, which
 * wraps InitializePlatform in a record of the driver modules loaded meanwhile. InitializePlatform
 * finds candidate displays and hands them one at a time to InitializeDisplay until one yields a
 * current context. The resulting handles are stored as void pointers, which MakeCurrent and the
 * destructor cast back to EGL types.
 */
#include "platform/render/HeadlessContext.h"

#include "platform/render/DriverModules.h"
#include "platform/render/RenderLog.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace Render {

namespace {

// Matches whole names in a space-separated list, where a plain strstr would also accept a longer
// name that merely contains aName. Looking for "EGL_EXT_device" in "EGL_EXT_device_base" finds a
// hit followed by '_', so it is rejected and the search resumes one character on. A null list,
// which eglQueryString returns on failure, counts as having no extensions.
bool HasExtension(const char* aList, const char* aName)
{
    if (!aList)
        return false;
    const std::size_t length = std::strlen(aName);
    for (const char* p = std::strstr(aList, aName); p; p = std::strstr(p + 1, aName)) {
        const bool startOk = p == aList || p[-1] == ' ';
        const bool endOk = p[length] == '\0' || p[length] == ' ';
        if (startOk && endOk)
            return true;
    }
    return false;
}

// eglGetError also resets the stored error, so call this once per failure and before any other EGL
// call. EGL_BAD_DISPLAY, for example, comes out as "0x3008".
std::string EglErrorText()
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%04x", static_cast<unsigned>(eglGetError()));
    return buffer;
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create()
{
    std::unique_ptr<HeadlessContext> context(new HeadlessContext());
    if (!context->Initialize())
        return nullptr;
    return context;
}

HeadlessContext::~HeadlessContext()
{
    // Unbinding comes first because EGL only marks a current context or surface for deletion.
    // eglTerminate comes last because the destroy calls need an initialised display. The surface
    // is null when the context runs surfaceless.
    if (_display) {
        EGLDisplay display = static_cast<EGLDisplay>(_display);
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (_surface)
            eglDestroySurface(display, static_cast<EGLSurface>(_surface));
        if (_context)
            eglDestroyContext(display, static_cast<EGLContext>(_context));
        eglTerminate(display);
    }
    // Runs even without a display, since the EGL calls of a failed start also leave per-thread
    // state behind.
    eglReleaseThread();
}

bool HeadlessContext::Initialize()
{
    // Must be taken before the first EGL call, which can load driver libraries; a later snapshot
    // would already list them as old. The comparison afterwards also runs when no display worked,
    // as failed attempts load libraries too.
    const std::set<std::string> before = DriverModules::Loaded();
    const bool ready = InitializePlatform();
    DriverModules::KeepLoadedSince(before);
    return ready;
}

bool HeadlessContext::InitializePlatform()
{
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Both tests are needed: eglGetProcAddress may return a non-null pointer for a function the
    // implementation does not support.
    if (!getPlatformDisplay || !HasExtension(clientExtensions, "EGL_EXT_platform_base")) {
        LogError("Render: EGL has no platform display support");
        return false;
    }

    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && InitializeDisplay(display))
            return true;
    }

    if (HasExtension(clientExtensions, "EGL_EXT_platform_device")) {
        auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
        EGLint count = 0;
        // With no array, this call only reports how many devices exist. The second call fills the
        // array and writes back the number actually returned, which bounds the loop.
        if (queryDevices && queryDevices(0, nullptr, &count) && count > 0) {
            std::vector<EGLDeviceEXT> devices(static_cast<std::size_t>(count));
            queryDevices(count, devices.data(), &count);
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay display =
                    getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[static_cast<std::size_t>(i)], nullptr);
                if (display != EGL_NO_DISPLAY && InitializeDisplay(display))
                    return true;
            }
        }
    }

    LogError("Render: no headless EGL display could be initialised (" + EglErrorText() + ")");
    return false;
}

bool HeadlessContext::InitializeDisplay(void* aDisplay)
{
    EGLDisplay display = static_cast<EGLDisplay>(aDisplay);
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor))
        return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        eglTerminate(display);
        return false;
    }

    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // A failed call leaves configCount at 0, so it is handled below like a search that matched
    // nothing.
    eglChooseConfig(display, configAttributes, &config, 1, &configCount);

    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    const bool surfaceless = HasExtension(displayExtensions, "EGL_KHR_surfaceless_context");
    const bool configless = HasExtension(displayExtensions, "EGL_KHR_no_config_context") ||
                            HasExtension(displayExtensions, "EGL_MESA_configless_context");
    // Going without a config takes both extensions: configless to create the context, and
    // surfaceless because a pbuffer needs a config. With no config and only one of the two, the
    // display is given up.
    if (configCount < 1 && !(surfaceless && configless)) {
        eglTerminate(display);
        return false;
    }

    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context =
        eglCreateContext(display, configCount > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return false;
    }

    EGLSurface surface = EGL_NO_SURFACE;
    // Reaching this branch implies configCount is at least 1, because the check above rejects a
    // missing config unless surfaceless is offered.
    if (!surfaceless) {
        // Everything is drawn into framebuffer objects; the pbuffer only
        // satisfies drivers that cannot make a context current without one.
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = configCount > 0 ? eglCreatePbufferSurface(display, config, pbufferAttributes) : EGL_NO_SURFACE;
        if (surface == EGL_NO_SURFACE) {
            eglDestroyContext(display, context);
            eglTerminate(display);
            return false;
        }
    }

    // The fields are filled only once everything exists, so each earlier failure releases its own
    // local handles. They must be set before MakeCurrent, which reads them.
    _display = display;
    _context = context;
    _surface = surface == EGL_NO_SURFACE ? nullptr : surface;
    if (!MakeCurrent()) {
        LogError("Render: eglMakeCurrent failed (" + EglErrorText() + ")");
        return false;
    }
    return true;
}

bool HeadlessContext::MakeCurrent()
{
    // A null surface becomes EGL_NO_SURFACE, which EGL accepts alongside a real context only with
    // the surfaceless extension. The one surface serves for both drawing and reading.
    EGLSurface surface = _surface ? static_cast<EGLSurface>(_surface) : EGL_NO_SURFACE;
    return eglMakeCurrent(static_cast<EGLDisplay>(_display), surface, surface, static_cast<EGLContext>(_context)) ==
           EGL_TRUE;
}

} // namespace Render
