// Sanitizer defaults of every test program (ASAN_OPTIONS still adds to them).
//
// GCC 12's LeakSanitizer tracks dynamic TLS through __tls_get_addr and, at
// exit, reads a bogus block range for the GL driver's dynamic TLS, so the leak
// check itself crashes ("Tracer caught signal 11") after a passing test. Not
// taking dynamic TLS as a root can only report more leaks, never hide one.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
