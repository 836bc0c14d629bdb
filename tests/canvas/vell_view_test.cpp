// The occlusion query functions (OpenGL 1.5) are declared only on request.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "bitmap/dib_error_reporter.h"
#include "tests/canvas/canvas_fixture.h"

namespace {

constexpr std::array<int, 3> kPaper = {230, 230, 217};  // (0.9, 0.9, 0.85) in 8 bits

TEST(CanvasFrame, EmptyCanvasIsPaperEverywhere) {
  CanvasFixture canvas(200, 100);
  for (auto [x, y] : {std::pair{0, 0}, {-100, -50}, {99, 49}, {-100, 49}, {99, -50}}) {
    ExpectRgbNear(canvas.PixelAt(x, y), kPaper, 1, "paper");
  }
}

// The back buffer of the current context, bottom row first, as bytes R, G, B, A.
std::vector<unsigned char> ReadBackBuffer(int width, int height) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

// The first pixel (GL rows, from the bottom) where two read-backs differ in colour, or
// empty when they agree.
std::string FirstDifference(const std::vector<unsigned char>& actual,
                            const std::vector<unsigned char>& expected, int width) {
  for (size_t i = 0; i + 3 < actual.size() && i + 3 < expected.size(); i += 4) {
    if (std::equal(&actual[i], &actual[i] + 3, &expected[i])) continue;
    const int pixel = static_cast<int>(i / 4);
    return "pixel (" + std::to_string(pixel % width) + ", " + std::to_string(pixel / width) +
           ") is " + std::to_string(actual[i]) + "," + std::to_string(actual[i + 1]) + "," +
           std::to_string(actual[i + 2]) + ", expected " + std::to_string(expected[i]) + "," +
           std::to_string(expected[i + 1]) + "," + std::to_string(expected[i + 2]);
  }
  return actual.size() == expected.size() ? "" : "sizes differ";
}

// The paper pass drawn over black as a frame with ink draws it, in the view's current
// viewport and projection.
std::vector<unsigned char> PaperPassOverBlack(const CVellView& view, int width, int height) {
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
  glColor3f(0.9f, 0.9f, 0.85f);
  const float halfWidth = static_cast<float>(view.canvasWidth / 2);
  const float halfHeight = static_cast<float>(view.canvasHeight / 2);
  glBegin(GL_QUADS);
  glVertex2f(-halfWidth, -halfHeight);
  glVertex2f(halfWidth, -halfHeight);
  glVertex2f(halfWidth, halfHeight);
  glVertex2f(-halfWidth, halfHeight);
  glEnd();
  glDisable(GL_BLEND);
  return ReadBackBuffer(width, height);
}

// The samples that pass while the view draws its scene.
GLuint SamplesDrawn(CVellView& view) {
  GLuint query = 0, samples = 0;
  glGenQueries(1, &query);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  view.DrawScene();
  glEndQuery(GL_SAMPLES_PASSED);
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
  glDeleteQueries(1, &query);
  return samples;
}

// A frame without ink, as the first frame always is, shows exactly what the paper pass
// over black shows, also in a viewport smaller than the window (black outside it), yet
// draws no fragment: a software renderer then compiles no drawing code before the
// window first shows. A frame with ink does draw.
TEST(CanvasFrame, InklessFrameIsThePaperPassWithoutADraw) {
  constexpr int kWidth = 200, kHeight = 100;
  CanvasFixture canvas(kWidth, kHeight);
  CVellView& view = canvas.view();
  ASSERT_TRUE(view.renderContext->makeCurrent(view.surface()));
  for (const bool wholeWindow : {true, false}) {
    SCOPED_TRACE(wholeWindow ? "viewport over the whole window" : "a smaller viewport");
    if (!wholeWindow) glViewport(30, 20, 120, 50);
    EXPECT_EQ(SamplesDrawn(view), 0u);
    const std::vector<unsigned char> frame = ReadBackBuffer(kWidth, kHeight);
    const std::vector<unsigned char> paperPass = PaperPassOverBlack(view, kWidth, kHeight);
    EXPECT_EQ(FirstDifference(frame, paperPass, kWidth), "");
    ExpectRgbNear({frame[0], frame[1], frame[2]}, wholeWindow ? kPaper : std::array{0, 0, 0},
                  0, "the bottom-left corner");
  }
  canvas.UseWhiteSprite();
  canvas.LayParticleAt(0, 0);
  EXPECT_GT(SamplesDrawn(view), 0u);
}

// Over a white texel a particle lays its full colour; the paper shows paper * (1 - ink).
TEST(CanvasFrame, InkShowsAsPaperTimesOneMinusInk) {
  const struct {
    const char* what;
    float r, g, b;
    int stacked;
    std::array<int, 3> expected;
  } cases[] = {
      {"one grey particle", 0.2f, 0.2f, 0.2f, 1, {184, 184, 173}},
      {"five stacked saturate", 0.2f, 0.2f, 0.2f, 5, {0, 0, 0}},
      {"red ink removes red", 1.0f, 0.0f, 0.0f, 1, {0, 230, 217}},
  };
  for (const auto& c : cases) {
    CanvasFixture canvas(200, 100);
    canvas.UseWhiteSprite();
    canvas.view().brush.SetInk(c.r, c.g, c.b);
    canvas.LayParticleAt(10, 5);
    for (int i = 1; i < c.stacked; ++i) canvas.view().OnMouseMove(MK_LBUTTON, QPoint(110, 45));
    EXPECT_EQ(canvas.view().brush.count(), c.stacked) << c.what;
    ExpectRgbNear(canvas.PixelAt(10, 5), c.expected, 2, c.what);
    ExpectRgbNear(canvas.PixelAt(-50, -30), kPaper, 1, "away from the ink");
  }
}

// Once more than the ring's size has been laid, each slot is drawn once: drawing from
// emission 0 up to count would draw the newest slots twice and darken them.
TEST(CanvasFrame, FullRingDrawsEverySlotOnce) {
  CanvasFixture canvas(200, 100);
  canvas.UseWhiteSprite();
  CVellView& view = canvas.view();
  view.brush.SetInk(0.0f, 0.0f, 0.0f);
  canvas.LayParticleAt(-80, -40);  // far away
  for (int i = 1; i < kRingSize; ++i) view.OnMouseMove(MK_LBUTTON, QPoint(20, 90));
  view.OnLButtonUp(0, QPoint());
  while (view.brush.brushSize() > 0) view.brush.Tick();
  // 100 particles of about one colour step each, on one spot.
  view.brush.SetInk(1.0f / 255, 1.0f / 255, 1.0f / 255);
  canvas.LayParticleAt(40, 20);
  for (int i = 1; i < 100; ++i) view.OnMouseMove(MK_LBUTTON, QPoint(140, 30));
  ASSERT_EQ(view.brush.count(), kRingSize + 100);
  const int once = static_cast<int>(0.9 * (255 - 100));
  ExpectRgbNear(canvas.PixelAt(40, 20), {once, once, static_cast<int>(0.85 * 155)}, 3,
                "100 steps of ink, drawn once");
}

TEST(CanvasView, ResizeSetsCanvasSizeViewportAndProjection) {
  const struct {
    int cx, cy;
    int width, height;  // stored canvas size
    double halfX, halfY;
  } cases[] = {
      {640, 480, 640, 480, 320, 240},
      {641, 481, 641, 481, 320, 240},  // odd sizes lose the odd pixel in the halves
      {0, 0, 10, 10, 5, 5},            // a minimised frame
      {5, 300, 10, 300, 5, 150},
  };
  CanvasFixture canvas(200, 100);
  CVellView& view = canvas.view();
  for (const auto& c : cases) {
    view.OnSize(0, c.cx, c.cy);
    EXPECT_EQ(view.canvasWidth, c.width);
    EXPECT_EQ(view.canvasHeight, c.height);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // glOrtho(-hx, hx, -hy, hy, -100, 100): a diagonal scale, no translation.
    EXPECT_FLOAT_EQ(m[0], 1.0 / c.halfX) << c.cx << "x" << c.cy;
    EXPECT_FLOAT_EQ(m[5], 1.0 / c.halfY) << c.cx << "x" << c.cy;
    EXPECT_FLOAT_EQ(static_cast<float>(m[10]), static_cast<float>(-2.0 / 200.0));
    EXPECT_FLOAT_EQ(static_cast<float>(m[12]), static_cast<float>(0.0));
    EXPECT_FLOAT_EQ(static_cast<float>(m[13]), static_cast<float>(0.0));
    EXPECT_FLOAT_EQ(static_cast<float>(m[14]), static_cast<float>(0.0));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
  }
}

// The window at sizes other than the usual: the scene is paper in every corner of the
// window, and a real press and move inks the pixel under the pointer's canvas point.
// The canvas is at least 10 x 10, so a smaller window shows only the bottom-left part
// of it, and a client point maps to canvas (x - width / 2, height / 2 - y) of the
// canvas size, not the window's. Sizes and points are in device-independent pixels;
// the ctest entry CanvasWindow.OtherSizesAtScaleTwo runs this again with
// QT_SCALE_FACTOR=2, where each of them covers 2 x 2 device pixels.
TEST(CanvasWindow, OtherSizesArePaperToTheCornersAndInkUnderThePointer) {
  const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                           ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                           : 1.0;
  // The device pixel at the middle of window pixel (x, y).
  const auto device = [scale](int x, int y) {
    return std::pair{int((x + 0.5) * scale), int((y + 0.5) * scale)};
  };
  const struct {
    int width, height;
    QPoint press;     // client point of the press
    QPoint inkPixel;  // window pixel (from the top) that shows the ink; (-1, -1): none
  } cases[] = {
      {11, 7, {5, 5}, {5, 1}},
      {641, 481, {600, 400}, {600, 400}},
      {5, 300, {2, 150}, {2, 149}},
      {1, 1, {0, 0}, {-1, -1}},  // canvas (-5, 5) lies outside the window's one pixel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    CanvasFixture canvas(200, 100);
    CVellView& view = canvas.view();
    ASSERT_EQ(view.surface()->devicePixelRatio(), scale);
    EXPECT_TRUE(canvas.ResizeClient(c.width, c.height));
    EXPECT_EQ(view.canvasWidth, std::max(c.width, 10));
    EXPECT_EQ(view.canvasHeight, std::max(c.height, 10));
    if (view.surface()->size() != QSize(c.width, c.height)) continue;
    const int right = int(c.width * scale) - 1, bottom = int(c.height * scale) - 1;
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      ExpectRgbNear(canvas.SceneAtWindowPixel(x, y), kPaper, 1,
                    ("device corner " + std::to_string(x) + "," + std::to_string(y)).c_str());
    }

    // Pointer events go to the top-level window, which hands them to the canvas under
    // the pointer, as the window system's do.
    canvas.UseWhiteSprite();
    view.brush.SetInk(1.0f, 1.0f, 1.0f);
    QWidget* canvasWidget = view.widget();
    QWindow* window = canvasWidget->window()->windowHandle();
    const auto at = [&](QPoint p) { return canvasWidget->mapTo(canvasWidget->window(), p); };
    const QPoint moved = c.press + QPoint(0, 1);
    QTest::mouseMove(window, at(c.press));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(c.press));
    QTest::mouseMove(window, at(moved));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(moved));
    EXPECT_GE(view.brush.count(), 1);
    if (view.brush.count() < 1) continue;
    EXPECT_EQ(view.brush.ring(0).x, c.press.x() - view.canvasWidth / 2);
    EXPECT_EQ(view.brush.ring(0).y, view.canvasHeight / 2 - c.press.y());
    if (c.inkPixel.x() >= 0) {
      const auto [x, y] = device(c.inkPixel.x(), c.inkPixel.y());
      ExpectRgbNear(canvas.SceneAtWindowPixel(x, y), {0, 0, 0}, 2, "ink under the pointer");
    } else {
      ExpectRgbNear(canvas.SceneAtWindowPixel(0, 0), kPaper, 1, "the window's corner");
    }
  }
}

