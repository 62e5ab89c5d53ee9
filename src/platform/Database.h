#pragma once
// The relational database (SQLite underneath). Handles and statements are owned by small
// RAII types; every value goes in as a bound parameter; every error carries the engine's
// text. Column names are matched without regard to letter case; nulls stay visible.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One column value: null, integer, real or text.
class Value {
public:
    Value() = default;
    Value(int64_t v) : v_(v) {}
    Value(int v) : v_(static_cast<int64_t>(v)) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(unsigned int v) : v_(static_cast<int64_t>(v)) {}
    // A yes/no value is stored as -1 (yes) or 0 (no), so a bool becomes -1 or 0, never 1.
    Value(bool b) : v_(static_cast<int64_t>(b ? -1 : 0)) {}
    static Value Bool(bool b) { return Value(static_cast<int64_t>(b ? -1 : 0)); } // yes/no: -1, 0

    enum class Kind { Null, Integer, Real, Text };
    Kind Type() const { return static_cast<Kind>(v_.index()); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    int64_t AsInteger() const; // text is parsed, real is rounded halves to even, null is 0
    double AsReal() const;
    std::string AsText() const; // null gives ""
    bool AsBool() const { return AsInteger() != 0; }

private:
    std::variant<std::monostate, int64_t, double, std::string> v_;
};

using Params = std::vector<Value>;

class Recordset;

class Database {
public:
    // Opens an existing file for reading and writing; throws DatabaseError when it is
    // missing or not a database.
    static std::shared_ptr<Database> Open(const std::string& path);
    // Creates a new empty database file (replacing nothing: fails if it exists).
    static std::shared_ptr<Database> Create(const std::string& path);
    // A private database in memory, for tests and tools.
    static std::shared_ptr<Database> InMemory();
    ~Database();

    // Runs one statement with ? parameters; returns the number of rows changed.
    int Execute(const std::string& sql, const Params& params = {});
    // Runs a query and keeps all its rows (a snapshot).
    Recordset Query(const std::string& sql, const Params& params = {});

    void Begin(); // takes the write lock at once, so two programs never deadlock on an upgrade
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // Proves that a write would go through now: the file is not read-only, its folder takes the
    // journal, and the write lock is had within the wait. Nothing is changed (the trial write
    // is rolled back). Throws DatabaseError with the reason otherwise.
    void ProveWritable();
    int64_t LastInsertId() const;
    const std::string& Path() const { return path_; }
    void* Handle() { return db_; } // for the platform's own use

private:
    struct KeptQueries;
    Database();
    static std::shared_ptr<Database> Connect(const std::string& path, int flags);
    void* KeptQuery(const std::string& sql); // the sqlite3_stmt, kept for the next use
    void* db_ = nullptr;
    std::string path_;
    std::unique_ptr<KeptQueries> queries_;
};
using DatabasePtr = std::shared_ptr<Database>;

// Runs a set of statements as one transaction: commits on Commit(), rolls back when
// destroyed without it (also when an exception leaves the scope).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

// The rows of a query, walked one at a time like a record set.
class Recordset {
public:
    bool EndOfFile() const { return row_ >= rows_.size(); }
    bool BeginningOfFile() const { return rows_.empty(); }
    void MoveFirst() { row_ = 0; }
    void MoveNext() {
        if (row_ < rows_.size()) ++row_;
    }
    void MoveLast() { row_ = rows_.empty() ? 0 : rows_.size() - 1; }
    size_t RecordCount() const { return rows_.size(); }
    size_t Position() const { return row_; }

    // The current row's column by name (letter case ignored); throws DatabaseError for a
    // column the query does not have or when there is no current row.
    const Value& Field(const std::string& name) const;
    const Value& Field(size_t index) const;
    bool HasField(const std::string& name) const;
    // The current record's value of the named column, or nullptr when there is no such column
    // (one look-up where HasField and Field take two).
    const Value* Find(const std::string& name) const;
    const std::vector<std::string>& FieldNames() const { return names_; }

private:
    friend class Database;
    std::vector<std::string> names_;
    std::vector<std::vector<Value>> rows_;
    size_t row_ = 0;
};

} // namespace platform
