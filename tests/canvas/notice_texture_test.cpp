#include "canvas/notice_texture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>
#include <QOpenGLContext>
#include <QWindow>
#include <array>
#include <cstring>

#include "canvas/notice.h"
#include "framework/dc.h"
#include "tests/canvas/canvas_fixture.h"

namespace {

// The back buffer of the current context, top row first, as the window shows it.
QImage ReadBackBuffer(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  return image.mirrored().convertToFormat(QImage::Format_RGB32);
}

// What the raster view shows: the notice written over `scene` by the text output itself,
// every line at its place, the ones past the bottom clipped by the image.
QImage RasterNoticeOver(QImage scene, double devicePixelRatio, const QFont& font) {
  scene.setDevicePixelRatio(devicePixelRatio);
  CDC dc(&scene, font);
  for (const NoticeLine& line : kNoticeLines) {
    dc.TextOut(0, line.y, line.text, static_cast<int>(std::strlen(line.text)));
  }
  dc.End();
  scene.setDevicePixelRatio(1);
  return scene;
}

// The first pixel where two pictures differ, described, or empty when they are equal.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return "sizes differ";
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
      if (a != e) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               QColor(a).name().toStdString() + ", expected " + QColor(e).name().toStdString();
      }
    }
  }
  return {};
}

// Both ways the cells can reach the back buffer: the framebuffer copy, which the
// software renderer of the test machines offers, and the textured quads of drivers
// without it.
constexpr NoticeTexture::Path kPaths[] = {NoticeTexture::Path::kFramebufferCopy,
                                          NoticeTexture::Path::kTexturedQuads};

std::string PathName(NoticeTexture::Path path) {
  return path == NoticeTexture::Path::kFramebufferCopy ? "framebuffer copy" : "textured quads";
}

void MakeCurrent(CVellView& view) {
  ASSERT_TRUE(view.renderContext && view.renderContext->makeCurrent(view.surface()));
}

// The notice copied over a scene looks exactly as the raster engine writes it over that
// scene, cell for cell, at every ratio; the scene outside the cells is left untouched,
// and lines below the surface are clipped.
TEST(NoticeTexture, CopiesTheCellsOverTheSceneAsTheRasterViewWritesThem) {
  const struct {
    int width, height;
    double ratio;
  } cases[] = {
      {420, 240, 1.0},  // every line
      {200, 100, 1.0},  // narrower than the lines, four lines in view
      {640, 480, 2.0},  // a HiDPI screen
      {500, 330, 1.5},  // a fractional scale: cells on fractional device pixels
  };
  const QFont font = CDC::SystemFixedFont();
  for (const NoticeTexture::Path path : kPaths) {
    for (const auto& c : cases) {
      SCOPED_TRACE(PathName(path) + ", " + std::to_string(c.width) + "x" +
                   std::to_string(c.height) + " at " + std::to_string(c.ratio));
      CanvasFixture canvas(c.width, c.height);
      CVellView& view = canvas.view();
      ASSERT_NO_FATAL_FAILURE(MakeCurrent(view));
      ASSERT_EQ(view.canvasWidth, c.width);
      ASSERT_EQ(view.canvasHeight, c.height);
      view.DrawScene();
      const QImage expected =
          RasterNoticeOver(ReadBackBuffer(c.width, c.height), c.ratio, font);

      NoticeTexture notice;
      notice.AllowFramebufferCopy(path == NoticeTexture::Path::kFramebufferCopy);
      notice.Prepare(font, c.ratio, c.height);
      EXPECT_EQ(notice.imagesTaken(), 1);
      EXPECT_EQ(PathName(notice.path()), PathName(path));
      view.DrawScene();
      notice.Draw(c.width, c.height);
      const QImage actual = ReadBackBuffer(c.width, c.height);
      notice.Release();
      EXPECT_EQ(FirstDifference(actual, expected), "");
    }
  }
}

// The cells take the size of the font they are written in: the blank first line's cell
// is its advance wide and the font's full height tall.
TEST(NoticeTexture, WritesTheCellsInTheFontItIsGiven) {
  CanvasFixture canvas(800, 300);
  CVellView& view = canvas.view();
  MakeCurrent(view);
  QFont font = CDC::SystemFixedFont();
  for (const double points : {font.pointSizeF(), font.pointSizeF() * 2}) {
    SCOPED_TRACE(std::to_string(points) + " points");
    font.setPointSizeF(points);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(font, &probe);
    const int cellWidth = metrics.horizontalAdvance(QString::fromUtf8(kNoticeLines[0].text));
    const int cellHeight = metrics.height();
    ASSERT_LT(cellWidth, 800);
    ASSERT_LT(cellHeight, 30);

    NoticeTexture notice;
    notice.Prepare(font, 1.0, 300);
    view.DrawScene();
    notice.Draw(800, 300);
    const QImage frame = ReadBackBuffer(800, 300);
    notice.Release();
    int width = 0, height = 0;
    while (width < 800 && frame.pixel(width, 0) == qRgb(255, 255, 255)) ++width;
    while (height < 300 && frame.pixel(0, height) == qRgb(255, 255, 255)) ++height;
    EXPECT_EQ(width, cellWidth);
    EXPECT_EQ(height, cellHeight);
  }
}

