// The add-in's SQLite database; resources/schema.sql describes it. Every failure throws Error.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantrel {

std::wstring ConnectionString(const std::wstring& addInFolder);
std::wstring DatabaseFile(const std::wstring& connectionString);

// One connection, opened for one operation.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::wstring_view, int, double>>;
    using Row = std::vector<std::wstring>;

    // Creates the database if its file is missing. A file that holds anything else is never touched.
    explicit Database(const std::wstring& connectionString);

    // Values reach SQL only as parameters.
    void Execute(const std::wstring& sql, Parameters parameters = {});
    // Every value as text, a missing one as the empty text.
    std::vector<Row> Query(const std::wstring& sql, Parameters parameters = {});
    // The same, headed by a row of the column names.
    std::vector<Row> QueryWithHeader(const std::wstring& sql, Parameters parameters = {});

    // All of the changes take effect, or none.
    void Transaction(const std::function<void()>& changes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(const std::wstring& sql, Parameters parameters);
    bool Step(sqlite3_stmt* statement);
    void AppendRows(sqlite3_stmt* statement, std::vector<Row>& rows);
    void Check(int result) const;
    bool IsEmpty();

    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::wstring, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
};

}  // namespace vantrel
