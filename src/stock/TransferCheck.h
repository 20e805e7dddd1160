#pragma once

#include "stock/DocumentCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace stock {

// A line of an unfixed transfer with the stock of its source and target
// before and after (store, or location with locations kept), to 4 decimals.
struct TransferLine
{
    QString kodPol;
    QString nazev;
    QString umisteni;
    QString umisteniKam;
    QVariant por;
    double prevod = 0;
    double before = 0;
    double after = 0;
    double beforeKam = 0;
    double afterKam = 0;

    static QList<TransferLine> read(core::db::Connection &connection, qint64 cDokl,
                                    const QString &store, const QString &target,
                                    bool withLocations);
};

using TransferCheckSettings = DocumentCheckSettings;

// What a transfer must pass before it is fixed: a movement kind and lines,
// the user's confirmation, then line by line a positive quantity, both
// locations in their stores' lists, enough stock in the source (the lines of
// one material, at one location, together); a material the source does not
// hold is refused even where negative stock is allowed. Then one line per
// material under FIFO.
class TransferCheck
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmPrevodka)

public:
    TransferCheck(core::Prompt &prompt, TransferCheckSettings settings);

    void setStockReport(std::function<void(const QList<TransferLine> &)> report)
    {
        m_report = std::move(report);
    }
    // The pair (store, location) is in the location code list.
    void
    setLocationExists(std::function<bool(const QString &store, const QString &location)> exists)
    {
        m_locationExists = std::move(exists);
    }

    bool passes(const QString &zn, const QString &drP, const QString &store, const QString &target,
                const QList<TransferLine> &lines);

private:
    DocumentCheck m_check;
    std::function<void(const QList<TransferLine> &)> m_report;
    std::function<bool(const QString &, const QString &)> m_locationExists;
};

} // namespace stock
