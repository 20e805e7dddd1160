#pragma once

#include "core/data/FilterExpression.h"
#include "purchasing/followup/FollowUpMode.h"
#include "ui/kit/ListSort.h"
#include "ui/kit/RegisterList.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class PostScope;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}
namespace core::modules {
class TDMLookUp;
}

namespace purchasing::followup {

class FollowUpMail;
class OrderClosing;
class OrderSending;

// "Objednávky k odeslání / k ukončení / k zápisu fakturace": the approved,
// not cancelled orders of the series where the user holds the mode's right,
// on a cursor of the list's own. Every filter of the list holds together
// with that series condition. Storing an order runs the mode's step (its
// question, then its writes and the order's own in one save scope); mails
// follow the commit.
class FollowUpList
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmObjKodeslani)

public:
    FollowUpList(core::db::Connection &connection, const core::data::FilterCompiler &compiler,
                 core::modules::TDMLookUp &lookUp, const core::Clock &clock, core::Prompt &prompt,
                 FollowUpMail &mail, FollowUpMode mode, int user,
                 FollowUpInstallations installations = {});
    ~FollowUpList();
    FollowUpList(const FollowUpList &) = delete;
    FollowUpList &operator=(const FollowUpList &) = delete;

    FollowUpMode mode() const { return m_mode; }
    core::data::TableDataset &orders() const { return *m_orders; }
    // The closing rules; only in close mode.
    OrderClosing *closing() const { return m_closing.get(); }

    // The series where the user's row in force holds the mode's right.
    static QList<qint64> seriesOf(const core::db::Connection &connection, FollowUpMode mode,
                                  int user);
    // Whether the list would show an order (read straight from the table).
    static bool hasRows(const core::db::Connection &connection, FollowUpMode mode, int user);

    // Reads the user's series and opens the list on the mode's own filter.
    void open();
    bool isEmpty() const;

    // The list's filter without the series condition, as shown to the user.
    const QString &filter() const { return m_filter; }
    bool lit() const { return m_lit; }
    // The lamp's quick filters: "všechny schválené", "schválené odeslané",
    // "schválené neodeslané".
    static std::vector<ui::kit::QuickFilter> quickFilters();
    // One of quickFilters by its place.
    void applyQuickFilter(int which);
    // A quick filter's text, as it stands; lights the lamp.
    void applyQuickFilter(const QString &filter);
    // A filter from the filter dialog or the stored filters; lights the lamp.
    void applyUserFilter(const QString &filter);
    // The lamp put out: the mode's own filter again.
    void resetFilter();

    // The picker of a resolution phase: its code into the order, and, when
    // the phase finishes, JeKon on (a phase that does not finish never
    // reopens a finished order). The order is stored.
    void takePhase(const QString &phase, bool finishes);
    // The estimate: what is left to invoice into KcDohad; the order is stored.
    void takeEstimate();

    // The user has seen the notice of new orders to send.
    void noticeSeen();

    // Whether the mode lets the user change a column (the step's own ones
    // are also marked in the list).
    bool editable(const QString &field) const;
    // The grid editor ran: from now on the invoicing mode edits only its
    // step, the invoice numbers and (invoicing installations) KcFakt, until
    // the list is opened again.
    void layoutEdited() { m_layoutEdited = true; }
    bool stepColumn(const QString &field) const;

    // What a title click sorts by: the field, its ascending index and, for
    // the columns that turn, the descending one. The alternate-index
    // installation sorts partners and names by their second indices.
    static std::vector<ui::kit::SortColumn> sortColumns(bool alternateIndex = false);

    // "Excel" of the close mode: the list as shown, in the overview's
    // columns. Throws std::runtime_error when the file cannot be written.
    void exportOverview(const QString &path);

private:
    void setFilter(const QString &filter, bool lit);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    FollowUpMode m_mode;
    int m_user;
    std::unique_ptr<core::data::TableDataset> m_orders;
    std::unique_ptr<core::data::PostScope> m_scope;
    std::unique_ptr<OrderSending> m_sending;
    std::unique_ptr<OrderClosing> m_closing;
    FollowUpInstallations m_installations;
    QString m_filter;
    bool m_lit = false;
    bool m_layoutEdited = false;
};

} // namespace purchasing::followup
