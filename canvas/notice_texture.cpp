#include "canvas/notice_texture.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "canvas/notice.h"
#include "framework/dc.h"

namespace {

// The smallest power of two at least `n`: OpenGL 1.1 takes no other texture sides.
int PowerOfTwoAtLeast(int n) {
  int side = 1;
  while (side < n) side *= 2;
  return side;
}

// The lines whose cell starts above `surfaceHeight` device pixels; the rest are clipped.
int VisibleLines(double devicePixelRatio, int surfaceHeight) {
  int visible = 0;
  for (const NoticeLine& line : kNoticeLines) {
    if (std::floor(line.y * devicePixelRatio) < surfaceHeight) ++visible;
  }
  return visible;
}

}  // namespace

void NoticeTexture::WriteLines(QImage& image, const QFont& font, int heightLimit) {
  CDC dc(&image, font);
  for (const NoticeLine& line : kNoticeLines) {
    if (std::floor(line.y * image.devicePixelRatio()) >= heightLimit) break;
    dc.TextOut(0, line.y, line.text, static_cast<int>(std::strlen(line.text)));
  }
}

void NoticeTexture::Prepare(const QFont& font, double devicePixelRatio, int surfaceHeight) {
  const Key key{font, devicePixelRatio, VisibleLines(devicePixelRatio, surfaceHeight)};
  if (key == key_) return;
  Upload(Write(key));
}

NoticeTexture::Image NoticeTexture::Write(const Key& key) {
  Image result{key, QImage(), {}};
  const int visibleLines = key.visibleLines;
  const double ratio = key.devicePixelRatio;
  if (visibleLines <= 0) return result;

  // Large enough for every visible cell in device pixels, with a pixel to spare for the
  // rounding of fractional ratios.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  const QFontMetrics metrics(key.font, &probe);
  int widest = 0;
  for (int i = 0; i < visibleLines; ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(kNoticeLines[i].text)));
  }
  const int lastTop = kNoticeLines[visibleLines - 1].y;
  const int width = static_cast<int>(std::ceil(widest * ratio)) + 1;
  const int height = static_cast<int>(std::ceil((lastTop + metrics.height()) * ratio)) + 1;

  QImage& image = result.pixels;
  image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  WriteLines(image, key.font, height);

  // Every cell starts at the left edge, so in each row the cells cover one run of opaque
  // pixels from x = 0. Rows with the same run make one span, drawn as one quad. A glyph
  // pixel that strays outside its cell is not opaque and is left out: copied without
  // blending it would not look as written.
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int run = 0;
    while (run < width && qAlpha(row[run]) == 255) ++run;
    if (run == 0) continue;
    std::vector<Span>& spans = result.spans;
    if (!spans.empty() && spans.back().bottom == y && spans.back().width == run) {
      spans.back().bottom = y + 1;
    } else {
      spans.push_back({y, y + 1, run});
    }
  }
  // Bytes red, green, blue, alpha in memory, as GL_RGBA reads them (the same bytes
  // reordered in place); the cells are opaque, so their premultiplied colours are the
  // colours themselves.
  image.convertTo(QImage::Format_RGBA8888_Premultiplied);
  return result;
}

void NoticeTexture::Upload(Image written) {
  key_ = written.key;
  spans_ = std::move(written.spans);
  ++imagesTaken_;
  const QImage& image = written.pixels;
  if (image.isNull()) return;

  GLint maxSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
  textureWidth_ = PowerOfTwoAtLeast(image.width());
  textureHeight_ = PowerOfTwoAtLeast(image.height());
  if (maxSide > 0 && (textureWidth_ > maxSide || textureHeight_ > maxSide)) {
    // A font far larger than any screen asks for: keep what fits.
    textureWidth_ = std::min(textureWidth_, static_cast<int>(maxSide));
    textureHeight_ = std::min(textureHeight_, static_cast<int>(maxSide));
    for (Span& span : spans_) {
      span.width = std::min(span.width, textureWidth_);
      span.bottom = std::min(span.bottom, textureHeight_);
    }
    std::erase_if(spans_, [](const Span& s) { return s.top >= s.bottom; });
  }

  if (!texture_) glGenTextures(1, &texture_);
  glPushAttrib(GL_TEXTURE_BIT);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Texel for pixel: the nearest texel is the one the pixel's centre falls on.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  // The rows that fit, bottom row first: GL counts rows upwards, so the texture then
  // stands as the window does, and a copy into the window needs no flip.
  imageHeight_ = std::min(image.height(), textureHeight_);
  const QImage rows = image.copy(0, 0, image.width(), imageHeight_).mirrored();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(rows.bytesPerLine() / 4));
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, textureWidth_, textureHeight_, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, std::min(rows.width(), textureWidth_), imageHeight_,
                  GL_RGBA, GL_UNSIGNED_BYTE, rows.constBits());
  glPopClientAttrib();
  glPopAttrib();
  // Image rows [top, bottom) are texture rows [imageHeight - bottom, imageHeight - top)
  // and go to window rows [surfaceHeight - bottom, surfaceHeight - top).
  copyRectangles_.clear();
  for (const Span& span : spans_) {
    copyRectangles_.push_back(
        {0, imageHeight_ - span.bottom, span.width, span.bottom - span.top, 0, -span.bottom});
  }
  copy_.Attach(texture_);
}

NoticeTexture::Path NoticeTexture::path() const {
  return copyAllowed_ && copy_.ready() ? Path::kFramebufferCopy : Path::kTexturedQuads;
}

void NoticeTexture::Draw(int surfaceWidth, int surfaceHeight) const {
  if (!texture_ || spans_.empty() || surfaceWidth <= 0 || surfaceHeight <= 0) return;
  if (path() == Path::kTexturedQuads) {
    DrawQuads(surfaceWidth, surfaceHeight);
    return;
  }
  // GL clips what falls outside the window.
  copy_.Copy(copyRectangles_, surfaceHeight);
}

void NoticeTexture::DrawQuads(int surfaceWidth, int surfaceHeight) const {
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT |
               GL_CURRENT_BIT);
  // Window pixels, y downwards from the top-left corner, over the whole surface.
  glViewport(0, 0, surfaceWidth, surfaceHeight);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, surfaceWidth, surfaceHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glDisable(GL_FOG);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

  const float sScale = 1.0f / static_cast<float>(textureWidth_);
  const float tScale = 1.0f / static_cast<float>(textureHeight_);
  glBegin(GL_QUADS);
  for (const Span& span : spans_) {
    const float right = static_cast<float>(span.width);
    const float top = static_cast<float>(span.top);
    const float bottom = static_cast<float>(span.bottom);
    // The texture holds the image bottom row first.
    const float topT = static_cast<float>(imageHeight_ - span.top) * tScale;
    const float bottomT = static_cast<float>(imageHeight_ - span.bottom) * tScale;
    glTexCoord2f(0, topT);
    glVertex2f(0, top);
    glTexCoord2f(0, bottomT);
    glVertex2f(0, bottom);
    glTexCoord2f(right * sScale, bottomT);
    glVertex2f(right, bottom);
    glTexCoord2f(right * sScale, topT);
    glVertex2f(right, top);
  }
  glEnd();

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
}

void NoticeTexture::Release() {
  copy_.Release();
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  spans_.clear();
  copyRectangles_.clear();
  key_ = Key();
}