// Real window events reach the brush: client coordinates from the window system,
// release anywhere ends the stroke, keys set the ink but a keypad digit and a system
// key (Alt with a digit) do not.
TEST(CanvasView, WindowEventsDriveTheBrush) {
  CanvasFixture canvas(200, 100);
  CVellView& view = canvas.view();
  // Pointer events go to the top-level window, which hands them to the widget under the
  // pointer, as the window system's events do.
  QWidget* canvasWidget = view.widget();
  QWindow* window = canvasWidget->window()->windowHandle();
  const auto at = [&](int x, int y) { return canvasWidget->mapTo(canvasWidget->window(), QPoint(x, y)); };
  QTest::mouseMove(window, at(20, 30));
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(20, 30));
  QTest::mouseMove(window, at(23, 34));
  EXPECT_TRUE(view.brush.penDown());
  EXPECT_EQ(view.brush.lastX(), 23);
  EXPECT_EQ(view.brush.lastY(), 34);
  EXPECT_GE(view.brush.count(), 6);
  EXPECT_EQ(view.brush.ring(0).x, 20.0f - 100.0f);
  EXPECT_EQ(view.brush.ring(0).y, 50.0f - 30.0f);
  // A release outside the view still ends the stroke.
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(500, -40));
  EXPECT_FALSE(view.brush.penDown());
  // At a fractional scale positions come with fractions: the client point is the
  // nearest pixel, not the one to the upper left.
  QMouseEvent fractional(QEvent::MouseMove, QPointF(40.6, 30.4), canvasWidget->mapToGlobal(QPointF(40.6, 30.4)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(canvasWidget, &fractional);
  EXPECT_EQ(view.brush.lastX(), 41);
  EXPECT_EQ(view.brush.lastY(), 30);

  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    bool setsKeyOneInk;
  } keys[] = {
      {"main-keyboard 1", Qt::Key_1, Qt::NoModifier, 10, true},
      {"Shift+1 gives '!' on the same key", Qt::Key_Exclam, Qt::ShiftModifier, 10, true},
      {"keypad 1", Qt::Key_1, Qt::KeypadModifier, 87, false},
      {"digit 9", Qt::Key_9, Qt::NoModifier, 18, false},
      {"Alt+1 is a system key", Qt::Key_1, Qt::AltModifier, 10, false},
  };
  for (const auto& k : keys) {
    view.brush.SetInk(0.5f, 0.5f, 0.5f);
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.scanCode, 0, 0, QString());
    QCoreApplication::sendEvent(canvasWidget, &press);
    EXPECT_EQ(view.brush.inkRed(), k.setsKeyOneInk ? 0.0f : 0.5f) << k.what;
    EXPECT_EQ(view.brush.inkGreen(), k.setsKeyOneInk ? 1.0f : 0.5f) << k.what;
  }
}

