// The floor for the program's start-up: a bare Qt 6 main window with a menu bar and an
// OpenGL child window of the same pixel format, presenting one cleared frame at its
// first exposure. Nothing of the program is in it.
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
  GlPicture() {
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
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    context_->swapBuffers(this);
  }

 private:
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
  frame.setCentralWidget(QWidget::createWindowContainer(new GlPicture()));
  if (const QScreen* screen = frame.screen()) frame.resize(screen->availableGeometry().size() * 3 / 4);
  frame.show();
  return app.exec();
}
