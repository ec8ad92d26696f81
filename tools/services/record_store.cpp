/*
 * Keeps save records and click counts in SQLite through a single connection. Each public operation
 * takes the mutex, runs a short-lived Statement and reads the outcome from its rows or from the
 * connection. Statement turns SQLite failures into exceptions and finalizes itself, so no
 * statement is left open when the connection closes.
 */
#include "record_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orbly {
namespace {

// How long a statement waits for a lock held by another connection before it fails.
constexpr int kBusyTimeoutMs = 2000;

/// One SQL statement with its `?` parameters bound in order.
class Statement {
 public:
  template <class... Values>
  Statement(sqlite3* database, const char* sql, const Values&... values) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) == SQLITE_OK);
    statement_.reset(prepared);
    (Bind(values), ...);
  }

  /// Runs on to the next row; false at the end.
  bool Step() {
    const int result = sqlite3_step(statement_.get());
    Check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
  }

  std::int64_t Integer(int column) { return sqlite3_column_int64(statement_.get(), column); }

  std::string Text(int column) {
    const unsigned char* text = sqlite3_column_text(statement_.get(), column);
    // The length comes from SQLite, so text with a zero byte inside is kept whole. The columns
    // read this way are NOT NULL, so there is a pointer to start from.
    return {text, text + sqlite3_column_bytes(statement_.get(), column)};
  }

 private:
  // SQLite numbers parameters from 1, though columns from 0, so the counter is raised before use.
  void Bind(std::int64_t value) { Check(sqlite3_bind_int64(statement_.get(), ++bound_, value) == SQLITE_OK); }

  void Bind(const std::string& value) {
    const int size = static_cast<int>(value.size());
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the call.
    Check(sqlite3_bind_text(statement_.get(), ++bound_, value.data(), size, SQLITE_TRANSIENT) == SQLITE_OK);
  }

  void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(database_));
  }

  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
  int bound_ = 0;
};

}  // namespace

RecordStore::RecordStore(const std::string& file) : database_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite can hand back a connection even when opening fails, and it must still be closed, so it
  // gets its owner before the result is checked.
  database_.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error("cannot open " + file + ": " + sqlite3_errstr(result));
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  Statement(opened,
            "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
            "current_level TEXT NOT NULL, inventory TEXT NOT NULL, level_score TEXT NOT NULL)")
      .Step();
  Statement(opened, "CREATE TABLE IF NOT EXISTS clicks (ad_id INTEGER PRIMARY KEY, count INTEGER NOT NULL)")
      .Step();
}

std::optional<StoredRecord> RecordStore::Find(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  Statement row(database_.get(),
                "SELECT id, current_level, inventory, level_score FROM records WHERE name = ?", name);
  if (!row.Step()) return std::nullopt;
  return StoredRecord{row.Integer(0), {name, row.Text(1), row.Text(2), row.Text(3)}};
}

std::optional<std::int64_t> RecordStore::Create(const SaveRecord& record) {
  const std::scoped_lock lock(mutex_);
  Statement(database_.get(),
            "INSERT OR IGNORE INTO records (name, current_level, inventory, level_score) VALUES (?, ?, ?, ?)",
            record.name, record.current_level, record.inventory, record.level_score)
      .Step();
  // A name that is already taken makes the insert do nothing. The row id would then still be that
  // of an earlier insert, so the change count is tested first. Both values belong to the
  // connection, and the lock keeps other threads from altering them in between.
  if (sqlite3_changes(database_.get()) == 0) return std::nullopt;
  return sqlite3_last_insert_rowid(database_.get());
}

bool RecordStore::Update(std::int64_t id, const SaveRecord& record) {
  const std::scoped_lock lock(mutex_);
  Statement(database_.get(),
            "UPDATE records SET current_level = ?, inventory = ?, level_score = ? WHERE id = ? AND name = ?",
            record.current_level, record.inventory, record.level_score, id, record.name)
      .Step();
  // Matched rows count even if their values stay the same, so saving identical progress again
  // still gives true.
  return sqlite3_changes(database_.get()) > 0;
}

void RecordStore::CountClick(int ad_id) {
  const std::scoped_lock lock(mutex_);
  // The first click inserts a row with 1; the second meets the primary key and raises it to 2.
  Statement(database_.get(), "INSERT INTO clicks VALUES (?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
            ad_id)
      .Step();
}

std::int64_t RecordStore::Clicks(int ad_id) {
  const std::scoped_lock lock(mutex_);
  Statement row(database_.get(), "SELECT count FROM clicks WHERE ad_id = ?", ad_id);
  // An ad without clicks has no row, which reads as 0.
  return row.Step() ? row.Integer(0) : 0;
}

}  // namespace orbly
