// The relational database on SQLite. One place (Fail) turns an engine error into a
// DatabaseError carrying the engine's own text; statements are owned by a small RAII type.
#include "platform/Database.h"

#include "platform/Rounding.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <unordered_map>

namespace platform {

namespace {

// How long a statement waits for another program that holds the file's lock: long enough to
// wait out a person's own database tool saving a change.
constexpr int BusyTimeoutMs = 15000;

sqlite3* Db(void* handle) {
    return static_cast<sqlite3*>(handle);
}

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    std::string text = db ? sqlite3_errmsg(db) : "out of memory";
    throw DatabaseError(what + ": " + text);
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// One prepared statement, finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const char** tail) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, tail) != SQLITE_OK)
            Fail(db, "Could not prepare statement");
    }
    // A statement the database keeps for its next use: reset and unbound however the scope is
    // left, never finalized here.
    Statement(sqlite3* db, sqlite3_stmt* kept) : db_(db), stmt_(kept), owned_(false) {}
    ~Statement() {
        if (owned_) {
            sqlite3_finalize(stmt_);
        } else {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    // Hands the statement over to the caller, who finalizes it.
    sqlite3_stmt* Release() {
        owned_ = false;
        return stmt_;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Empty() const { return stmt_ == nullptr; } // only whitespace or a comment
    sqlite3_stmt* Get() { return stmt_; }

    // Binds the statement's ? parameters from params, starting at *next.
    void Bind(const Params& params, size_t* next) {
        int count = sqlite3_bind_parameter_count(stmt_);
        for (int i = 1; i <= count; ++i) {
            if (*next >= params.size()) throw DatabaseError("Too few parameters for the statement");
            BindOne(i, params[(*next)++]);
        }
    }

    // Steps once; true while there is a row.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, "Statement failed");
    }

private:
    void BindOne(int i, const Value& v) {
        int rc = SQLITE_OK;
        switch (v.Type()) {
        case Value::Kind::Null:
            rc = sqlite3_bind_null(stmt_, i);
            break;
        case Value::Kind::Integer:
            rc = sqlite3_bind_int64(stmt_, i, v.AsInteger());
            break;
        case Value::Kind::Real:
            rc = sqlite3_bind_double(stmt_, i, v.AsReal());
            break;
        case Value::Kind::Text: {
            std::string text = v.AsText();
            rc = sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) Fail(db_, "Could not bind parameter");
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool owned_ = true;
};

bool OnlySpace(const char* text) {
    for (; text && *text; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';') return false;
    return true;
}

Value ColumnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return Value(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return Value();
    default: {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        int size = sqlite3_column_bytes(stmt, i);
        return Value(std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)));
    }
    }
}

} // namespace

// ---- Value -------------------------------------------------------------------------------

int64_t Value::AsInteger() const {
    switch (Type()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<int64_t>(v_);
    case Kind::Real:
        return RoundHalfEven(std::get<double>(v_));
    case Kind::Text: {
        const std::string& s = std::get<std::string>(v_);
        // Yes/no values written as words read as the engine's -1 and 0.
        if (strcasecmp(s.c_str(), "true") == 0) return -1;
        if (strcasecmp(s.c_str(), "false") == 0) return 0;
        char* end = nullptr;
        errno = 0;
        long long whole = std::strtoll(s.c_str(), &end, 10);
        if (end != s.c_str() && *end == '\0' && errno == 0) return whole;
        double d = std::strtod(s.c_str(), &end);
        if (end == s.c_str() || !std::isfinite(d)) return 0;
        return RoundHalfEven(d);
    }
    }
    return 0;
}

double Value::AsReal() const {
    switch (Type()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return static_cast<double>(std::get<int64_t>(v_));
    case Kind::Real:
        return std::get<double>(v_);
    case Kind::Text: {
        const std::string& s = std::get<std::string>(v_);
        if (strcasecmp(s.c_str(), "true") == 0) return -1;
        return std::strtod(s.c_str(), nullptr);
    }
    }
    return 0;
}

std::string Value::AsText() const {
    switch (Type()) {
    case Kind::Null:
        return "";
    case Kind::Integer:
        return std::to_string(std::get<int64_t>(v_));
    case Kind::Real: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", std::get<double>(v_));
        return buf;
    }
    case Kind::Text:
        return std::get<std::string>(v_);
    }
    return "";
}

// ---- Database ----------------------------------------------------------------------------

std::shared_ptr<Database> Database::Connect(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string text = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw DatabaseError("Could not open database " + path + ": " + text);
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    sqlite3_extended_result_codes(db, 1);
    // Reading the schema tells at once whether the file is a database at all.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string text = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        throw DatabaseError("Could not open database " + path + ": " + text);
    }
    std::shared_ptr<Database> result(new Database());
    result->db_ = db;
    result->path_ = path;
    return result;
}

std::shared_ptr<Database> Database::Open(const std::string& path) {
    if (!PathExists(path)) throw DatabaseError("Could not open database " + path + ": file not found");
    return Connect(path, SQLITE_OPEN_READWRITE);
}