// Counts the repaint requests that reach a window.
class UpdateRequestCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++count;
    return false;
  }
};

// The 30 ms tick asks for a repaint only when the frame would differ from the one on
// the screen, and never for a hidden window, which is painted when it is shown again.
TEST(CanvasView, TickRequestsARepaintOnlyForANewFrameOfAShownWindow) {
  CanvasFixture canvas(200, 100);
  CVellView& view = canvas.view();
  ASSERT_TRUE(view.HasTimer(CVellView::kTickTimerId));
  UpdateRequestCounter requests;
  view.surface()->installEventFilter(&requests);
  view.PaintNow();
  QTest::qWait(200);  // several ticks
  EXPECT_EQ(requests.count, 0) << "unchanged frame";

  canvas.LayParticleAt(0, 0);
  QTest::qWait(200);
  EXPECT_EQ(requests.count, 1) << "one new particle";
  EXPECT_FALSE(view.FrameIsStale());

  canvas.window().hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view.surface()->isExposed(); }, 2000));
  requests.count = 0;
  view.OnMouseMove(MK_LBUTTON, QPoint(120, 50));
  QTest::qWait(200);
  EXPECT_EQ(requests.count, 0) << "hidden window";
  EXPECT_TRUE(view.FrameIsStale());

  canvas.window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.surface()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.FrameIsStale(); }, 1000))
      << "shown again: the new frame is painted";
}