struct GlState {
  std::array<GLint, 4> viewport;
  std::array<GLfloat, 16> projection, modelview;
  GLint matrixMode, texture, textureEnv, readFramebuffer;
  GLboolean blend, texturing, depthTest, scissorTest;
  std::array<GLfloat, 4> colour;

  static GlState Now() {
    GlState s{};
    glGetIntegerv(GL_VIEWPORT, s.viewport.data());
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.textureEnv);
    s.blend = glIsEnabled(GL_BLEND);
    s.texturing = glIsEnabled(GL_TEXTURE_2D);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    s.scissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &s.readFramebuffer);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    return s;
  }
};

// The scene relies on state it does not set each frame (projection, model-view matrix
// selected, texture environment modulate): the notice gives every setting back, so the
// next frame's scene is the very same picture.
TEST(NoticeTexture, LeavesTheGlStateAsTheSceneExpectsIt) {
  for (const NoticeTexture::Path path : kPaths) {
    SCOPED_TRACE(PathName(path));
    CanvasFixture canvas(300, 200);
    CVellView& view = canvas.view();
    canvas.LayParticleAt(-20, 10);
    canvas.LayParticleAt(40, -30);
    ASSERT_NO_FATAL_FAILURE(MakeCurrent(view));
    // The window has already been painted, notice and all, so the state current now is
    // whatever that paint left. The state the scene expects is what the size handler
    // sets: set it afresh and compare against that.
    view.OnSize(0, 300, 200);
    view.DrawScene();
    const QImage sceneBefore = ReadBackBuffer(300, 200);
    const GlState before = GlState::Now();

    NoticeTexture notice;
    notice.AllowFramebufferCopy(path == NoticeTexture::Path::kFramebufferCopy);
    notice.Prepare(CDC::SystemFixedFont(), 1.0, 200);
    EXPECT_EQ(PathName(notice.path()), PathName(path));
    view.DrawScene();
    notice.Draw(300, 200);
    const GlState after = GlState::Now();
    view.DrawScene();
    const QImage sceneAfter = ReadBackBuffer(300, 200);
    notice.Release();

    EXPECT_EQ(after.viewport, before.viewport);
    EXPECT_EQ(after.projection, before.projection);
    EXPECT_EQ(after.modelview, before.modelview);
    EXPECT_EQ(after.matrixMode, GL_MODELVIEW);
    EXPECT_EQ(after.texture, before.texture);
    EXPECT_EQ(after.textureEnv, GL_MODULATE);
    EXPECT_EQ(after.blend, GL_FALSE);
    EXPECT_EQ(after.texturing, GL_FALSE);
    EXPECT_EQ(after.depthTest, GL_FALSE);
    EXPECT_EQ(after.scissorTest, before.scissorTest);
    EXPECT_EQ(after.readFramebuffer, before.readFramebuffer);
    EXPECT_EQ(after.colour, before.colour);
    EXPECT_EQ(FirstDifference(sceneAfter, sceneBefore), "");
  }
}

// Writing the image is the costly part; a frame that changes none of its inputs reuses it.
TEST(NoticeTexture, WritesTheImageAgainOnlyWhenFontRatioOrVisibleLinesChange) {
  CanvasFixture canvas(200, 100);
  MakeCurrent(canvas.view());
  const QFont font = CDC::SystemFixedFont();
  QFont larger = font;
  larger.setPointSizeF(font.pointSizeF() + 2);
  const struct {
    const char* what;
    QFont font;
    double ratio;
    int height;
    int writes;  // in all, after this call
  } steps[] = {
      {"first frame", font, 1.0, 720, 1},
      {"same frame again", font, 1.0, 720, 1},
      {"shorter, every line still in view", font, 1.0, 300, 1},
      {"shorter, the last lines clipped", font, 1.0, 100, 2},
      {"another height, the same lines in view", font, 1.0, 95, 2},
      {"another device pixel ratio", font, 2.0, 95, 3},
      {"another font", larger, 2.0, 95, 4},
      {"that font again", larger, 2.0, 95, 4},
  };
  NoticeTexture notice;
  for (const auto& step : steps) {
    notice.Prepare(step.font, step.ratio, step.height);
    EXPECT_EQ(notice.imagesTaken(), step.writes) << step.what;
  }
  notice.Release();
}

// The view's own frame: the scene, then the notice over it at the window's top-left.
TEST(CanvasFrame, NoticeIsCopiedOverTheScene) {
  CanvasFixture canvas(420, 240);
  CVellView& view = canvas.view();
  canvas.LayParticleAt(-200, 110);  // ink under the first cells
  MakeCurrent(view);
  view.DrawScene();
  const QImage expected =
      RasterNoticeOver(ReadBackBuffer(420, 240), 1.0, CDC::SystemFixedFont());
  CDC noDevice(nullptr);
  view.OnDraw(&noDevice);
  EXPECT_EQ(FirstDifference(ReadBackBuffer(420, 240), expected), "");
}

}  // namespace
