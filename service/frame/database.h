// The service's state: one SQLite connection, used through prepared statements only. Owned by the site, which lets
// one thread at a time in.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "service/frame/value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvic::service {

/// Each `?` of a statement takes the next argument: `db.run("DELETE FROM likes WHERE user_id = ?", {user.id})`.
/// A row is an object with a member for each column: `row["email"].text()`. Errors throw `std::runtime_error`.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// An empty path keeps the state in memory.
    explicit Database(const std::string& path, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs statements without arguments, such as a feature's `CREATE TABLE IF NOT EXISTS` list.
    void script(const char* sql);
    /// Returns the number of rows changed.
    int run(const std::string& sql, const Array& arguments = {});
    /// Returns the id of the new row.
    int64_t insert(const std::string& sql, const Array& arguments = {});
    Array rows(const std::string& sql, const Array& arguments = {});
    std::optional<Value> row(const std::string& sql, const Array& arguments = {});
    /// The first column of the first row, or null.
    Value value(const std::string& sql, const Array& arguments = {});

    /// Keeps all of the work's changes, or none of them if it throws.
    void transaction(const std::function<void()>& work);

private:
    sqlite3_stmt* prepare(const std::string& sql);
    void check(int result) const;

    sqlite3* _connection = nullptr;
    std::map<std::string, sqlite3_stmt*> _statements;
};

}  // namespace zorvic::service
