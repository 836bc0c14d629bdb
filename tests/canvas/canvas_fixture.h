#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "canvas/vell_view.h"

// A canvas view in a window of its own, shown at a given size and exposed, with the
// view's GL context current. Frames are read back from the back buffer after DrawScene.
class CanvasFixture {
 public:
  // `makeView` lets a test make a derived view (for instance one whose surface fails).
  explicit CanvasFixture(int width = 200, int height = 100, CVellView* view = nullptr);
  ~CanvasFixture();

  CVellView& view() { return *view_; }
  QWidget& window() { return window_; }
  // Resizes the window so that the view's window gets the client size `width` x `height`,
  // through the window system's own resize events; false when it did not get that size.
  bool ResizeClient(int width, int height);
  // Replaces the sprite with a single white texel, so a particle lays its full colour.
  void UseWhiteSprite();
  // Lays one particle at canvas (x, y) with the pen down: a press, a move to record the
  // position, then a move of distance 0.
  void LayParticleAt(int canvasX, int canvasY);
  // Draws the scene and returns the pixel at canvas (x, y) as 8-bit RGB.
  std::array<int, 3> PixelAt(int canvasX, int canvasY);
  // Draws the scene and returns the back buffer's pixel at device pixel (x, y) of the
  // window, counted from its top-left corner (at scale 1 the client coordinates).
  std::array<int, 3> SceneAtWindowPixel(int x, int y);
  // Paints as the window system's paint message would (OnDraw, the notice, the swap)
  // and returns what the window shows on the screen, read back from the X server.
  QImage PaintAndGrab();

 private:
  QWidget window_;
  std::unique_ptr<CVellView> view_;
  unsigned whiteTexture_ = 0;
};

// Expects each channel within `tolerance` of `expected`.
std::array<int, 3> RgbAt(const QImage& image, int x, int y);

void ExpectRgbNear(std::array<int, 3> actual, std::array<int, 3> expected, int tolerance,
                   const char* what);
