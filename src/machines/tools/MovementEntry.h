#pragma once

#include <QDate>
#include <QString>

namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::tools {

// What the journal's entry tab does with a movement being inserted, without
// its widgets: the new row, the tool and kind taken from their pickers, and
// which of the optional fields ("Připojen k", "Druh opravy", "Hlášení") show.
class MovementEntry
{
public:
    struct Shown
    {
        bool machine = false;
        bool repairKind = false;
        bool report = false;
        bool operator==(const Shown &) const = default;
    };

    // "Zapsat nový pohyb": a new movement by the user, dated today.
    static void start(core::data::Dataset &movements, const QString &login, const QDate &today);
    // The tool chosen in the picker or typed: its number and type codes, its
    // state as the state before, its counter.
    static void takeTool(core::data::Dataset &movement, core::db::Connection &connection,
                         const QString &tool);
    // The kind chosen from the code list: its state (the data module then
    // checks the code), external flag, partner and implied repair kind; a
    // repair without one takes the tool's.
    static void takeKind(core::data::Dataset &movement, const core::data::Dataset &kind,
                         core::db::Connection &connection);
    // "Kdo pohyb" of a worker picked by personal number: first name, one
    // blank, surname; empty for an unknown worker.
    static QString workerName(core::db::Connection &connection, const QString &personalNumber);
    // The tool's implied repair kind (Stroje.ImplOprava).
    static QString toolRepairKind(core::db::Connection &connection, const QString &tool);

    // The optional fields once a kind was picked.
    static Shown afterKindPicked(const QString &state, bool repairKindFilled,
                                 bool impliedRepairSwitch);
    // The optional fields once the state changed while inserting.
    static Shown afterStateChanged(Shown shown, const QString &state);
};

} // namespace machines::tools
