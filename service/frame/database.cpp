/*
 * Runs SQL over one SQLite connection and turns the rows into `Value` objects. `run`, `insert`,
 * `row` and `value` all go through `rows`, which takes a compiled statement from a cache keyed by
 * the SQL text, binds the arguments, steps to the end and resets it. `script` bypasses that cache.
 * SQLite's error codes become exceptions in `check`, and an exception is what makes `transaction`
 * roll back.
 */
#include "service/frame/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace zorvic::service {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// Flags are stored as 0 or 1 and come back from `readColumn` as integers; arrays and objects are
// stored as their JSON text and come back as text.
int bindArgument(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.isNull()) return sqlite3_bind_null(statement, index);
    if (value.isFlag()) return sqlite3_bind_int(statement, index, value.flag());
    if (value.isInteger()) return sqlite3_bind_int64(statement, index, value.integer());
    if (value.isFraction()) return sqlite3_bind_double(statement, index, value.number());
    const std::string text = value.isText() ? value.text() : value.toJson();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone when this returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        default:
            // The text is fetched before its length, because the fetch may convert the value and
            // the length then counts the converted bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
}

Object readRow(sqlite3_stmt* statement) {
    Object row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.push_back({sqlite3_column_name(statement, column), readColumn(statement, column)});
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path, Access access) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &_connection, flags, nullptr) != SQLITE_OK) {
        // The destructor does not run when the constructor throws, and SQLite can hand out a
        // connection even when opening fails.
        sqlite3_close(_connection);
        throw std::runtime_error("cannot open the database " + path);
    }
    sqlite3_busy_timeout(_connection, kBusyTimeoutMs);
    if (access == Access::ReadOnly) return;
    script("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Database::script(const char* sql) {
    check(sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr));
}

int Database::run(const std::string& sql, const Array& arguments) {
    rows(sql, arguments);
    return sqlite3_changes(_connection);
}

int64_t Database::insert(const std::string& sql, const Array& arguments) {
    rows(sql, arguments);
    return sqlite3_last_insert_rowid(_connection);
}

Array Database::rows(const std::string& sql, const Array& arguments) {
    // Reset on every way out, so that the cached statement can run again and keeps no read open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepare(sql), sqlite3_reset);
    // A reset keeps the old bindings, so a missing argument would silently reuse the value of an
    // earlier run.
    if (static_cast<size_t>(sqlite3_bind_parameter_count(statement.get())) != arguments.size()) {
        throw std::runtime_error("wrong number of arguments for " + sql);
    }
    int index = 0;
    for (const Value& argument : arguments) check(bindArgument(statement.get(), ++index, argument));

    Array found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) found.emplace_back(readRow(statement.get()));
    check(result);
    return found;
}

std::optional<Value> Database::row(const std::string& sql, const Array& arguments) {
    Array found = rows(sql, arguments);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

Value Database::value(const std::string& sql, const Array& arguments) {
    const auto first = row(sql, arguments);
    return first ? first->members().front().value : Value();
}

void Database::transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so a wait for another writer happens here and not halfway
    // through the work. SQLite refuses a BEGIN inside a transaction, so `work` must not call this
    // again.
    script("BEGIN IMMEDIATE");
    try {
        work();
        script("COMMIT");
    } catch (...) {
        // Bypasses `check`, whose exception would replace the one under way.
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
    sqlite3_stmt*& statement = _statements[sql];
    if (!statement) check(sqlite3_prepare_v2(_connection, sql.c_str(), -1, &statement, nullptr));
    return statement;
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_connection));
}

}  // namespace zorvic::service
