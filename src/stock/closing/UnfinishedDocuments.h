#pragma once

#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace stock::closing {

// "Kontrola konzistence skladových dokladů": the stock documents begun and
// never finished (neither written nor fixed) are deleted with their rows, in
// one transaction, unless their author may still be entering them: a
// temporary number (its author's code above 999999999) goes only when the
// author's last login ended, a final number only when its creator is not
// logged in now. 999999999 itself is no one's and stays. Every deletion is
// logged.
class UnfinishedDocuments
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    UnfinishedDocuments(core::db::Connection &connection, const ClosingProgress &progress);

    // Answers the log; throws (nothing deleted) on a failure or Esc.
    QStringList run();

private:
    core::db::Connection &m_connection;
    const ClosingProgress &m_progress;
};

} // namespace stock::closing
