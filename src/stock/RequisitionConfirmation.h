#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace stock {

// The storekeeper's confirmation of what was issued on a stock requisition
// (ZadankyH with its lines ZadankyR): the confirmed quantities filled from
// the requested ones, "FIXACE" writing them as the material of the
// requisition's maintenance record with its material cost, "ODFIXACE"
// taking them back. Each of the two is one transaction; its questions come
// before it. No stock moves.
class RequisitionConfirmation
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmZadankySklad)

public:
    enum class State { Missing, Open, Fixed, Cancelled };
    struct Buttons
    {
        bool fill = false, fix = false, unfix = false, add = false;
    };

    RequisitionConfirmation(core::db::Connection &connection, const core::Clock &clock);

    State stateOf(qint64 requisition) const;
    static Buttons buttonsFor(State state);

    // "Naplnit výdej dle požadavků".
    bool fillFromRequests(qint64 requisition, core::Prompt &prompt) const;
    // "FIXACE" for the logged user of that code. Once written, stillShown
    // (the screen reading its lists again) answers whether the requisition is
    // still the current one: one the screen's filter left out is told.
    bool fix(qint64 requisition, int kodUis, core::Prompt &prompt,
             const std::function<bool()> &stillShown = {}) const;
    // "ODFIXACE".
    bool unfix(qint64 requisition, core::Prompt &prompt) const;
    // "+": the materials not yet on the requisition as new lines of no
    // requested quantity, at the catalogue's price; how many were added.
    int addMaterials(qint64 requisition, const QStringList &codes, core::Prompt &prompt) const;

private:
    void writeRecord(qint64 requisition, const QDate &date) const;
    void sumMaterialCost(const QVariantList &record) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace stock
