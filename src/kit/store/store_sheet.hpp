// The test store's one screen: a sheet that asks a question and says that no money is charged.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.hpp"

namespace kit {

struct SheetContent {
  std::string title;
  std::string detail;
  // Without one, the sheet can only be dismissed.
  std::string confirm;
  std::string dismiss;
};

// Calls `answered` once, as it closes.
engine::Node& ShowStoreSheet(const SheetContent& content, std::function<void(bool confirmed)> answered);

}  // namespace kit
