#include "common/database.h"

#include <sqlite3.h>

#include <charconv>

#include "platform/error.h"
#include "platform/text.h"

namespace vantrel {
namespace {

constexpr std::wstring_view kProvider = L"Provider=Microsoft.Jet.OLEDB.3.51;Data Source=";

// Long enough for another IDE's recording to finish, short enough not to look like a hang.
constexpr int kLockWaitMs = 3000;

constexpr char kSchema[] =
#include "schema.sql.inc"
    ;

int Bind(sqlite3_stmt* statement, int index, std::wstring_view text) {
    const std::string bytes = ToUtf8(text);
    return sqlite3_bind_text(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
}

int Bind(sqlite3_stmt* statement, int index, int number) {
    return sqlite3_bind_int(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

std::wstring WithoutExponent(double number) {
    char digits[400];  // Enough for any double.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

std::wstring ColumnText(sqlite3_stmt* statement, int column) {
    const bool isReal = sqlite3_column_type(statement, column) == SQLITE_FLOAT;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    std::wstring text = FromUtf8(bytes ? bytes : "");
    // From the text, which SQLite has cut to 15 digits, so that no rounding noise shows.
    const auto real = isReal ? ParseNumber(text) : std::nullopt;
    return real ? WithoutExponent(*real) : text;
}

}  // namespace

std::wstring ConnectionString(const std::wstring& addInFolder) {
    return std::wstring(kProvider) + addInFolder + L"\\CodingVantrel.mdb";
}

std::wstring DatabaseFile(const std::wstring& connectionString) {
    if (!connectionString.starts_with(kProvider)) throw Error(kInvalidCall, L"No database is named.");
    return connectionString.substr(kProvider.size());
}

Database::Database(const std::wstring& connectionString) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(ToUtf8(DatabaseFile(connectionString)).c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kLockWaitMs);
    if (!IsEmpty()) return;
    Transaction([&] {
        // Another IDE may have been quicker.
        if (IsEmpty()) Check(sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr));
    });
}

void Database::Execute(const std::wstring& sql, Parameters parameters) {
    Step(Prepare(sql, parameters));
}

std::vector<Database::Row> Database::Query(const std::wstring& sql, Parameters parameters) {
    std::vector<Row> rows;
    AppendRows(Prepare(sql, parameters), rows);
    return rows;
}

std::vector<Database::Row> Database::QueryWithHeader(const std::wstring& sql, Parameters parameters) {
    sqlite3_stmt* statement = Prepare(sql, parameters);
    std::vector<Row> rows(1);
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        rows[0].push_back(FromUtf8(sqlite3_column_name(statement, column)));
    }
    AppendRows(statement, rows);
    return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
    Execute(L"BEGIN IMMEDIATE");
    try {
        changes();
        Execute(L"COMMIT");
    } catch (...) {
        Attempt([&] { Execute(L"ROLLBACK"); });
        throw;
    }
}

sqlite3_stmt* Database::Prepare(const std::wstring& sql, Parameters parameters) {
    auto& statement = m_statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), ToUtf8(sql).c_str(), -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    sqlite3_reset(statement.get());
    int index = 0;
    for (const auto& parameter : parameters) {
        Check(std::visit([&](auto value) { return Bind(statement.get(), ++index, value); }, parameter));
    }
    return statement.get();
}

bool Database::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(sqlite3_reset(statement));
    return result == SQLITE_ROW;
}

void Database::AppendRows(sqlite3_stmt* statement, std::vector<Row>& rows) {
    while (Step(statement)) {
        Row& row = rows.emplace_back(sqlite3_column_count(statement));
        for (size_t column = 0; column < row.size(); ++column) {
            row[column] = ColumnText(statement, static_cast<int>(column));
        }
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw Error(kFileAccess, FromUtf8(sqlite3_errmsg(m_connection.get())));
}

// Fails for a file that is no database.
bool Database::IsEmpty() {
    return Query(L"PRAGMA schema_version").at(0).at(0) == L"0";
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace vantrel