// The notice as the user sees it over the frame: each of the seven lines has its white
// text cell at x = 0, y = 0, 30, ... 180; the six lines with text have black glyph
// pixels in their cell, the first line (blanks) has none.
void ExpectNotice(const QImage& shown) {
  ASSERT_GE(shown.height(), 210);
  for (int line = 0; line < 7; ++line) {
    const int top = 30 * line;
    SCOPED_TRACE("notice line at y = " + std::to_string(top));
    ExpectRgbNear(RgbAt(shown, 0, top + 1), {255, 255, 255}, 0, "the cell's corner");
    int glyphPixels = 0;
    for (int y = top; y < top + 12; ++y) {
      for (int x = 0; x < std::min(shown.width(), 300); ++x) {
        const std::array<int, 3> p = RgbAt(shown, x, y);
        glyphPixels += p[0] < 60 && p[1] < 60 && p[2] < 60;
      }
    }
    if (line == 0) {
      EXPECT_EQ(glyphPixels, 0);
    } else {
      EXPECT_GT(glyphPixels, 20) << "black glyph pixels";
    }
  }
}

// What the window shows after a real paint (the scene, the notice, the swap), read back
// from the screen: the notice over paper, and a frame drawn after it still right, so
// writing the notice leaves nothing behind that spoils the next frame.
TEST(CanvasWindow, ShowsTheNoticeOverTheFrameAndTheNextFrameStillRight) {
  CanvasFixture canvas(640, 240);
  CVellView& view = canvas.view();
  ASSERT_NE(view.renderContext, nullptr);
  canvas.UseWhiteSprite();
  const QImage first = canvas.PaintAndGrab();
  ASSERT_EQ(first.size(), QSize(640, 240));
  ExpectNotice(first);
  ExpectRgbNear(RgbAt(first, 600, 230), kPaper, 1, "paper beyond the notice");

  // Full ink at client (500, 200): canvas (180, -80).
  view.brush.SetInk(1.0f, 1.0f, 1.0f);
  canvas.LayParticleAt(180, -80);
  const QImage second = canvas.PaintAndGrab();
  ExpectNotice(second);
  ExpectRgbNear(RgbAt(second, 500, 199), {0, 0, 0}, 2, "the new particle");
  ExpectRgbNear(RgbAt(second, 600, 230), kPaper, 1, "paper beyond the notice");
  ExpectRgbNear(RgbAt(second, 400, 120), kPaper, 1, "paper away from the ink");
}

