#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock {

// What the stock menu's document entries check before their form opens:
// no stock-taking and no closing running, then the store.
class StockEntry
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmMain)

public:
    // Result of VyberSklad.
    enum Choice { Nothing = 0, OneStore = 1, AllStores = 2 };

    StockEntry(core::db::Connection &connection, core::Prompt &prompt);

    // "Probíhá inventura. Nelze!" / "Probíhá uzávěrka. Nelze!" when one runs.
    // Inside a posting transaction the marks are read under the settings
    // row's lock (core::services::StockWorkMarks).
    bool mayEnterDocuments();
    // A document's fix: "Probíhá uzávěrka. Nelze!" while a closing runs,
    // asked before the fix's transaction; the posting reads the mark again
    // inside it.
    bool mayFixDocuments();

    // The store choice of the entries. `stores` are the stores the user may
    // work with, in the list's order; `pick` shows the picker (true: OK with
    // the store it set in `chosen`). One store, or the user's own store
    // of a two-store installation, is taken without asking.
    struct Stores
    {
        QStringList codes;
        bool planRecalculationRunning = false;
        bool ownStore = false; // UisParam.OsSklad
        QString transferStore; // UisParam.SkladKamPrevod
    };
    Choice VyberSklad(const Stores &stores, const std::function<bool(QString &chosen)> &pick,
                      QString &chosen) const;

    // "Výdej": a user bound to his own store issues only from it.
    bool mayIssueFrom(const QString &store, const Stores &stores);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace stock
