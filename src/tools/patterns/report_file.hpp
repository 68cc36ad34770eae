// A text report of the developer tools, written line by line into the data folder.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ReportFile {
 public:
  static constexpr std::string_view kFolder = "Resources";

  static std::string PathOf(std::string_view name);

  // After an empty line.
  void Heading(std::string_view text);
  void Line(std::string_view text);
  void Quoted(std::string_view text);
  // Replaces the file. A failure is reported.
  bool Save(std::string_view name) const;

 private:
  std::string _text;
};

}  // namespace game
