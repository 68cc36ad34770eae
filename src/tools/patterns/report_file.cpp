/*
 * Gathers a report in memory and writes it in one go. Saving leaves the text as it is, so a report
 * can be saved again under another name.
 */
#include "tools/patterns/report_file.hpp"

#include <fmt/format.h>

#include "core/logger.hpp"
#include "engine/services/services.hpp"

namespace game {

std::string ReportFile::PathOf(std::string_view name) { return fmt::format("{}/{}", kFolder, name); }

void ReportFile::Heading(std::string_view text) { _text += fmt::format("\n{}\n", text); }

void ReportFile::Line(std::string_view text) { _text += fmt::format("{}\n", text); }

// Quotes inside the text are not escaped.
void ReportFile::Quoted(std::string_view text) { _text += fmt::format("\"{}\"\n", text); }

bool ReportFile::Save(std::string_view name) const {
  const bool written = engine::services().files.Write(PathOf(name), _text);
  if (!written) Logger::Error(PathOf(name) + " could not be written");
  return written;
}

}  // namespace game
