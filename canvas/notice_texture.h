#pragma once

#include <GL/gl.h>

#include <QFont>
#include <QImage>
#include <vector>

// The notice over the top-left corner of a GL frame, drawn for almost nothing: the lines
// are written once with the raster engine into an image (black text on opaque white
// cells, exactly as the raster view writes them), kept as a texture, and copied over the
// finished scene with fixed-function GL, texel for pixel.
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

  // How many times the image has been written, for telling a needless rewrite apart.
  int renderCount() const { return renderCount_; }
  // The last image written, device pixels, transparent outside the cells.
  const QImage& image() const { return image_; }

  // The notice as the raster view writes it, onto `image` (whose device pixel ratio
  // places the lines), the lines from the top down to `heightLimit` device pixels.
  static void WriteLines(QImage& image, const QFont& font, int heightLimit);

 private:
  // A band of rows in which the cells cover the same width from the left edge.
  struct Span {
    int top;
    int bottom;  // one past the last row
    int width;
  };

  void Render(const QFont& font, double devicePixelRatio, int visibleLines);
  void Upload();

  GLuint texture_ = 0;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::vector<Span> spans_;
  QImage image_;
  int renderCount_ = 0;

  // What the current image was written for.
  QFont font_;
  double devicePixelRatio_ = 0;
  int visibleLines_ = -1;
};
