#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace maintenance::shortrepair {

// What choosing a repair kind puts into the short entry.
struct KindDefaults
{
    QString name;
    QString shortText;     // Popis40
    double hours = 0;      // ImplHodin: the end the entry proposes from its start
    bool hasTasks = false; // a repair with tasks cannot be entered briefly
    // The first planned worker with a personal number, professions and their
    // workers taken in order; 0 when there is none. The save writes him with
    // the kind's other planned workers, so the worker lists leave him out.
    quint32 defaultWorker = 0;
    std::array<QString, 4> repairTypes;
    std::array<QString, 4> repairTypeNames;
};

// Reads a repair kind's defaults for the short entry.
class RepairKindDefaults
{
public:
    explicit RepairKindDefaults(core::db::Connection &connection);

    // Nothing when no kind of that name exists.
    std::optional<KindDefaults> of(const QString &kind) const;
    // Every repair type of level 1 to 4 with its name, by key: what the
    // entry's drop-down of that level offers.
    std::vector<std::pair<QString, QString>> repairTypes(int level) const;

    // The end proposed for a start: start plus the kind's hours, or the
    // start itself when the kind gives none.
    static QDateTime proposedEnd(const QDateTime &start, double hours);

private:
    // The name of a repair type of level 1 to 4; empty when there is none.
    QString repairTypeName(int level, const QString &type) const;

    core::db::Connection &m_connection;
};

} // namespace maintenance::shortrepair
