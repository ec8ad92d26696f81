#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace orbly {

/// A player's progress as the game sent it. The service does not look into the texts.
struct SaveRecord {
  std::string name;
  std::string current_level;
  std::string inventory;
  std::string level_score;
};

struct StoredRecord {
  std::int64_t id = 0;
  SaveRecord record;
};

/// What the two services remember, in one SQLite file. Safe to use from several threads.
/// Every operation throws `std::runtime_error` when the database fails.
class RecordStore {
 public:
  explicit RecordStore(const std::string& file);

  std::optional<StoredRecord> Find(const std::string& name);
  /// Gives the new record's id, or nothing when the name already has a record.
  std::optional<std::int64_t> Create(const SaveRecord& record);
  /// False when no record has both this id and this record's name.
  bool Update(std::int64_t id, const SaveRecord& record);

  void CountClick(int ad_id);
  std::int64_t Clicks(int ad_id);

 private:
  std::mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace orbly
