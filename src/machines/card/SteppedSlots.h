#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::card {

// The five stepped-maintenance slots of a machine's main series
// (Stroje.NazevUdrzba1…5 with their interval, last date, tolerances and
// sequence number) or of one of its further series (a StrojeRadyStup row with
// the same fields): taking a kind chosen in the kinds picker and clearing a
// slot. A kind stands once on a machine: a kind already held by another slot,
// the main series, another further series or a non-stepped assignment is
// refused and the slot keeps what it held.
class SteppedSlots
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::SteppedSlots)

public:
    static constexpr int count = 5;

    struct Fields
    {
        QString kind, interval, last, before, after, sequence;
    };
    // The field names of slot 1…5.
    static Fields fields(int slot);

    enum class Series { Main, Further };

    // machines: the register's machine cursor, or a cursor on the machine's
    // further series; kinds: the kinds cursor the picker stands on;
    // mayUseKind: the logged user's right to a kind.
    SteppedSlots(core::data::Dataset &machines, core::data::Dataset &kinds,
                 core::db::Connection &connection, core::Prompt &prompt,
                 std::function<bool(const QString &)> mayUseKind, Series series = Series::Main);

    // The kinds picker closed (accepted or not) standing on the kind now
    // current in kinds. Answers true when the slot took the kind.
    bool kindChosen(int slot, bool accepted);
    // "Výmaz stupně údržby": after the rights and the question, the slot is
    // emptied and the machine posted.
    bool clear(int slot);

    // Where the kind is held already on the current machine besides slot
    // (another slot, a further series, a non-stepped kind); empty when free.
    QString duplicateOf(int slot, const QString &kind) const;
    // The highest sequence number of the machine's performed maintenance of
    // the kind, in Udrzby and its archive; 0 when none.
    int lastSequence(const QString &kind) const;

private:
    QString machineNumber() const;
    // The machine's module group (SkMod).
    QString moduleGroup() const;

    core::data::Dataset &m_machines;
    core::data::Dataset &m_kinds;
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    std::function<bool(const QString &)> m_mayUseKind;
    Series m_series;
};

} // namespace machines::card
