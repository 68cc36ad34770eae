// Reads and writes the stored patterns: the ledger of headers, and each body under its header's `ID`.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "level/content/data_package.hpp"

namespace game::DataUtilities {

// Runs the loader first.
std::vector<Data_Puzzle> GetLedgerData();
void SaveLedgerData(std::span<const Data_Puzzle> headers);
// Replaces one item of `ledger`, or of the stored one. Index -1 looks the uid up; an unknown one changes nothing.
void Save_Puzzle_Data(const Data_Puzzle& header, int index = -1, DataLedger* ledger = nullptr);

// None when it is absent or does not parse.
std::optional<DataLedger> ReadLedger();
void WriteLedger(const DataLedger& ledger);
// Items that do not parse are reported and left out.
std::vector<Data_Puzzle> HeadersOf(const DataLedger& ledger);
DataLedger LedgerOf(std::span<const Data_Puzzle> headers);

std::optional<Data_Puzzle_Content> ReadBody(const Data_Puzzle& header);
void WriteBody(const Data_Puzzle& header, Data_Puzzle_Content body);

std::optional<Data_Puzzle> FindByUid(std::span<const Data_Puzzle> headers, std::string_view uid);

}  // namespace game::DataUtilities
