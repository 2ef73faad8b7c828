/*
 * Makes the case folding of `folded` callable from SQL.
 */
#include "service/Folding.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "core/TextRules.h"

namespace tresk::service {
namespace {

void fold(sqlite3_context* context, int, sqlite3_value** arguments) {
    // SQL NULL arrives as a null pointer and is folded as empty text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string result = folded(text ? text : "");
    // SQLITE_TRANSIENT makes SQLite copy the text, since `result` ends with this call.
    sqlite3_result_text(context, result.data(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

}  // namespace

void add_folding(SQLite::Database& connection) {
    connection.createFunction("fold", 1, true, nullptr, fold);
}

}  // namespace tresk::service
