#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace core::db {
class Connection;
}

namespace failures::ewo {

// The "TBF" tab of the analysis register: every sheet of the chosen modules
// with a call time, in the order of that time, with the time since the
// previous failure of the selection.
class TimeBetweenFailures
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmEvidUdrEWO)

public:
    enum class Unit { Minutes, Hours, Days };

    struct Row
    {
        int porHlas = 0;
        QDateTime called;
        QString machine;
        QString module;
        QString moduleName;
        double tbf = 0;
    };

    // "(min)", "(hod)", "(dny)".
    static QString unitText(Unit unit);
    // The grid's column title, "TBF " and the unit.
    static QString columnTitle(Unit unit);

    // Adds a module code unless the selection holds it already (whole codes:
    // "M1" beside "M10" is added).
    static bool select(QStringList &selection, const QString &code);

    // The sheets of the selected modules called at a real time, oldest first;
    // the first row's TBF is 0. The codes go in as bound values.
    static std::vector<Row> rows(const core::db::Connection &db, const QStringList &selection,
                                 Unit unit);

    // The time from previous to current in the unit: whole minutes, or hours
    // and days to 2 decimals, halves to the even neighbour.
    static double between(const QDateTime &previous, const QDateTime &current, Unit unit);

    // Whether a row shows in the period from..to (both days inclusive); a
    // period with from after to shows nothing different (no period).
    static bool validPeriod(const QDate &from, const QDate &to);
    static bool inPeriod(const Row &row, const QDate &from, const QDate &to);
};

} // namespace failures::ewo
