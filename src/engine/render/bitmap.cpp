/*
 * Converts between encoded picture bytes and RGBA pixels, wholly in memory, through the stb
 * libraries.
 */
#include "engine/render/bitmap.hpp"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace engine {

Bitmap Bitmap::FromPng(std::string_view bytes) {
  Bitmap bitmap;
  // The final 4 asks for four channels whatever the source has, which the size computed below
  // relies on.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &bitmap.width, &bitmap.height, nullptr, 4);
  if (!pixels) throw std::runtime_error(std::string("Unreadable picture: ") + stbi_failure_reason());
  bitmap.pixels.assign(pixels, pixels + std::ptrdiff_t{4} * bitmap.width * bitmap.height);
  stbi_image_free(pixels);
  return bitmap;
}

std::string Bitmap::ToPng() const {
  std::string bytes;
  // The writer may deliver its output in several pieces, so each is appended.
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

}  // namespace engine
