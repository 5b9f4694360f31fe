#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace nestling {
namespace {

constexpr int kSchemaVersion = 1;

// The kind column; the CHECK keeps every row's value of its kind (an int in 32 bits, a float
// as REAL or NULL for NaN, which SQLite cannot store as REAL, a string as TEXT). `value` has no
// declared type on purpose: no affinity, so SQLite never converts what we bind.
enum Kind : int { kind_int = 0, kind_float = 1, kind_string = 2 };

// Compared verbatim with what the file holds: any other table shape is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL, "
    "value, "
    "CHECK ((kind = 0 AND typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (kind = 1 AND typeof(value) IN ('real', 'null')) "
    "OR (kind = 2 AND typeof(value) = 'text')))";

constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

StoreFile::Failure failure_of(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
            return StoreFile::Failure::bad_file;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return StoreFile::Failure::unwritable;
        default:
            return StoreFile::Failure::other;
    }
}

// The file name as an SQLite URI, so that query parameters can follow it.
std::string file_uri(const std::filesystem::path& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xf];
        }
    }
    return uri;
}

std::string column_string(sqlite3_stmt* stmt, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// Runs a query of at most one row (a pragma or a count) and gives its first column as text
// ("" for no row). Returns SQLite's result code.
int query_text(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            out = column_string(stmt, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

}  // namespace

StoreFile::Opening StoreFile::open(const std::filesystem::path& path) {
    std::unique_ptr<StoreFile> file(new StoreFile());
    int rc = sqlite3_open_v2(path.string().c_str(), &file->db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return finish(std::move(file), file->sqlite_problem("opening"));
    // SQLite falls back to read-only when the file itself is write-protected.
    if (sqlite3_db_readonly(file->db_, "main") == 1) {
        return finish(std::move(file), {Failure::unwritable, "the file is read-only"});
    }
    // Another copy of the game on the same data dir holds its lock only for one commit.
    sqlite3_busy_timeout(file->db_, 2000);
    // Until the file passes its checks, closing must not fold a leftover write-ahead log into
    // it: a rejected file is moved aside with its log as they were.
    sqlite3_db_config(file->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Checked before anything is written, so that a file moved aside is the file as it was.
    Problem problem = file->check_integrity();
    if (problem.ok()) problem = file->check_schema();
    if (problem.ok()) problem = file->use_wal();
    if (problem.ok() && !file->has_table_) problem = file->create_table();
    if (problem.ok()) problem = file->read_values();
    if (problem.ok()) problem = file->prepare_upsert();
    if (problem.ok()) sqlite3_db_config(file->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return finish(std::move(file), std::move(problem));
}

StoreFile::Opening StoreFile::open_read_only(const std::filesystem::path& path) {
    std::unique_ptr<StoreFile> file(new StoreFile());
    int rc = sqlite3_open_v2((file_uri(path) + "?immutable=1").c_str(), &file->db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) return finish(std::move(file), file->sqlite_problem("opening"));
    Problem problem = file->check_integrity();
    if (problem.ok()) problem = file->check_schema();
    if (problem.ok()) problem = file->read_values();
    return finish(std::move(file), std::move(problem));
}

StoreFile::Opening StoreFile::finish(std::unique_ptr<StoreFile> file, Problem problem) {
    if (!problem.ok()) file.reset();  // closes the connection before the caller moves the file
    return {std::move(file), std::move(problem)};
}

StoreFile::~StoreFile() {
    sqlite3_finalize(upsert_);
    // The last connection to close checkpoints the write-ahead log into the file and removes it.
    sqlite3_close(db_);
}

StoreFile::Problem StoreFile::sqlite_problem(const std::string& doing) const {
    int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return {failure_of(code), doing + ": " + message};
}

// Durability. WAL with synchronous=NORMAL: a commit appends its pages to the write-ahead log
// with write() and returns; from then on the data is in the kernel's hands, so killing the
// process at any moment after a set returned loses nothing. A kill in the middle of an append
// leaves a torn frame, which the log's checksums reject on the next open: that transaction
// simply never committed and the file stays readable. The log is synced before each
// checkpoint, so even a power cut cannot corrupt the file; it can only drop the last few
// commits, which FULL (an fsync per set) would keep at the price of a flash write on every coin
// tap. Process death is what a phone does to a game in the background, so NORMAL it is.
StoreFile::Problem StoreFile::use_wal() {
    std::string mode;
    if (query_text(db_, "PRAGMA journal_mode = WAL", mode) != SQLITE_OK) {
        return sqlite_problem("switching to write-ahead logging");
    }
    if (mode != "wal") return {Failure::other, "write-ahead logging refused (" + mode + ")"};
    if (sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return sqlite_problem("setting synchronous");
    }
    return {};
}

StoreFile::Problem StoreFile::check_integrity() {
    std::string verdict;
    if (query_text(db_, "PRAGMA integrity_check(1)", verdict) != SQLITE_OK) {
        return sqlite_problem("checking integrity");
    }
    if (verdict != "ok") return {Failure::bad_file, "integrity check failed: " + verdict};
    return {};
}

StoreFile::Problem StoreFile::check_schema() {
    std::string version, entries, table_sql;
    if (query_text(db_, "PRAGMA user_version", version) != SQLITE_OK ||
        query_text(db_, "SELECT count(*) FROM sqlite_master", entries) != SQLITE_OK ||
        query_text(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                   table_sql) != SQLITE_OK) {
        return sqlite_problem("reading the schema");
    }
    if (version == "0" && entries == "0") return {};  // an empty database: nothing saved yet
    // Our table and its primary-key index, nothing else.
    if (version != std::to_string(kSchemaVersion) || entries != "2" || table_sql != kCreateTable) {
        return {Failure::bad_file, "not a settings store of this game (schema version " + version +
                                       ", " + entries + " schema entries)"};
    }
    has_table_ = true;
    return {};
}

StoreFile::Problem StoreFile::create_table() {
    std::string create = std::string("BEGIN; ") + kCreateTable +
                         "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Problem problem = sqlite_problem("creating the table");
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    has_table_ = true;
    return {};
}

StoreFile::Problem StoreFile::read_values() {
    if (!has_table_) return {};
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return sqlite_problem("reading");
    }
    Problem problem;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = column_string(stmt, 0);
        int type = sqlite3_column_type(stmt, 2);
        switch (sqlite3_column_int(stmt, 1)) {
            case kind_int:
                if (type == SQLITE_INTEGER) {
                    values_.emplace_back(std::move(key), sqlite3_column_int(stmt, 2));
                    continue;
                }
                break;
            case kind_float:
                if (type == SQLITE_FLOAT) {
                    // Written from a float, so the double holds it exactly.
                    values_.emplace_back(std::move(key),
                                         static_cast<float>(sqlite3_column_double(stmt, 2)));
                    continue;
                }
                if (type == SQLITE_NULL) {
                    values_.emplace_back(std::move(key), std::numeric_limits<float>::quiet_NaN());
                    continue;
                }
                break;
            case kind_string:
                if (type == SQLITE_TEXT) {
                    values_.emplace_back(std::move(key), column_string(stmt, 2));
                    continue;
                }
                break;
        }
        problem = {Failure::bad_file, "the value of \"" + key + "\" does not match its kind"};
        break;
    }
    if (problem.ok() && rc != SQLITE_DONE) problem = sqlite_problem("reading");
    sqlite3_finalize(stmt);
    return problem;
}

StoreFile::Problem StoreFile::prepare_upsert() {
    if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) !=
        SQLITE_OK) {
        return sqlite_problem("preparing writes");
    }
    return {};
}

std::string StoreFile::write(const std::string& key, const StoredValue& value) {
    // SQLITE_STATIC: the strings outlive the step, and the bindings are cleared right after.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, kind_int);
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kind_float);
        if (std::isnan(*f))
            sqlite3_bind_null(upsert_, 3);
        else
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert_, 2, kind_string);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    // Autocommit: the step is the whole transaction, committed when it returns DONE.
    int rc = sqlite3_step(upsert_);
    std::string error = rc == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return error;
}

}  // namespace nestling
