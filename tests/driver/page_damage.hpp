// The ways in which a page of a store's file is found damaged: some of its cells overwritten, its header, or the whole
// page gone to zeros.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace driver {

// SQLite's page, as the stores are made.
inline constexpr std::size_t kStorePage = 4096;

struct PageDamage {
  const char* name;
  std::function<void(std::string& bytes)> damage;
};

// Of the page that starts at `at`; on the first page, "its header" is the file's.
inline std::vector<PageDamage> DamagesOfPage(std::size_t at) {
  return {
      {"200 bytes of its cells", [at](std::string& bytes) { bytes.replace(at + kStorePage / 2, 200, 200, '\x3c'); }},
      {"its header", [at](std::string& bytes) { bytes.replace(at, 12, 12, '\xee'); }},
      {"the whole page", [at](std::string& bytes) { bytes.replace(at, kStorePage, kStorePage, '\0'); }},
  };
}

}  // namespace driver
