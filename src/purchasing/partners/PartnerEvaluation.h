#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace purchasing::partners {

// Confirming a partner's new evaluation and the mass evaluation. The
// evaluation rows (PartHod) and the archive (PartHodArch) follow the partner
// the partner list stands on. Each confirmation, and each partner of a mass
// evaluation, is one transaction: the rows, the archive rows and the partner
// stand or fall together.
class PartnerEvaluation
{
public:
    struct Cursors
    {
        core::data::Dataset &partners;
        core::data::Dataset &rows;
        core::data::Dataset &archive;
    };

    PartnerEvaluation(core::db::Connection &connection, Cursors cursors, QString login,
                      QDate today);

    // The average of the grades, to two decimals, an exact half to the even digit.
    static double average(const QList<int> &grades);

    // The current row's new evaluation becomes its last one, is archived and
    // gives the partner its date and average; clearDue also clears the
    // partner's "evaluation due" flag.
    void confirm(bool clearDue);
    // Every criterion of each partner re-stamped today and archived, the
    // partner's due flag cleared; grades stay. Partners without rows stay as
    // they are. Answers the partners evaluated.
    int massEvaluate(const QList<int> &partnerCodes,
                     const std::function<void(int percent)> &progress = {});

private:
    void archiveRow();
    QList<int> storedGrades() const;
    template<typename Writes>
    void inOneTransaction(Writes writes);

    core::db::Connection &m_connection;
    Cursors m_cursors;
    QString m_login;
    QDate m_today;
};

} // namespace purchasing::partners
