/*
 * Decodes through stb_image, built for BMP only and asked for three channels. It returns the RGB
 * byte count, or 0 when stbi_load fails.
 */
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#include <stb/stb_image.h>
#include <benchmark/benchmark.h>

#include "peers.h"

std::size_t DecodeWithStb(const BenchFile& file) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.path.c_str(), &width, &height, &channels, 3);
  if (pixels == nullptr) return 0;
  benchmark::DoNotOptimize(pixels[0]);
  stbi_image_free(pixels);
  return static_cast<std::size_t>(width) * height * 3;
}
