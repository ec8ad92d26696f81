/*
 * Keeps typed values in a map in memory and carries changes over to one SQLite table. The
 * constructor loads the whole table, so reads never touch the disk. A setter puts its value into
 * both values_ and unwritten_, and when the outermost transaction ends, Flush writes the gathered
 * batch as one SQLite transaction. Without a database unwritten_ stays empty, and the same calls
 * work in memory alone.
 */
#include "platform/storage/prefs.h"

#include "platform/base/log.h"

#include <sqlite3.h>

#include <filesystem>

namespace orbly {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool MeansDamage(int status) {
  // SQLITE_ERROR from our own statements: the file is a database, but its table is not ours.
  return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

/// Moves the store and its journal to a name that is not in use. False when the store itself would not move.
bool SetAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  // An empty name skips the exists test, so numbering starts at 1; if "x.damaged-1" is taken, the
  // next try is "x.damaged-2".
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  // The store itself goes last because every rename overwrites error, so the result speaks for the
  // store alone. A missing -wal or -shm file is normal, and its failure is dropped.
  for (const char* suffix : {"-wal", "-shm", ""})
    std::filesystem::rename(path + suffix, aside + suffix, error);
  if (!error) Log::Error("The saved game is damaged. It was set aside as {}; starting fresh", aside);
  return !error;
}

}  // namespace

class Prefs::Database {
 public:
  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database() { sqlite3_close(connection_); }

  /// Opens the file and reads all of it; returns an SQLite status.
  int Open(const std::string& path, Values& values) {
    constexpr int kBusyMilliseconds = 2000;
    int status = sqlite3_open(path.c_str(), &connection_);
    if (status != SQLITE_OK) return status;
    sqlite3_busy_timeout(connection_, kBusyMilliseconds);
    // Comes before the first statement that could change the file, so a store that fails the check
    // gets no new table or journal mode.
    status = CheckIntegrity();
    if (status == SQLITE_OK) {
      status = Execute(
          "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    }
    if (status == SQLITE_OK) status = ReadAll(values);
    // Closing would otherwise fold the journal into the damaged file.
    if (status != SQLITE_OK) sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return status;
  }

  /// Writes all of `values` or none; returns an SQLite status.
  int Write(const Values& values) {
    // Takes the write lock at once, so waiting for another connection happens here and not halfway
    // through the batch. The first failure is what the caller gets; the result of ROLLBACK is
    // ignored.
    int status = Execute("BEGIN IMMEDIATE");
    for (auto entry = values.begin(); status == SQLITE_OK && entry != values.end(); ++entry) {
      status = WriteOne(entry->first, entry->second);
    }
    if (status == SQLITE_OK) status = Execute("COMMIT");
    if (status != SQLITE_OK) Execute("ROLLBACK");
    return status;
  }

 private:
  int Execute(const char* sql) { return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
  }

  static std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The explicit length keeps zero bytes inside the text; NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  int CheckIntegrity() {
    const Statement check = Prepare("PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(connection_);
    return TextAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
  }

  int ReadAll(Values& values) {
    const Statement row = Prepare("SELECT key, value FROM prefs");
    if (!row) return sqlite3_errcode(connection_);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(row.get())) == SQLITE_ROW) {
      Value& value = values[TextAt(row, 0)];
      // The value column has no declared type, so SQLite keeps the stored type: a float 2.0 comes
      // back as SQLITE_FLOAT and not as an integer.
      const int type = sqlite3_column_type(row.get(), 1);
      if (type == SQLITE_INTEGER) {
        value = sqlite3_column_int(row.get(), 1);
      } else if (type == SQLITE_FLOAT) {
        value = static_cast<float>(sqlite3_column_double(row.get(), 1));
      } else {
        value = TextAt(row, 1);
      }
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
  }

  int WriteOne(const std::string& key, const Value& value) {
    const Statement insert = Prepare("INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    if (!insert) return sqlite3_errcode(connection_);
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. They belong to the map
    // entry, which outlives the statement.
    sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* whole = std::get_if<int>(&value)) {
      sqlite3_bind_int(insert.get(), 2, *whole);
    } else if (const float* number = std::get_if<float>(&value)) {
      sqlite3_bind_double(insert.get(), 2, *number);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(insert.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int status = sqlite3_step(insert.get());
    return status == SQLITE_DONE ? SQLITE_OK : status;
  }

  sqlite3* connection_ = nullptr;
};

Prefs::Prefs(const std::string& path) {
  if (path.empty()) return;
  const auto open = [&] {
    database_ = std::make_unique<Database>();
    const int status = database_->Open(path, values_);
    if (status != SQLITE_OK) {
      // Closes the connection before SetAside renames its files. Rows read before a failure are
      // dropped too.
      database_.reset();
      values_.clear();
    }
    return status;
  };
  int status = open();
  if (MeansDamage(status) && SetAside(path)) status = open();
  if (status != SQLITE_OK) {
    Log::Error("Cannot open {} ({}): progress will not be saved", path, sqlite3_errstr(status));
  }
}

Prefs::~Prefs() = default;

template <class T>
T Prefs::Read(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  // get_if gives null for another type: an int 3 read through GetFloat yields the fallback, not
  // 3.0.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  return Read(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  return Read(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  return Read(key, std::string(fallback));
}

void Prefs::Set(std::string_view key, Value value) {
  Transaction([&] {
    // The copy must come before the move below. A key set twice in one transaction is written
    // once, with its last value.
    if (database_) unwritten_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
  });
}

bool Prefs::Transaction(const std::function<void()>& writes) {
  // A lone Set takes the depth from 0 to 1 and back, then flushes; inside an outer Transaction it
  // goes 1, 2, 1 and leaves the disk to the outer call.
  ++transaction_depth_;
  writes();
  return --transaction_depth_ > 0 || Flush();
}

bool Prefs::Flush() {
  // Set adds entries only when a database is open, so past this line database_ is not null.
  if (unwritten_.empty()) return true;
  // What fails stays unwritten and goes out with the next write, so the disk never holds a later value
  // without an earlier one.
  const int status = database_->Write(unwritten_);
  if (status != SQLITE_OK) {
    Log::Error("Could not save {} value(s), \"{}\" among them: {}", unwritten_.size(),
               unwritten_.begin()->first, sqlite3_errstr(status));
    return false;
  }
  unwritten_.clear();
  return true;
}

}  // namespace orbly
