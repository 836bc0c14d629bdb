#include "framework/view.h"

#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "framework/dc.h"

namespace {

unsigned MouseFlags(const QMouseEvent* event) {
  unsigned flags = 0;
  if (event->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// The client point in device-independent pixels. With a fractional scale the window
// system reports fractions; the nearest pixel is the one under the pointer's hot spot.
QPoint ClientPoint(const QMouseEvent* event) {
  const QPointF p = event->position();
  return QPoint(qRound(p.x()), qRound(p.y()));
}

}  // namespace

// The view's native window: shows the picture and reports exposure and size. Input is
// meant for the Host widget around it. Where the window system still sends input here
// (a Wayland subsurface keeps its input region, and a compositor may give a clicked
// subsurface the keyboard focus), the window hands it to the same handlers.
class CView::Surface : public QWindow {
 public:
  explicit Surface(CView* view) : view_(view) {
    setFlag(Qt::WindowTransparentForInput);
    setFlag(Qt::WindowDoesNotAcceptFocus);
  }

 protected:
  void exposeEvent(QExposeEvent*) override {
    // A GL window must be painted synchronously when it is exposed.
    if (isExposed()) view_->PaintNow();
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      view_->PaintNow();
      return true;
    }
    return QWindow::event(event);
  }
  void resizeEvent(QResizeEvent*) override { view_->DeliverSize(); }
  void mousePressEvent(QMouseEvent* event) override { view_->DeliverPress(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { view_->DeliverRelease(event); }
  void mouseMoveEvent(QMouseEvent* event) override { view_->DeliverMove(event); }
  // Some compositors give a clicked subsurface the keyboard focus of its own; its keys
  // then arrive here and go where they would have gone from the main window: into an
  // open popup menu, or to the accelerators and the view.
  void keyPressEvent(QKeyEvent* event) override {
    if (!ForwardToPopup(event)) view_->DeliverKeyPress(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!ForwardToPopup(event)) view_->DeliverKeyRelease(event);
  }

 private:
  static bool ForwardToPopup(QKeyEvent* event) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return false;
    QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(),
                   event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QCoreApplication::sendEvent(receiver, &copy);
    return true;
  }

  CView* view_;
};

// The widget the frame lays out as its client: holds the keyboard focus and receives
// the pointer over the picture window it carries.
class CView::Host : public QWidget {
 public:
  Host(CView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // every pointer move, with or without a button
    setAttribute(Qt::WA_InputMethodEnabled, false);
  }

  void SetPicture(QWidget* container) {
    picture_ = container;
    picture_->setFocusPolicy(Qt::NoFocus);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    PlacePicture();
  }

  // The picture fills the widget. At a fractional scale the window system rounds the
  // native window's position and size separately, so a picture exactly as large as the
  // widget can end a device pixel short of the window's edge, which then shows black.
  // One more device-independent pixel reaches the edge; the window clips the rest.
  void PlacePicture() {
    if (!picture_) return;
    const qreal ratio = devicePixelRatioF();
    const int extra = ratio == std::floor(ratio) ? 0 : 1;
    picture_->setGeometry(0, 0, width() + extra, height() + extra);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { PlacePicture(); }
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::ScreenChangeInternal) PlacePicture();
    QWidget::changeEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override { view_->DeliverPress(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { view_->DeliverRelease(event); }
  void mouseMoveEvent(QMouseEvent* event) override { view_->DeliverMove(event); }
  void keyPressEvent(QKeyEvent* event) override { view_->DeliverKeyPress(event); }
  void keyReleaseEvent(QKeyEvent* event) override { view_->DeliverKeyRelease(event); }

 private:
  CView* view_;
  QWidget* picture_ = nullptr;
};

unsigned VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  if (event.modifiers() & Qt::KeypadModifier) {
    return digit ? VK_NUMPAD0 + static_cast<unsigned>(key - Qt::Key_0)
                 : 0x01000000u | static_cast<unsigned>(key & 0xFFFF);
  }
  if (digit || (key >= Qt::Key_A && key <= Qt::Key_Z)) return static_cast<unsigned>(key);
  // Shift turns the digit row into symbols; the X11 key codes 10..19 are that row
  // (1..9, then 0), so Shift+1 reports the same key as 1.
  const quint32 scan = event.nativeScanCode();
  if (scan >= 10 && scan <= 19) return scan == 19 ? 0x30u : 0x31u + (scan - 10);
  return static_cast<unsigned>(key);
}

CView::CView() = default;

QWindow* CView::surface() const { return surface_; }
QWidget* CView::widget() const { return host_; }

// A derived view must call DestroyWindow in its own destructor too: from here only
// CView::OnDestroy is reachable.
CView::~CView() { DestroyWindow(); }

bool CView::Create(QWidget* parent, CREATESTRUCT& cs) {
  if (!PreCreateWindow(cs)) return false;
  host_ = new Host(this, parent);
  host_->setMinimumSize(1, 1);
  surface_ = new Surface(this);
  surface_->setSurfaceType(QSurface::RasterSurface);
  container_ = QWidget::createWindowContainer(surface_, host_);
  host_->SetPicture(container_);
  if (OnCreate(&cs) == -1) {
    delete host_;  // also deletes the container and the surface it holds
    host_ = nullptr;
      container_ = nullptr;
    surface_ = nullptr;
    return false;
  }
  return true;
}

void CView::DestroyWindow() {
  if (destroyed_ || !host_) return;
  destroyed_ = true;
  for (auto& [id, timer] : timers_) timer->stop();
  OnDestroy();
  backingStore_.reset();
  for (auto& [id, timer] : timers_) delete timer;
  timers_.clear();
  delete host_;
  host_ = nullptr;
  container_ = nullptr;
  surface_ = nullptr;
}

void CView::Invalidate() {
  if (surface_) surface_->requestUpdate();
}

void CView::SetTimer(unsigned id, int periodMs) {
  if (destroyed_) return;  // a destroyed window takes no timer
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [this, id] { OnTimer(id); });
  }
  timer->start(periodMs);
}

void CView::DeliverSize() {
  if (!surface_) return;
  sizedRatio_ = surface_->devicePixelRatio();
  OnSize(0, surface_->width(), surface_->height());
}

double CView::DevicePixelRatio() const { return surface_ ? surface_->devicePixelRatio() : 1.0; }

int CView::ToDevicePixels(int dips) const {
  // The window system makes a native child window round(size * scale) pixels large.
  return qRound(dips * DevicePixelRatio());
}

void CView::PaintNow() {
  if (!surface_ || !surface_->isExposed()) return;
  // Moved to a screen of another scale: the same size in device-independent pixels
  // covers another number of device pixels.
  if (surface_->devicePixelRatio() != sizedRatio_) DeliverSize();
  if (DrawsOwnFrames()) {
    CDC dc(nullptr);
    OnDraw(&dc);
    PresentFrame();
    return;
  }
  // No GL surface: paint through the raster backing store.
  if (surface_->surfaceType() != QSurface::RasterSurface) return;
  if (!backingStore_) backingStore_ = std::make_unique<QBackingStore>(surface_);
  const QRect area(QPoint(0, 0), surface_->size());
  backingStore_->resize(surface_->size());
  backingStore_->beginPaint(area);
  {
    QPaintDevice* device = backingStore_->paintDevice();
    QPainter(device).fillRect(area, Qt::black);
    CDC dc(device);
    OnDraw(&dc);
  }
  backingStore_->endPaint();
  backingStore_->flush(area);
}

void CView::DeliverPress(QMouseEvent* event) {
  // A press while a popup menu is open only closes the menu, as a press outside a menu
  // does over any widget. Only the picture window sees such a press (where the window
  // system sends the pointer to it rather than to the popup's owner).
  if (QApplication::activePopupWidget()) {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    return;
  }
  if (event->button() == Qt::LeftButton) OnLButtonDown(MouseFlags(event), ClientPoint(event));
}

void CView::DeliverRelease(QMouseEvent* event) {
  // The window that took the press keeps the pointer until the release, so a release
  // outside the view still ends the stroke.
  if (event->button() == Qt::LeftButton) OnLButtonUp(MouseFlags(event), ClientPoint(event));
}

void CView::DeliverMove(QMouseEvent* event) { OnMouseMove(MouseFlags(event), ClientPoint(event)); }

void CView::DeliverKeyRelease(QKeyEvent* event) {
  if (!(event->modifiers() & Qt::AltModifier) && event->key() != Qt::Key_Alt)
    OnKeyUp(VirtualKeyCode(*event), 1, 0);
}

void CView::DeliverKeyPress(QKeyEvent* event) {
  if (preTranslateKey && preTranslateKey(event)) return;
  // Alt, alone or with another key, makes a system key: it drives the menus and the
  // accelerators and never reaches the view's key handler.
  if ((event->modifiers() & Qt::AltModifier) || event->key() == Qt::Key_Alt) return;
  OnKeyDown(VirtualKeyCode(*event), 1, 0);
}

bool CView::DrawsOwnFrames() { return false; }
void CView::PresentFrame() {}
void CView::OnInitialUpdate() { Invalidate(); }
bool CView::PreCreateWindow(CREATESTRUCT&) { return true; }
int CView::OnCreate(CREATESTRUCT*) { return 0; }
void CView::OnDestroy() {}
void CView::OnSize(unsigned, int, int) {}
void CView::OnLButtonDown(unsigned, QPoint) {}
void CView::OnLButtonUp(unsigned, QPoint) {}
void CView::OnMouseMove(unsigned, QPoint) {}
void CView::OnTimer(unsigned) {}
void CView::OnKeyDown(unsigned, unsigned, unsigned) {}
void CView::OnKeyUp(unsigned, unsigned, unsigned) {}
