/*
 * Moves pattern headers and bodies between their structs and the preference store. The ledger is
 * one record whose items are JSON texts, so a damaged item can be skipped without losing the
 * others. GetLedgerData goes through the loader, which in turn reads and writes the ledger with
 * the functions here.
 */
#include "level/content/data_utilities.hpp"

#include "core/data/saved_json.hpp"
#include "level/content/load_puzzle_content.hpp"

namespace game::DataUtilities {

std::vector<Data_Puzzle> GetLedgerData() { return HeadersOf(Load_PuzzleContent::Load()); }

void SaveLedgerData(std::span<const Data_Puzzle> headers) { WriteLedger(LedgerOf(headers)); }

void Save_Puzzle_Data(const Data_Puzzle& header, int index, DataLedger* ledger) {
  DataLedger stored;
  if (!ledger) {
    stored = ReadLedger().value_or(DataLedger{});
    ledger = &stored;
  }
  std::vector<std::string>& items = ledger->items;
  if (index == -1) {
    const auto hasUid = [&header](const std::string& item) {
      // Items that do not parse are passed over here but keep their place and text in the ledger.
      const auto listed = TryFromJson<Data_Puzzle>(item);
      return listed && listed->uid == header.uid;
    };
    // With no match this becomes the number of items, which the range check below turns away.
    index = static_cast<int>(std::ranges::find_if(items, hasUid) - items.begin());
  }
  if (index < 0 || index >= std::ssize(items)) return;
  items[index] = ToJson(header);
  // Writes the whole ledger, so one passed in by the caller replaces the stored one, including its
  // other items.
  WriteLedger(*ledger);
}

std::optional<DataLedger> ReadLedger() { return V::GetRecord<DataLedger>(A::DATALEDGER); }

void WriteLedger(const DataLedger& ledger) { V::SaveRecord(A::DATALEDGER, ledger); }

std::vector<Data_Puzzle> HeadersOf(const DataLedger& ledger) {
  std::vector<Data_Puzzle> headers;
  for (const std::string& item : ledger.items) {
    std::string problem;
    if (auto header = TryFromJson<Data_Puzzle>(item, &problem)) {
      headers.push_back(std::move(*header));
    } else {
      Logger::Error("An item of the pattern ledger is damaged: " + problem);
    }
  }
  // Shorter than the ledger when items were damaged, so positions here need not match those in
  // `items`. The loader compares the two sizes to detect damage.
  return headers;
}

DataLedger LedgerOf(std::span<const Data_Puzzle> headers) {
  DataLedger ledger;
  for (const Data_Puzzle& header : headers) ledger.items.push_back(ToJson(header));
  return ledger;
}

std::optional<Data_Puzzle_Content> ReadBody(const Data_Puzzle& header) {
  // The key is made of version, date, name and uid. Once one of them changes in the header, a body
  // stored earlier is no longer found.
  return V::GetRecord<Data_Puzzle_Content>(header.ID());
}

void WriteBody(const Data_Puzzle& header, Data_Puzzle_Content body) {
  // Overwrites whatever id the body came with, so that it agrees with its key.
  body.id = header.ID();
  V::SaveRecord(body.id, body);
}

std::optional<Data_Puzzle> FindByUid(std::span<const Data_Puzzle> headers, std::string_view uid) {
  const auto found = std::ranges::find(headers, uid, &Data_Puzzle::uid);
  if (found == headers.end()) return std::nullopt;
  return *found;
}

}  // namespace game::DataUtilities
