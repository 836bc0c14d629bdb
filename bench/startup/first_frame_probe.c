// Preloaded into a program under measurement: at the program's first buffer swap it
// hands the frame to the real swap, waits until the X server has it, and ends the process
// with kFirstFrameExit, so the process's lifetime is its time to the first presented
// frame. Covers GLX and EGL, whichever the Qt platform plugin uses.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

// Told apart from any status the program itself ends with.
enum { kFirstFrameExit = 97 };

static void WaitForServer(void* display) {
  int (*xsync)(void*, int) = (int (*)(void*, int))dlsym(RTLD_DEFAULT, "XSync");
  if (xsync && display) xsync(display, 0);
}

void glXSwapBuffers(void* display, unsigned long drawable) {
  void (*real)(void*, unsigned long) =
      (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
  if (real) real(display, drawable);
  WaitForServer(display);
  _exit(kFirstFrameExit);
}

unsigned eglSwapBuffers(void* display, void* surface) {
  unsigned (*real)(void*, void*) = (unsigned (*)(void*, void*))dlsym(RTLD_NEXT, "eglSwapBuffers");
  if (real) real(display, surface);
  _exit(kFirstFrameExit);
}
