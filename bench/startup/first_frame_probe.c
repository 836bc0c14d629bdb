// Preloaded into a program under measurement: at the program's first buffer swap it
// hands the frame to the real swap, waits until the X server has it, and ends the process
// with kFirstFrameExit, so the process's lifetime is its time to the first presented
// frame. Covers GLX and EGL, whichever the Qt platform plugin uses. Where
// VELL_FIRST_FRAME_SIZE_FILE names a file, the frame's size goes into it as "WxH", so
// that the driver can tell frames of the same size are compared.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

// Told apart from any status the program itself ends with.
enum { kFirstFrameExit = 97 };

static void WaitForServer(void* display) {
  int (*xsync)(void*, int) = (int (*)(void*, int))dlsym(RTLD_DEFAULT, "XSync");
  if (xsync && display) xsync(display, 0);
}

static void TellSize(long width, long height) {
  const char* path = getenv("VELL_FIRST_FRAME_SIZE_FILE");
  if (!path || !*path) return;
  FILE* file = fopen(path, "w");
  if (!file) return;
  fprintf(file, "%ldx%ld\n", width, height);
  fclose(file);
}

// Xlib's XGetGeometry, looked up as XSync is: the probe links no X library of its own.
static void TellDrawableSize(void* display, unsigned long drawable) {
  typedef int (*GetGeometry)(void*, unsigned long, unsigned long*, int*, int*, unsigned*,
                             unsigned*, unsigned*, unsigned*);
  GetGeometry getGeometry = (GetGeometry)dlsym(RTLD_DEFAULT, "XGetGeometry");
  unsigned long root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (getGeometry && display &&
      getGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth)) {
    TellSize(width, height);
  }
}

static void TellSurfaceSize(void* display, void* surface) {
  enum { kEglHeight = 0x3056, kEglWidth = 0x3057 };
  typedef unsigned (*QuerySurface)(void*, void*, int, int*);
  QuerySurface query = (QuerySurface)dlsym(RTLD_DEFAULT, "eglQuerySurface");
  int width = 0, height = 0;
  if (query && query(display, surface, kEglWidth, &width) &&
      query(display, surface, kEglHeight, &height)) {
    TellSize(width, height);
  }
}

void glXSwapBuffers(void* display, unsigned long drawable) {
  void (*real)(void*, unsigned long) =
      (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
  if (real) real(display, drawable);
  WaitForServer(display);
  TellDrawableSize(display, drawable);
  _exit(kFirstFrameExit);
}

unsigned eglSwapBuffers(void* display, void* surface) {
  unsigned (*real)(void*, void*) = (unsigned (*)(void*, void*))dlsym(RTLD_NEXT, "eglSwapBuffers");
  if (real) real(display, surface);
  TellSurfaceSize(display, surface);
  _exit(kFirstFrameExit);
}