std::shared_ptr<Database> Database::Create(const std::string& path) {
    if (PathExists(path)) throw DatabaseError("Could not create database " + path + ": file exists");
    return Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::shared_ptr<Database> Database::InMemory() {
    return Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

// Queries prepared once and kept by their text: the game asks the same few questions (a
// roster's row, the playbook's choice) many times a match. Bounded, as some texts are built.
struct Database::KeptQueries {
    static constexpr size_t Most = 64;
    std::unordered_map<std::string, sqlite3_stmt*> byText;
    void Clear() {
        for (auto& kept : byText) sqlite3_finalize(kept.second);
        byText.clear();
    }
    ~KeptQueries() { Clear(); }
};

Database::Database() = default;

Database::~Database() {
    queries_.reset(); // a statement left unfinalized would keep the connection open
    sqlite3_close_v2(Db(db_));
}

void* Database::KeptQuery(const std::string& sql) {
    if (!queries_) queries_ = std::make_unique<KeptQueries>();
    if (auto found = queries_->byText.find(sql); found != queries_->byText.end()) return found->second;
    const char* tail = nullptr;
    Statement fresh(Db(db_), sql.c_str(), &tail);
    if (fresh.Empty()) throw DatabaseError("Empty query");
    if (queries_->byText.size() >= KeptQueries::Most) queries_->Clear();
    sqlite3_stmt* stmt = fresh.Release();
    queries_->byText.emplace(sql, stmt);
    return stmt;
}

int Database::Execute(const std::string& sql, const Params& params) {
    sqlite3* db = Db(db_);
    const char* at = sql.c_str();
    size_t next = 0;
    int changed = 0;
    // Without parameters several statements may follow one another (a schema script); with
    // parameters the text is one statement, so every count is checked before anything runs.
    while (at && *at) {
        const char* tail = nullptr;
        Statement st(db, at, &tail);
        at = tail;
        if (st.Empty()) continue;
        st.Bind(params, &next);
        if (!params.empty() && (next != params.size() || !OnlySpace(tail)))
            throw DatabaseError("Parameters do not match the statement: " + sql);
        while (st.Step()) {
        }
        changed += sqlite3_changes(db);
    }
    return changed;
}

Recordset Database::Query(const std::string& sql, const Params& params) {
    Statement st(Db(db_), static_cast<sqlite3_stmt*>(KeptQuery(sql)));
    size_t next = 0;
    st.Bind(params, &next);
    if (next != params.size()) throw DatabaseError("Too many parameters for the query");

    Recordset rs;
    int columns = sqlite3_column_count(st.Get());
    for (int i = 0; i < columns; ++i) rs.names_.emplace_back(sqlite3_column_name(st.Get(), i));
    while (st.Step()) {
        std::vector<Value> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) row.push_back(ColumnValue(st.Get(), i));
        rs.rows_.push_back(std::move(row));
    }
    return rs;
}

void Database::Begin() {
    if (sqlite3_exec(Db(db_), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(Db(db_), "Could not begin transaction");
}

void Database::Commit() {
    if (sqlite3_exec(Db(db_), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(Db(db_), "Could not commit transaction");
}

void Database::Rollback() {
    if (sqlite3_exec(Db(db_), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(Db(db_), "Could not roll back transaction");
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(Db(db_)) == 0;
}

void Database::ProveWritable() {
    if (sqlite3_db_readonly(Db(db_), "main") == 1)
        throw DatabaseError("Could not write " + path_ + ": read-only file");
    if (InTransaction()) return; // a write is under way already
    Begin();
    try {
        // A change to the schema page makes the engine write the journal beside the file.
        Execute("CREATE TABLE main.[write trial] (x)");
    } catch (const DatabaseError&) {
        Rollback();
        throw;
    }
    Rollback();
}

int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(Db(db_));
}

// ---- Transaction -------------------------------------------------------------------------

Transaction::Transaction(Database& db) : db_(db) {
    db_.Begin();
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        // A failed statement may already have ended the transaction inside the engine.
        if (db_.InTransaction()) db_.Rollback();
    } catch (const DatabaseError&) {
    }
}

void Transaction::Commit() {
    db_.Commit();
    done_ = true;
}

// ---- Recordset ---------------------------------------------------------------------------

namespace {

size_t FindColumn(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(names[i].c_str(), name.c_str()) == 0) return i;
    return names.size();
}

} // namespace

const Value& Recordset::Field(const std::string& name) const {
    size_t i = FindColumn(names_, name);
    if (i == names_.size()) throw DatabaseError("Item not found in this collection: " + name);
    return Field(i);
}

const Value& Recordset::Field(size_t index) const {
    if (EndOfFile()) throw DatabaseError("No current record");
    if (index >= names_.size()) throw DatabaseError("Item not found in this collection");
    return rows_[row_][index];
}

const Value* Recordset::Find(const std::string& name) const {
    const size_t i = FindColumn(names_, name);
    return i == names_.size() ? nullptr : &Field(i);
}

bool Recordset::HasField(const std::string& name) const {
    return FindColumn(names_, name) != names_.size();
}

} // namespace platform
