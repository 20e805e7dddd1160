#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMsklad;
}

namespace stock {

// Deletes the unfixed document of that number with its lines, in the
// caller's transaction when one runs; a fixed one (its author stamped) is
// never touched.
void deleteUnfixed(core::db::Connection &connection, qint64 number);

// The unfixed document an entry form works on (DMsklad.fftSklDokH, kept on
// it by a range, and its lines fftSklDokR): opening deletes the user's
// leftover unfixed document, whatever its kind, and files a new head under
// the user's temporary number; "Zrušit zápis" deletes it again.
class IssueDocument
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmVydejka)

public:
    IssueDocument(core::modules::TDMsklad &stock, core::Prompt &prompt, const core::Clock &clock);
    ~IssueDocument();
    IssueDocument(const IssueDocument &) = delete;
    IssueDocument &operator=(const IssueDocument &) = delete;

    // Starts a document of the sign (an issue "V", a receipt "P", a transfer
    // "M" into the target store) in the store; takes the only kind of the
    // sign, else the user's default kind when it is one. True when a kind was
    // taken.
    bool start(const QString &store, int kodUis, const QString &defaultKind,
               const QString &zn = QStringLiteral("V"), const QString &targetStore = {});
    // Copies the kind's sign, code, dimensions and cost centre into the head.
    void takeKind(const QString &zn, const QString &drP);
    bool hasKind() const;

    // "Zrušit zápis": after the user's "Yes" to the question (the issue's
    // when none is given), deletes the lines and the head of the document
    // while it is unfixed. True when it was deleted.
    bool cancel(const QString &question = {});

    // The document's value as its fix sums it: each line's quantity of the
    // document's kind times its price (a receipt's invoice price), rounded
    // per line.
    core::services::Money sum() const;

    qint64 number() const { return m_number; }
    const QString &store() const { return m_store; }

private:
    core::modules::TDMsklad &m_stock;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    qint64 m_number = 0;
    QString m_store;
};

} // namespace stock
