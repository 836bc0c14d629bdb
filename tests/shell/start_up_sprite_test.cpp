// Started from a folder without Data/Particle.bmp, the application tells the user in a
// box captioned "Error" with the reader's exact text, and the canvas goes on with the
// built-in sprite.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QDir>
#include <QOpenGLContext>
#include <QWindow>

#include <vector>

#include "canvas/particle_sprite.h"
#include "canvas/vell_view.h"
#include "tests/shell/shell_fixture.h"

namespace {

class StartUpSprite : public ShellTest {
 protected:
  // The folder the program starts from; the tests' own folder holds Data/Particle.bmp.
  void TearDown() override { QDir::setCurrent(QStringLiteral(VELL_SOURCE_DIR)); }
};

TEST_F(StartUpSprite, MissingFileGivesTheErrorBoxThenTheBuiltInSprite) {
  ASSERT_TRUE(QDir::setCurrent(filesDir.path()));
  ASSERT_TRUE(Start());
  ASSERT_EQ(prompts().messages.size(), 1u);
  EXPECT_EQ(prompts().messages[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Failed to open DIB file Data/Particle.bmp.\n"));

  // The texture the canvas draws with holds the built-in sprite, texel for texel.
  CVellView* canvas = view();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->renderContext, nullptr);
  ASSERT_TRUE(canvas->renderContext->makeCurrent(canvas->surface()));
  ASSERT_NE(canvas->spriteTexture, 0u);
  glBindTexture(GL_TEXTURE_2D, canvas->spriteTexture);
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  ASSERT_EQ(width, kSpriteSide);
  ASSERT_EQ(height, kSpriteSide);
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_TRUE(texels == MakeParticleSpriteRgb());
}

// From the program's own folder the file is read and nothing is said.
TEST_F(StartUpSprite, PresentFileIsReadWithoutABox) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(prompts().messages.empty());
  ASSERT_NE(view(), nullptr);
  EXPECT_NE(view()->spriteTexture, 0u);
}

}  // namespace
