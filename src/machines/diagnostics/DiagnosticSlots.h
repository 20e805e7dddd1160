#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::diagnostics {

// The three stepped diagnostic slots of a machine (UdrDg1..3 with period,
// tolerance, days per period, last date, counter and step number) and its
// implicit repair kind, on the machine cursor. A kind stands only once among
// the slots; the step number of a slot follows the highest one the machine's
// performed maintenance (live and archived) holds for the kind.
class DiagnosticSlots
{
    Q_DECLARE_TR_FUNCTIONS(TfrmStroje)

public:
    DiagnosticSlots(core::data::Dataset &machine, core::db::Connection &connection,
                    core::Prompt &prompt);

    static constexpr int count = 3;

    // The kind the picker stands on: the slot's own, else the machine's
    // abbreviation with "G1".."G3" when that kind exists; empty when neither.
    QString kindToLocate(int slot) const;
    // The implicit kind of a slot (abbreviation + "G1".."G3").
    QString implicitKind(int slot) const;
    // When the slot has no kind and the implicit one is missing: asks, and on
    // Yes creates it (a stepped kind under diagnostic control with the
    // machine's diagnostic code). Answers the created kind's name.
    std::optional<QString> offerImplicitKind(int slot);

    // The kind chosen in the picker (its row on the kinds cursor) put into
    // the slot. A kind another slot holds is refused and the slot keeps its
    // values; otherwise the step number is corrected from the performed
    // maintenance (with the message) and posted, or the record stays in edit
    // for the user to post.
    void take(int slot, const core::data::Dataset &kind);
    // "Výmaz stupně údržby": asks, then empties the slot and posts.
    void clear(int slot);

    // The implicit repair kind: the one to stand on (the machine's, else the
    // first one named like the abbreviation), taking the chosen one, and the
    // Delete key.
    QString repairKindToLocate() const;
    void takeRepairKind(const QString &kind);
    void clearRepairKind();

    // The highest step number of the machine's performed maintenance of a
    // kind, live or archived; 0 when none.
    int highestStep(const QString &kind) const;

private:
    QString field(const char *name, int slot) const;
    bool kindExists(const QString &name) const;
    void emptySlot(int slot);
    void postMachine();

    core::data::Dataset &m_machine;
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace machines::diagnostics
