#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::planview {

// The plan view's "Osobní plan": the plan items the logged user is planned
// for as a worker, one row per item and assignment, all of them or today's.
class PersonalPlanRows
{
public:
    struct Row
    {
        QString machine, name, kind, shutdownPoint;
        int pc = 0;
        QDate planned, changed;
        bool fixed = false;
        bool finishedWork = false; // JeKonVyk
        QVariant responsible;      // ZodOsoba
        QString responsibleSurname;
        QString costCentre, location, type;
        QVariant report, level;

        int daysTo(QDate today) const { return int(today.daysTo(planned)); }
    };

    // How a row is drawn.
    struct Look
    {
        enum class Kind { Plain, Due, Warned, FinishedWork } kind = Kind::Plain;
        qint32 background = 0;
        qint32 font = 0;
        bool bold = false;
    };

    struct Colours
    {
        int warningDays = 0; // Param.VarovatDniPred
        qint32 due = 0, dueFont = 0;
        qint32 warned = 0, warnedFont = 0;
        static Colours read(const core::data::TableDataset &param);
    };

    // today: only items planned for that day; invalid: all.
    static std::vector<Row> read(core::db::Connection &connection, quint32 worker, QDate today);
    // Due today or overdue; then due within the warning days; an item with
    // the work finished shows white on the desktop colour whatever the date.
    static Look look(const Row &row, const Colours &colours, QDate today);
};

} // namespace maintenance::planview
