#pragma once

#include "core/data/EventListeners.h"
#include "purchasing/orders/Installation.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

// What the order header's pickers write once the user confirmed a choice,
// without the pickers' windows: the partner copy, the partner's evaluation
// question, the resolution phase, the machine and the failure report (the
// header and the report's order number in one transaction).
class HeaderChoices
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjednavky)

public:
    HeaderChoices(core::modules::TDMobj &dm, core::Prompt &prompt);

    // The partner copy from the partner's current row, then the header is saved.
    void takePartner(const core::data::Dataset &partner);
    // Whether a partner's evaluation is due: the setting HodnotitPartPriObj
    // on, a last evaluation date, and the day later than it plus the
    // evaluation period (PeriodaHodn days). A partner never evaluated is not.
    static bool evaluationDue(bool evaluateOnOrder, int periodDays, const QVariant &lastEvaluation,
                              const QDate &day);
    // "Je potřeba ohodnotit partnera!": asked once when due; No marks the
    // partner JePotrebaHodnotit. True when the user wants to evaluate now.
    bool askEvaluation(core::data::Dataset &partner);

    // The phase's code and its finishing flag, saved in one post.
    void takePhase(const QString &phase, bool finishes);
    // The machine and its cost centre (the header stays in edit).
    void takeMachine(const QString &machine, const QString &costCentre);
    // The report's number, machine and cost centre with its description
    // appended to "Text před"; the header and the report's Objednavka are
    // saved together (a new order's with its first save, which gives it its
    // number).
    void takeFailureReport(qint64 report);
    // The tool movement chosen in the journal: the order's movement, a line
    // with the tool's number and name appended to "Text před", the movement's
    // partner when the order has none; the movement linked before lets go of
    // the order in the header's transaction, whose rules link the chosen one
    // (a new order's at its first save).
    void takeMovement(qint64 movement, core::data::TableDataset &partners);
    // "Výmaz napojení na pohyb nástroje": the movement lets go of the order
    // and the order of the movement, in one transaction for a stored order.
    void unlinkMovement();

    // Closing the form of an order made for a failure report: the report is
    // postponed with the user's resolution type and a journal block, in one
    // transaction.
    void postponeReport(qint64 report, const QString &orderNumber, int userCode,
                        const QString &loginName);

    // Lines appended to a rich or plain text.
    static QString appended(const QString &text, const QStringList &lines);

private:
    void editHeader();
    bool installation(Installation installation) const;
    void linkReport(qint64 report, const QString &orderNumber);

    core::modules::TDMobj &m_dm;
    core::Prompt &m_prompt;
    qint64 m_pendingReport = 0;
    std::vector<core::data::Subscription> m_subscriptions;
};

} // namespace purchasing::orders