// Views whose surface cannot be set up: the pixel format, or (as on a machine whose
// driver refuses a context) the context after the window was made a GL window, which
// then goes back to raster. Either way the view lives on without a tick and without
// GL, the brush still works, and the window shows the notice on black.
class NoPixelFormatView : public CVellView {
 public:
  bool SetupPixelFormat(QWindow*) override { return false; }
};
class NoContextView : public CVellView {
 public:
  bool CreateRenderContext(QWindow*) override { return false; }
};

TEST(CanvasWindow, WithoutAGlSurfaceTheWindowShowsTheNoticeOnBlack) {
  const struct {
    const char* what;
    CVellView* (*make)();
  } cases[] = {
      {"no pixel format", [] { return static_cast<CVellView*>(new NoPixelFormatView()); }},
      {"no context", [] { return static_cast<CVellView*>(new NoContextView()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CanvasFixture canvas(640, 240, c.make());
    CVellView& view = canvas.view();
    EXPECT_EQ(view.renderContext, nullptr);
    EXPECT_EQ(view.surface()->surfaceType(), QSurface::RasterSurface);
    EXPECT_FALSE(view.HasTimer(CVellView::kTickTimerId));
    view.OnMouseMove(0, QPoint(10, 10));
    view.OnLButtonDown(MK_LBUTTON, QPoint(10, 10));
    view.OnMouseMove(MK_LBUTTON, QPoint(15, 10));
    EXPECT_EQ(view.brush.count(), 6);
    const QImage shown = canvas.PaintAndGrab();
    EXPECT_EQ(shown.size(), QSize(640, 240));
    if (shown.size() != QSize(640, 240)) continue;
    ExpectNotice(shown);
    ExpectRgbNear(RgbAt(shown, 600, 230), {0, 0, 0}, 0, "black beyond the notice");
  }
}

TEST(CanvasView, DestroyReleasesTheContext) {
  CanvasFixture canvas(200, 100);
  CVellView& view = canvas.view();
  ASSERT_NE(view.renderContext, nullptr);
  view.DestroyWindow();
  EXPECT_EQ(view.renderContext, nullptr);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

std::string capturedDibError;
void CaptureDibError(const char* message) { capturedDibError = message; }

// Started from a folder without Data/Particle.bmp the reader reports the path as given,
// and the view falls back to its built-in sprite, so strokes still have soft ink.
TEST(CanvasView, MissingSpriteFileIsReportedAndTheBuiltInSpriteUsed) {
  QTemporaryDir elsewhere;
  // The folder and the reporter go back however the test ends.
  struct Restore {
    QString home = QDir::currentPath();
    DibErrorReporter previous = SetDibErrorReporter(&CaptureDibError);
    ~Restore() {
      SetDibErrorReporter(previous);
      QDir::setCurrent(home);
    }
  } restore;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  capturedDibError.clear();
  {
    CanvasFixture canvas(200, 100);
    EXPECT_EQ(capturedDibError, "Failed to open DIB file Data/Particle.bmp.\n");
    CVellView& view = canvas.view();
    EXPECT_NE(view.spriteTexture, 0u);
    // Grow the brush to its largest size with ink that lays nothing, then lay one
    // particle of full ink: a quad 16 pixels wide centred on canvas (0, 0).
    view.brush.SetInk(0, 0, 0);
    canvas.LayParticleAt(0, 0);
    for (int i = 0; i < 12; ++i) view.OnMouseMove(MK_LBUTTON, QPoint(100, 50));
    ASSERT_EQ(view.brush.brushSize(), 8.0f);
    view.brush.SetInk(1, 1, 1);
    view.OnMouseMove(MK_LBUTTON, QPoint(100, 50));
    // Soft, not a square: full ink at the centre, paper in the quad's corners, and
    // halfway to the rim strictly between the two.
    ExpectRgbNear(canvas.PixelAt(0, 0), {0, 0, 0}, 40, "the sprite's centre");
    for (auto [x, y] : {std::pair{-8, -8}, {7, -8}, {-8, 7}, {7, 7}}) {
      ExpectRgbNear(canvas.PixelAt(x, y), kPaper, 2, "the quad's corner");
    }
    const std::array<int, 3> halfway = canvas.PixelAt(4, 0);
    EXPECT_GT(halfway[0], 40) << "halfway to the rim";
    EXPECT_LT(halfway[0], kPaper[0] - 40) << "halfway to the rim";
    ExpectRgbNear(canvas.PixelAt(20, 0), kPaper, 1, "beyond the sprite's rim");
  }
}

}  // namespace
