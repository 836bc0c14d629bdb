// The floor for the program's start-up: a bare Qt 6 main window with a menu bar and an
// OpenGL child window of the same pixel format, presenting one cleared frame at its
// first exposure. Nothing of the program is in it.
//   startup_bare_window [--textured-quad]
// With --textured-quad the frame also blends one textured quad over the clear, so the
// renderer compiles its drawing code as it must for any picture (a software renderer
// such as llvmpipe does that at the first draw, at a cost in time and memory).
#include <GL/gl.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>
#include <memory>

namespace {

class GlPicture : public QWindow {
 public:
  explicit GlPicture(bool texturedQuad) : texturedQuad_(texturedQuad) {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(format);
  }

 protected:
  void exposeEvent(QExposeEvent*) override {
    if (!isExposed()) return;
    if (!context_) {
      context_ = std::make_unique<QOpenGLContext>();
      context_->setFormat(requestedFormat());
      if (!context_->create()) return;
    }
    if (!context_->makeCurrent(this)) return;
    glViewport(0, 0, width(), height());
    glClearColor(0.9f, 0.9f, 0.85f, 0);
    // Colour only, as the program clears: touching the depth buffer would put its pages
    // (4 bytes a pixel) on the bare window's side alone.
    glClear(GL_COLOR_BUFFER_BIT);
    if (texturedQuad_) DrawTexturedQuad();
    context_->swapBuffers(this);
  }

 private:
  static void DrawTexturedQuad() {
    const unsigned char texels[2 * 2 * 3] = {255, 255, 255, 0, 0, 0, 0, 0, 0, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glBegin(GL_QUADS);
    glColor3f(0.2f, 0.2f, 0.2f);
    glTexCoord2f(0, 0);
    glVertex2f(-0.5f, -0.5f);
    glTexCoord2f(1, 0);
    glVertex2f(0.5f, -0.5f);
    glTexCoord2f(1, 1);
    glVertex2f(0.5f, 0.5f);
    glTexCoord2f(0, 1);
    glVertex2f(-0.5f, 0.5f);
    glEnd();
  }

  bool texturedQuad_;
  std::unique_ptr<QOpenGLContext> context_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle(QStringLiteral("bare window"));
  for (const char* title : {"文件(&F)", "颜色", "编辑(&E)", "帮助(&H)"}) {
    frame.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("-"));
  }
  const bool texturedQuad = app.arguments().contains(QStringLiteral("--textured-quad"));
  frame.setCentralWidget(QWidget::createWindowContainer(new GlPicture(texturedQuad)));
  if (const QScreen* screen = frame.screen()) frame.resize(screen->availableGeometry().size() * 3 / 4);
  frame.show();
  return app.exec();
}
