#include "engine/render/picture.hpp"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

#include "engine/data/json.hpp"
#include "engine/render/atlas.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

// For each name: the width and height in pixels, and the pixels to a unit. The drawings come first; the portraits,
// drawn from the game's own models once it is built, follow when there are any.
constexpr const char* kIndexPath = "art/pictures.json";
constexpr const char* kPortraitsPath = "art/portraits.json";

using Catalogue = std::map<std::string, PictureInfo, std::less<>>;

void ReadIndex(const char* path, Catalogue& catalogue) {
  const Json index = Json::Parse(services().assets.Read(path), path);
  for (const auto& [name, entry] : index.Members()) {
    const auto fields = entry.Items();
    const glm::ivec2 pixels(fields.at(0).AsInteger(), fields.at(1).AsInteger());
    const auto scale = static_cast<float>(fields.at(2).AsNumber());
    const auto decode = [path = "art/" + name + ".png"] { return Bitmap::FromPng(services().assets.Read(path)); };
    catalogue.emplace(name, PictureInfo{name, &atlas::AddCell(pixels, decode), Vec2(pixels) / scale});
  }
}

Catalogue ReadCatalogue() {
  Catalogue catalogue;
  ReadIndex(kIndexPath, catalogue);
  if (services().assets.Has(kPortraitsPath)) ReadIndex(kPortraitsPath, catalogue);
  return catalogue;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = ReadCatalogue();
  return catalogue;
}

}  // namespace

Picture::Picture(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  if (found == TheCatalogue().end()) throw std::runtime_error(fmt::format("There is no picture \"{}\"", name));
  _info = &found->second;
}

bool Picture::Exists(std::string_view name) { return TheCatalogue().contains(name); }

}  // namespace engine
