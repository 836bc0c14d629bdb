/*
 * Resolves the framebuffer-object and blit entry points from the current Qt GL context and uses
 * them to copy texture rectangles into the draw framebuffer. Attach keeps one framebuffer object
 * with the texture's level 0 as its colour attachment on the read target. Copy blits from that
 * object into whatever draw framebuffer is bound. Both save and restore the read-framebuffer
 * binding around their work. A non-null blitFramebuffer_ is the sign that all six functions were
 * resolved, and a non-zero framebuffer_ the sign that a complete attachment exists.
 */
#include "canvas/framebuffer_copy.h"

#include <QOpenGLContext>

namespace {

// The functions under their extension names, or under the core names of
// GL_ARB_framebuffer_object (the same signatures).
template <typename Function>
Function Resolve(QOpenGLContext& context, const char* extName, const char* coreName,
                 bool useExt) {
  return reinterpret_cast<Function>(context.getProcAddress(useExt ? extName : coreName));
}

}  // namespace

bool FramebufferCopy::ResolveFunctions() {
  if (blitFramebuffer_) return true;
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return false;
  // The EXT names are taken only when both EXT extensions are present; otherwise the ARB core
  // names are used.
  const bool ext = context->hasExtension("GL_EXT_framebuffer_object") &&
                   context->hasExtension("GL_EXT_framebuffer_blit");
  if (!ext && !context->hasExtension("GL_ARB_framebuffer_object")) return false;
  genFramebuffers_ = Resolve<PFNGLGENFRAMEBUFFERSEXTPROC>(*context, "glGenFramebuffersEXT",
                                                           "glGenFramebuffers", ext);
  deleteFramebuffers_ = Resolve<PFNGLDELETEFRAMEBUFFERSEXTPROC>(
      *context, "glDeleteFramebuffersEXT", "glDeleteFramebuffers", ext);
  bindFramebuffer_ = Resolve<PFNGLBINDFRAMEBUFFEREXTPROC>(*context, "glBindFramebufferEXT",
                                                           "glBindFramebuffer", ext);
  framebufferTexture2D_ = Resolve<PFNGLFRAMEBUFFERTEXTURE2DEXTPROC>(
      *context, "glFramebufferTexture2DEXT", "glFramebufferTexture2D", ext);
  checkFramebufferStatus_ = Resolve<PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC>(
      *context, "glCheckFramebufferStatusEXT", "glCheckFramebufferStatus", ext);
  blitFramebuffer_ = Resolve<PFNGLBLITFRAMEBUFFEREXTPROC>(*context, "glBlitFramebufferEXT",
                                                           "glBlitFramebuffer", ext);
  const bool all = genFramebuffers_ && deleteFramebuffers_ && bindFramebuffer_ &&
                   framebufferTexture2D_ && checkFramebufferStatus_ && blitFramebuffer_;
  // The other pointers may stay set, but callers test only this one.
  if (!all) blitFramebuffer_ = nullptr;
  return all;
}

bool FramebufferCopy::Attach(GLuint texture) {
  if (!texture || !ResolveFunctions()) {
    Release();
    return false;
  }
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &previous);
  // The object is created once and reused; attaching a new texture replaces the old attachment.
  if (!framebuffer_) genFramebuffers_(1, &framebuffer_);
  bindFramebuffer_(GL_READ_FRAMEBUFFER_EXT, framebuffer_);
  framebufferTexture2D_(GL_READ_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                        texture, 0);
  const bool complete =
      checkFramebufferStatus_(GL_READ_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
  // The previous binding goes back before any Release, so the read target is never left on an
  // object that is about to be deleted.
  bindFramebuffer_(GL_READ_FRAMEBUFFER_EXT, static_cast<GLuint>(previous));
  // An incomplete attachment deletes the object, so ready() turns false and NoticeTexture falls
  // back to quads.
  if (!complete) Release();
  return complete;
}

void FramebufferCopy::Copy(std::span<const Rectangle> rectangles, int dstYOffset) const {
  // framebuffer_ is only non-zero after ResolveFunctions succeeded, so the pointers used below are
  // set.
  if (!framebuffer_ || rectangles.empty()) return;
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &previous);
  glPushAttrib(GL_SCISSOR_BIT);
  glDisable(GL_SCISSOR_TEST);
  bindFramebuffer_(GL_READ_FRAMEBUFFER_EXT, framebuffer_);
  for (const Rectangle& r : rectangles) {
    // Empty or negative sizes are skipped rather than passed to the blit.
    if (r.width <= 0 || r.height <= 0) continue;
    // For example, with dstY -20 and an offset of 600, rows 580 to 600 are written, which is the
    // top 20 rows of a 600-row window.
    const int dstY = r.dstY + dstYOffset;
    // Same size on both sides and no flip: a copy, whatever the filter says.
    blitFramebuffer_(r.srcX, r.srcY, r.srcX + r.width, r.srcY + r.height, r.dstX, dstY,
                     r.dstX + r.width, dstY + r.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  bindFramebuffer_(GL_READ_FRAMEBUFFER_EXT, static_cast<GLuint>(previous));
  glPopAttrib();
}

void FramebufferCopy::Release() {
  // If the functions were never resolved, the delete function is null and only the name is
  // cleared.
  if (framebuffer_ && deleteFramebuffers_) deleteFramebuffers_(1, &framebuffer_);
  framebuffer_ = 0;
}
