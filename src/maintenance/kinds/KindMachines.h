#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::kinds {

// Where machines hold a maintenance kind: the slots of the main stepped
// series and the diagnostic slots, the non-stepped rows, the assigned repair
// kinds and the further stepped series, in that order. A machine appears
// once per row that holds the kind.
class KindMachines
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::forms::TfrmStupneUdrzby)

public:
    enum class Place { MainSeries, Diagnostic, NonStepped, Repair, FurtherSeries };
    struct Holder
    {
        QString machine;
        QString name; // the machine's, or the further series' own
        Place place = Place::MainSeries;
        int slot = 0;     // 1-5 for a series, 1-3 for a diagnostic slot
        QString kindType; // TypUdr of a non-stepped row
        QDateTime last;   // the slot's or row's last execution
    };

    explicit KindMachines(core::db::Connection &connection);

    // Every holding row of the kind; a machine holding it in two slots of one
    // series comes once per slot only where `perSlot` is set.
    std::vector<Holder> holders(const QString &kind, bool perSlot = false) const;

    // The removal's preview line of a holder.
    static QString previewLine(const Holder &holder);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::kinds
