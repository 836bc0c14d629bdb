/*
 * Hosts a canvas view in a window of its own for GL tests. The constructor creates the view in
 * that window, fills the window with a margin-free layout, and waits until the surface is exposed.
 * The destructor deletes any white texture with the view's context current, then destroys the
 * view. Helpers lay particles through the view's own mouse handlers, then either read single
 * pixels back from the back buffer after DrawScene or present a frame and grab it from the screen.
 */
#include "tests/canvas/canvas_fixture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

CanvasFixture::CanvasFixture(int width, int height, CVellView* view)
    : view_(view ? view : new CVellView()) {
  window_.setWindowTitle(QStringLiteral("canvas test"));
  CREATESTRUCT cs;
  EXPECT_TRUE(view_->Create(&window_, cs));
  auto* layout = new QVBoxLayout(&window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_->widget());
  window_.resize(width, height);
  window_.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(view_->surface()));
  QTest::qWait(20);
}

CanvasFixture::~CanvasFixture() {
  // whiteTexture_ is nonzero only after UseWhiteSprite ran. glDeleteTextures acts on the current
  // context, so the view's context is made current first.
  if (whiteTexture_ && view_->renderContext) {
    view_->renderContext->makeCurrent(view_->surface());
    glDeleteTextures(1, &whiteTexture_);
  }
  view_->DestroyWindow();
}

void CanvasFixture::UseWhiteSprite() {
  ASSERT_TRUE(view_->renderContext->makeCurrent(view_->surface()));
  const unsigned char white[3] = {255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // One RGB texel row is 3 bytes, not a multiple of the default alignment of 4. Alignment goes
  // back to 4 afterwards, so later uploads see the default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  view_->spriteTexture = whiteTexture_;
}

void CanvasFixture::LayParticleAt(int canvasX, int canvasY) {
  CVellView& v = *view_;
  // The canvas origin is the centre with y up, while client y grows downward: in a 200x100 canvas,
  // canvas (-20, 10) becomes client (80, 40).
  const int clientX = canvasX + v.canvasWidth / 2;
  const int clientY = v.canvasHeight / 2 - canvasY;
  // The first move with no button only records the position. After the press, a move of distance 0
  // lays the particle there.
  v.OnMouseMove(0, QPoint(clientX, clientY));
  v.OnLButtonDown(MK_LBUTTON, QPoint(clientX, clientY));
  v.OnMouseMove(MK_LBUTTON, QPoint(clientX, clientY));
}

std::array<int, 3> CanvasFixture::PixelAt(int canvasX, int canvasY) {
  CVellView& v = *view_;
  EXPECT_TRUE(v.renderContext->makeCurrent(v.surface()));
  v.DrawScene();
  glFinish();
  unsigned char rgba[4] = {};
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Canvas (x, y) covers the pixel whose lower-left corner is there; rows count from
  // the bottom in GL.
  glReadPixels(canvasX + v.canvasWidth / 2, canvasY + v.canvasHeight / 2, 1, 1, GL_RGBA,
               GL_UNSIGNED_BYTE, rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

bool CanvasFixture::ResizeClient(int width, int height) {
  window_.resize(width, height);
  QWindow* surface = view_->surface();
  // The view hears of the new size from the window system's resize event, after the
  // window itself has taken it.
  const int canvasWidth = std::max(width, int{CVellView::kMinCanvasSize});
  const int canvasHeight = std::max(height, int{CVellView::kMinCanvasSize});
  return QTest::qWaitFor(
      [&] {
        return surface->size() == QSize(width, height) && view_->canvasWidth == canvasWidth &&
               view_->canvasHeight == canvasHeight;
      },
      2000);
}

std::array<int, 3> CanvasFixture::SceneAtWindowPixel(int x, int y) {
  CVellView& v = *view_;
  EXPECT_TRUE(v.renderContext->makeCurrent(v.surface()));
  v.DrawScene();
  glFinish();
  unsigned char rgba[4] = {};
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom.
  const int rows = qRound(v.surface()->height() * v.surface()->devicePixelRatio());
  glReadPixels(x, rows - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

QImage CanvasFixture::PaintAndGrab() {
  view_->PaintNow();
  QTest::qWait(20);  // let the X server take the presented picture
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(view_->surface()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

std::array<int, 3> RgbAt(const QImage& image, int x, int y) {
  const QRgb pixel = image.pixel(x, y);
  return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

void ExpectRgbNear(std::array<int, 3> actual, std::array<int, 3> expected, int tolerance,
                   const char* what) {
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(actual[c], expected[c], tolerance)
        << what << ": channel " << c << " is (" << actual[0] << ", " << actual[1] << ", "
        << actual[2] << ")";
  }
}
