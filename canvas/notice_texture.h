#pragma once

#include <GL/gl.h>

#include <QFont>
#include <QImage>
#include <vector>

#include "canvas/framebuffer_copy.h"

// The notice over the top-left corner of a GL frame, drawn for almost nothing: the lines
// are written once with the raster engine into an image (black text on opaque white
// cells, exactly as the raster view writes them), kept as a texture, and copied over the
// finished scene texel for pixel: by a framebuffer copy where the driver offers one, else
// as textured quads with fixed-function GL.
//
// The image is written again only when what it depends on changes: the font, the device
// pixel ratio, or the canvas height that decides which lines show.
class NoticeTexture {
 public:
  NoticeTexture() = default;
  NoticeTexture(const NoticeTexture&) = delete;
  NoticeTexture& operator=(const NoticeTexture&) = delete;

  // Brings the texture up to date for `font` (in points, as the text is written), the
  // surface's device pixel ratio and its height in device pixels. The GL context that
  // draws the frames must be current.
  void Prepare(const QFont& font, double devicePixelRatio, int surfaceHeight);
  // Copies the cells over the current back buffer at their pixel positions, (0, 0) the
  // top-left corner of a surface of the given size in device pixels. No filtering, no
  // blending; every GL setting it touches is given back as it was.
  void Draw(int surfaceWidth, int surfaceHeight) const;
  // Deletes the texture; the context must be current.
  void Release();

  // How the cells reach the back buffer.
  enum class Path { kFramebufferCopy, kTexturedQuads };
  Path path() const;
  // Textured quads even where the copy is offered: the way of drivers without it, kept
  // open so that it can be checked on any driver.
  void AllowFramebufferCopy(bool allowed) { copyAllowed_ = allowed; }

  // How many images the texture has taken, for telling a needless rewrite apart.
  int imagesTaken() const { return imagesTaken_; }

  // The notice as the raster view writes it, onto `image` (whose device pixel ratio
  // places the lines), the lines whose cell starts above `heightLimit` device pixels.
  static void WriteLines(QImage& image, const QFont& font, int heightLimit);

 private:
  // A band of rows in which the cells cover the same width from the left edge.
  struct Span {
    int top;
    int bottom;  // one past the last row
    int width;
  };
  // What an image was written for.
  struct Key {
    QFont font;
    double devicePixelRatio = 0;
    int visibleLines = -1;
    bool operator==(const Key& other) const = default;
  };
  // The first `visibleLines` lines as bytes red, green, blue, alpha (opaque in the
  // cells), and the spans the cells cover.
  struct Image {
    Key key;
    QImage pixels;
    std::vector<Span> spans;
  };

  static Image Write(const Key& key);
  void Upload(Image image);

  void DrawQuads(int surfaceWidth, int surfaceHeight) const;

  GLuint texture_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  // Rows of the image in the texture, bottom row first, as GL counts rows upwards.
  int imageHeight_ = 0;
  FramebufferCopy copy_;
  // The spans as the copy takes them: texture rows, and window rows below the top edge
  // (negative, moved up by the surface height when drawn).
  std::vector<FramebufferCopy::Rectangle> copyRectangles_;
  bool copyAllowed_ = true;
  std::vector<Span> spans_;
  Key key_;
  int imagesTaken_ = 0;
};
