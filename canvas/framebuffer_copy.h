#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <span>

// Copies rectangles of a texture into the current draw framebuffer (the window's back
// buffer) with a framebuffer blit, where the driver offers framebuffer objects and blits
// (GL_EXT_framebuffer_object with GL_EXT_framebuffer_blit, or GL_ARB_framebuffer_object).
//
// Why not a textured quad: a software renderer such as llvmpipe copies a rectangle with
// a plain memory copy, where its first textured quad makes it compile drawing code for
// that combination of state (several MiB of generated code and some milliseconds, paid
// at the first frame). Without the extensions the caller draws quads instead.
class FramebufferCopy {
 public:
  FramebufferCopy() = default;
  FramebufferCopy(const FramebufferCopy&) = delete;
  FramebufferCopy& operator=(const FramebufferCopy&) = delete;

  // Reads from `texture` (level 0) from now on. The GL context must be current. False
  // when the context offers no framebuffer blits or cannot read from the texture; the
  // copy is then not ready.
  bool Attach(GLuint texture);
  bool ready() const { return framebuffer_ != 0; }

  // A rectangle of the texture, width x height texels from (srcX, srcY), and where it
  // goes in the draw framebuffer; rows are counted upwards, as GL counts them.
  struct Rectangle {
    int srcX, srcY, width, height;
    int dstX, dstY;
  };
  // Copies the rectangles texel for pixel, each moved up by `dstYOffset` rows, binding
  // the texture for reading once for all of them. The scissor test does not apply; the
  // read framebuffer binding is given back.
  void Copy(std::span<const Rectangle> rectangles, int dstYOffset) const;

  // Deletes the framebuffer object; the context must be current.
  void Release();

 private:
  bool ResolveFunctions();

  PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers_ = nullptr;
  PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers_ = nullptr;
  PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer_ = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebufferTexture2D_ = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC checkFramebufferStatus_ = nullptr;
  PFNGLBLITFRAMEBUFFEREXTPROC blitFramebuffer_ = nullptr;
  GLuint framebuffer_ = 0;
};
