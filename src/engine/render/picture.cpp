#include "engine/render/picture.hpp"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

#include "engine/data/json.hpp"
#include "engine/render/atlas.hpp"
#include "engine/services/services.hpp"

namespace engine {
namespace {

// For each name: the width and height in pixels, and the pixels to a unit.
constexpr const char* kIndexPath = "art/pictures.json";

using Catalogue = std::map<std::string, PictureInfo, std::less<>>;

Catalogue ReadCatalogue() {
  const Json index = Json::Parse(services().assets.Read(kIndexPath), kIndexPath);
  Catalogue catalogue;
  for (const auto& [name, entry] : index.Members()) {
    const auto fields = entry.Items();
    const glm::ivec2 pixels(fields.at(0).AsInteger(), fields.at(1).AsInteger());
    const auto scale = static_cast<float>(fields.at(2).AsNumber());
    const auto decode = [path = "art/" + name + ".png"] { return Bitmap::FromPng(services().assets.Read(path)); };
    catalogue.emplace(name, PictureInfo{name, &atlas::AddCell(pixels, decode), Vec2(pixels) / scale});
  }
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
