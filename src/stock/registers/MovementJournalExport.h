#pragma once

#include "core/services/Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class QIODevice;

namespace stock::registers {

// What the accounting journal export reads of one listed movement.
struct MovementRow
{
    QString zn;
    QString sklUcet;
    QString counterAccount; // the movement kind's account for the stock account
    core::services::Money sumaFakCena;
    core::services::Money sumaCenaMJ;
    QDateTime datumPoh;
};

// The customer's accounting journal ("Export Tamrel"): two lines per receipt
// or issue row, none for transfers, posted on the last day of the latest
// movement's month in the fiscal period three months on.
class MovementJournalExport
{
public:
    struct Line
    {
        QString accountNo;
        qint64 debitCents = 0;
        qint64 creditCents = 0;
        QString lineDescription;
    };

    explicit MovementJournalExport(const QList<MovementRow> &rows);

    const QList<Line> &lines() const { return m_lines; }
    // "yyyy-mm-dd"; empty without rows.
    QString postDate() const;
    // "MM-YYYY".
    QString period() const;

    // The file: UTF-16 with its byte-order mark, quoted values separated by
    // ",", lines ended by CR LF. Throws std::runtime_error when writing fails.
    void write(QIODevice &file) const;
    QString text() const;

    // Two decimals, an exact half to the even neighbour.
    static qint64 cents(core::services::Money amount);
    // "100,5", "1234,56"; zero empty.
    static QString amount(qint64 cents);

private:
    QList<Line> m_lines;
    QDate m_postDate;
};

} // namespace stock::registers
