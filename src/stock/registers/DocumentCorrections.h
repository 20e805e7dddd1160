#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace stock::registers {

// A stock document by its key.
struct DocumentKey
{
    qint64 cdokl = 0;
    QString zn;
    QString sklad;
};

// Who changes the rows, for the row journal (SklDokRjou).
struct Changer
{
    int kodUis = 0;
    QString login;
    QDateTime when;
};

// The bulk corrections of the register of stock documents: periods and
// prices of fixed documents. Each command is one transaction, rolled back
// whole on any error; each changed row leaves an "Old" and a "New" journal
// row with one time.
class DocumentCorrections
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmEvidPohybu)

public:
    explicit DocumentCorrections(core::db::Connection &connection);

    // The document and all its rows into the period "YYYYMM"; false when it
    // is in it already.
    bool movePeriod(const DocumentKey &document, const QString &period, const Changer &changer);
    // Every document to the period of its first row's movement date; a
    // document without rows keeps its period. The documents moved.
    int periodsByMovementDate(const QList<DocumentKey> &documents, const Changer &changer);

    // One row's FakCena, with CenaMJ following it and the head's sums
    // (SumFakCena = SumCenaMJ = Σ FakCena × Prijem) recomputed.
    void setPrice(const DocumentKey &document, int por, const QString &kodPol,
                  core::services::Money price, const Changer &changer);
    // "Naplnit do cen CenaPlan z MatCis": the rows whose material has a
    // planned price above 0 other than their FakCena take it. The rows changed.
    int fillPlannedPrices(const QList<DocumentKey> &documents, const Changer &changer);

    // A row edited in the register's own cursor, before its post inside the
    // caller's transaction: the "Old" and "New" journal rows of its changed
    // journalled columns (CenaMJ, Uco, Por and the key) under one time.
    void journalEdit(const core::data::Dataset &row, const Changer &changer);
    // SumFakCena = SumCenaMJ = Σ FakCena × Prijem of the document.
    void updateHeadSums(const DocumentKey &document);
    // The head's partner (its button); withRows: every row of the document
    // takes the partner and its name too. One transaction.
    void setPartner(const DocumentKey &document, const QVariant &partner, bool withRows);

    // "YYYYMM" of a date; empty for none.
    static QString periodOf(const QDateTime &date);

private:
    bool moveOne(const DocumentKey &document, const QString &period, const Changer &changer);
    void priceOne(const DocumentKey &document, const QVariant &por, const QString &kodPol,
                  core::services::Money price, const Changer &changer);

    core::db::Connection &m_connection;
};

} // namespace stock::registers
