// One frame, top to bottom: the ink pass sums every particle additively on black, the
// paper pass inverts the sum onto the paper colour, then the notice is written over the
// top-left corner. Nothing carries over between frames.
#include <GL/gl.h>

#include <QWindow>
#include <algorithm>
#include <cstring>

#include "canvas/notice.h"
#include "canvas/vell_view.h"
#include "framework/dc.h"

namespace {

constexpr GLfloat kPaperColour[3] = {0.9f, 0.9f, 0.85f};

// One textured quad per particle, 2s by 2s centred on it; t = 0 at the bottom, so the
// sprite (stored bottom row first) stands upright.
void DrawParticles(const InkParticle* first, const InkParticle* last) {
  for (const InkParticle* p = first; p != last; ++p) {
    const float x = p->x, y = p->y, s = p->size;
    glColor3fv(&p->red);
    glTexCoord2f(0, 0);
    glVertex2f(x - s, y - s);
    glTexCoord2f(0, 1);
    glVertex2f(x - s, y + s);
    glTexCoord2f(1, 1);
    glVertex2f(x + s, y + s);
    glTexCoord2f(1, 0);
    glVertex2f(x + s, y - s);
  }
}

// The paper pass over an ink pass that drew nothing: the pass would leave the paper
// colour itself wherever it covers, so the viewport is cleared to it instead, the same
// pixels without a draw. A software renderer such as llvmpipe compiles code for each new
// combination of drawing state at its first draw; a frame of plain paper, as the first
// frame always is, then needs none, and the window shows sooner. The scissor limits the
// clear to the viewport as the quad is; the clear colour and the scissor are given back.
void ClearViewportToPaper() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
  glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(kPaperColour[0], kPaperColour[1], kPaperColour[2], 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glPopAttrib();
}

}  // namespace

void CVellView::OnDraw(CDC* dc) {
  // On this platform the notice goes into the back buffer before it is presented (the
  // framework swaps after OnDraw), which puts it over the finished picture as well.
  if (renderContext) {
    DrawScene();
    DrawNotice();
    return;
  }
  // Without a GL surface the text is written through the raster paint device.
  for (const NoticeLine& line : kNoticeLines) {
    dc->TextOut(0, line.y, line.text, static_cast<int>(std::strlen(line.text)));
  }
}

void CVellView::DrawNotice() {
  // Text is placed in device-independent pixels and written at device resolution.
  const int width = ToDevicePixels(windowDC->width());
  const int height = ToDevicePixels(windowDC->height());
  notice_.Prepare(CDC::SystemFixedFont(), DevicePixelRatio(), height);
  notice_.Draw(width, height);
}

void CVellView::DrawScene() {
  // Ink pass.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  glBindTexture(GL_TEXTURE_2D, spriteTexture);

  // The newest particles, oldest first, each slot once: the range wraps at most once
  // around the ring, so it is at most two contiguous runs of slots.
  const DrawRange range = NewestParticles(brush);
  const InkParticle* ring = brush.ringData();
  const int begin = static_cast<int>(range.begin % kRingSize);
  const int total = static_cast<int>(range.end - range.begin);
  const int firstRun = std::min(total, kRingSize - begin);
  // Without particles the pass is not begun at all: beginning a primitive in a new
  // combination of state has the renderer build its fixed-function programs for it
  // (about 1.5 ms with llvmpipe), which the first frame, always without ink, can skip.
  if (total > 0) {
    glBegin(GL_QUADS);
    DrawParticles(ring + begin, ring + begin + firstRun);
    DrawParticles(ring, ring + (total - firstRun));
    glEnd();
  }

  // Paper pass: paper * (1 - ink) over exactly the projected volume.
  glDisable(GL_TEXTURE_2D);
  glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
  glColor3fv(kPaperColour);
  if (total == 0) {
    ClearViewportToPaper();
  } else {
    const float halfWidth = static_cast<float>(canvasWidth / 2);
    const float halfHeight = static_cast<float>(canvasHeight / 2);
    glBegin(GL_QUADS);
    glVertex2f(-halfWidth, -halfHeight);
    glVertex2f(halfWidth, -halfHeight);
    glVertex2f(halfWidth, halfHeight);
    glVertex2f(-halfWidth, halfHeight);
    glEnd();
  }
  glDisable(GL_BLEND);

  drawnCount_ = range.end;
  drawnWidth_ = canvasWidth;
  drawnHeight_ = canvasHeight;
}
