// Preloaded into a bench run (LD_PRELOAD), it sees every frame the process
// reads back with glReadPixels (RGBA, 8 bits). With FRAME_COMPARE_SAVE=DIR it
// writes each frame to DIR/NNNN.rgba; with FRAME_COMPARE_WITH=DIR it compares
// each frame with the one of the same number there instead and prints, when
// the process ends, the frames compared, those that differ, the pixels and
// channel values that differ and the largest difference of a channel value.
// Two builds' runs of the same batch read the same frames in the same order,
// so the second run measures what its build changed in the pictures.
#define _GNU_SOURCE
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int frames;
static long compared, differingFrames, differingPixels, differingValues, largest;
static long steps[4];

static void Report(void)
{
    if (getenv("FRAME_COMPARE_WITH"))
        fprintf(stderr,
                "frame_compare: %ld frames compared, %ld differ; %ld pixels and %ld channel values differ, the "
                "largest by %ld (values off by 1: %ld, 2: %ld, 3: %ld, more: %ld)\n",
                compared, differingFrames, differingPixels, differingValues, largest, steps[0], steps[1], steps[2],
                steps[3]);
}

static void Handle(GLint aX, GLint aY, GLsizei aWidth, GLsizei aHeight, const unsigned char* aPixels)
{
    const char* save = getenv("FRAME_COMPARE_SAVE");
    const char* with = getenv("FRAME_COMPARE_WITH");
    if ((!save && !with) || aX != 0 || aY != 0 || aWidth <= 0 || aHeight <= 0)
        return;
    const size_t size = (size_t)aWidth * (size_t)aHeight * 4;
    char path[4096];
    snprintf(path, sizeof path, "%s/%04d_%dx%d.rgba", save ? save : with, frames++, aWidth, aHeight);
    if (save) {
        FILE* file = fopen(path, "wb");
        if (file) {
            fwrite(aPixels, 1, size, file);
            fclose(file);
        }
        return;
    }
    FILE* file = fopen(path, "rb");
    if (!file) {
        fprintf(stderr, "frame_compare: no frame %s to compare with\n", path);
        return;
    }
    unsigned char* other = malloc(size);
    const size_t got = other ? fread(other, 1, size, file) : 0;
    fclose(file);
    if (got != size) {
        free(other);
        return;
    }
    ++compared;
    long pixels = 0;
    for (size_t i = 0; i < size; i += 4) {
        int differs = 0;
        for (size_t c = 0; c < 3; ++c) {
            const long step = labs((long)aPixels[i + c] - (long)other[i + c]);
            if (step == 0)
                continue;
            differs = 1;
            ++differingValues;
            ++steps[step > 3 ? 3 : step - 1];
            if (step > largest)
                largest = step;
        }
        pixels += differs;
    }
    differingPixels += pixels;
    differingFrames += pixels > 0;
    free(other);
}

void glReadPixels(GLint aX, GLint aY, GLsizei aWidth, GLsizei aHeight, GLenum aFormat, GLenum aType, void* aPixels)
{
    static void (*real)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    static int registered;
    if (!real)
        real = (void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))dlsym(RTLD_NEXT, "glReadPixels");
    if (!registered) {
        registered = 1;
        atexit(Report);
    }
    real(aX, aY, aWidth, aHeight, aFormat, aType, aPixels);
    GLint pack = 0;
    glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &pack);
    if (aFormat == GL_RGBA && aType == GL_UNSIGNED_BYTE && aPixels && pack == 0)
        Handle(aX, aY, aWidth, aHeight, (const unsigned char*)aPixels);
}
