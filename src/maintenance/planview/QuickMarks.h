#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::planview {

// The quick write-off marks of the plan list (RZap "A" performed, "N" not
// performed, RZapUIS the user who set it). Marking the listed rows is one
// transaction whose every row is written only when it is unmarked or the
// user's own, so two users marking at once never take each other's rows;
// rows whose kind is not for quick write-off are counted. The bulk write-off
// walks the user's marked rows.
class QuickMarks
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    struct Marking
    {
        int marked = 0;     // rows that now carry the mark
        int notAllowed = 0; // rows whose kind has no RZapDrUdr
    };
    // A row the user marked, in the order of machine and planned date.
    struct MarkedRow
    {
        QString machine; // EvidCisloStroje
        QString kind;    // DruhUdrzby
        int pc = 0;      // PC
        QString mark;    // RZap
        QString type;    // TypUdr
    };

    QuickMarks(core::db::Connection &connection, int user);

    // Marks every row the list shows ("N" also writes message into Message).
    Marking markListed(core::data::TableDataset &list, const QString &mark,
                       const QString &message = {});
    // Takes the user's marks off the listed rows; Message stays.
    int cancelListed(core::data::TableDataset &list);
    std::vector<MarkedRow> userMarks() const;

    static QString notMarked(int count);
    static QString bulkQuestion(int count);

    // The bulk write-off: each marked row still in the list (locate) with an
    // "A" or "N" mark goes through writeOff with its mark; the others are
    // skipped. A refused row was told by the write-off; the walk goes on.
    // Answers the rows handed to writeOff.
    static int writeOffAll(const std::vector<MarkedRow> &rows,
                           const std::function<bool(const MarkedRow &)> &locate,
                           const std::function<void(const MarkedRow &)> &writeOff,
                           const std::function<void(int percent)> &progress = {});

private:
    // The listed rows as one condition, or each row's key when the list
    // decides in memory.
    template<typename Write>
    int overListed(core::data::TableDataset &list, const Write &write);

    core::db::Connection &m_connection;
    int m_user;
};

} // namespace maintenance::planview
