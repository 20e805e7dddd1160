#pragma once

namespace core::db {
class Connection;
}

namespace core::services {

// The settings row's marks that stop new stock documents: a stock-taking
// (`JeInventura`, `JeInventuraSK`) or a closing (`JeUzaverka`) running.
//
// A closing takes its mark in a committed statement of its own before it
// reads the period, and that statement waits for the settings row. Read
// inside a document's posting transaction, the marks lock that row until the
// transaction ends (the lock the document counter takes, PostgreSQL
// FOR UPDATE; on SQLite the writing transaction holds the file): a document
// whose fixing read them false commits before a closing can mark, and one
// that starts later reads the mark. Outside a transaction the read is a
// plain one: the first refusal, before anything is asked or locked.
struct StockWorkMarks
{
    bool stockTaking = false;
    bool closing = false;

    static StockWorkMarks read(const db::Connection &connection);
};

} // namespace core::services
