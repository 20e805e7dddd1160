/*
 * Keeps the list of orders that a user follows up in one of three modes: sending, closing or
 * invoicing. The constructor prepares the order dataset and hangs the mode's step on it, so the
 * rules of a step run whenever a row is posted, whether from the grid or from takePhase() and
 * takeEstimate(). open() then limits the list to the order series the user has the mode's right to
 * and sets the starting filter. Later filter changes all pass through setFilter() and leave the
 * series limit in place.
 */
#include "purchasing/followup/FollowUpList.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/followup/OrderClosing.h"
#include "purchasing/orders/OrderListSort.h"
#include "purchasing/followup/OrderLookUps.h"
#include "purchasing/followup/OrderSending.h"
#include "purchasing/followup/SeriesCondition.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExcelExport.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::followup {

namespace {

// Falls back to JMENOUIS when CELEJMENO is empty. A user number without a row in Uis gives an
// empty name.
QString fullNameOf(const core::db::Connection &connection, int user)
{
    QSqlQuery row =
        connection.exec(u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {user});
    if (!row.next())
        return {};
    const QString full = row.value(0).toString();
    return full.isEmpty() ? row.value(1).toString() : full;
}

} // namespace

FollowUpList::FollowUpList(core::db::Connection &connection,
                           const core::data::FilterCompiler &compiler,
                           core::modules::TDMLookUp &lookUp, const core::Clock &clock,
                           core::Prompt &prompt, FollowUpMail &mail, FollowUpMode mode, int user,
                           FollowUpInstallations installations)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_mode(mode)
    , m_user(user)
    , m_installations(installations)
    , m_orders(std::make_unique<core::data::TableDataset>(
          connection, *core::schema::findTable(u"ObjH"_s), u"tblObjH"_s))
{
    core::data::TableDataset &orders = *m_orders;
    orders.setIndexName(u"byDefault"_s);
    orders.setFilterCompiler(compiler);
    addOrderLookUps(orders, lookUp);
    orders.addCalculatedField(u"ZbyvaFaktCalc"_s, core::schema::FieldType::Currency);
    orders.addCalculatedField(u"PlanDatumFaktCalc"_s, core::schema::FieldType::Date);
    orders.events.onCalcFields += [](core::data::Dataset &order) {
        // What is left to invoice: 1000 approved and 400 invoiced gives 600. takeEstimate() relies
        // on this field.
        order[u"ZbyvaFaktCalc"_s].setValue(order[u"SchvalenoKc"_s].asMoney()
                                           - order[u"KcFakt"_s].asMoney());
        const QVariant days = order[u"DnuFakturaPoDodavceCalc"_s].value();
        // Counts from the day of receipt, or from the planned delivery while nothing has been
        // received. Received on 1 March with 14 days gives 15 March; a missing number of days
        // counts as 0, and with neither date the field stays unset.
        QDate from = order[u"DatumPrij"_s].asDate();
        if (!from.isValid())
            from = order[u"PlanDatumDodani"_s].asDate();
        if (from.isValid())
            order[u"PlanDatumFaktCalc"_s] = from.addDays(days.toInt());
    };
    // The scope goes first: it commits before the steps' mails and messages.
    m_scope = std::make_unique<core::data::PostScope>(orders, connection);
    const QString fullName = fullNameOf(connection, user);
    switch (mode) {
    case FollowUpMode::Send:
        m_sending = std::make_unique<OrderSending>(orders, *m_scope, prompt, clock, fullName);
        break;
    case FollowUpMode::Close:
        m_closing = std::make_unique<OrderClosing>(orders, *m_scope, prompt, clock, fullName, mail,
                                                   installations);
        break;
    case FollowUpMode::Invoice:
        // A refused question only takes the invoiced flag back. The post itself goes on, so other
        // changes in the row are still saved.
        orders.events.beforePost += [this](core::data::Dataset &order) {
            if (order[u"JeFakt"_s].asBool()
                && !m_prompt.confirm(tr("Opravdu zapsat fakturaci k obj.č ")
                                     + order[u"PCisObj"_s].asString() + u" ?"_s))
                order[u"JeFakt"_s] = false;
        };
        break;
    }
    // The rows carry the header's close flag.
    orders.events.beforePost += [this](core::data::Dataset &order) {
        // Both values are read here and captured by copy, so the update doesn't depend on which
        // row the dataset stands on when it runs.
        const QVariant closed = order[u"JeKon"_s].asBool();
        const QVariant number = order[u"CisObj"_s].value();
        m_scope->run([this, closed, number] {
            // The last condition limits the update to rows whose flag differs, so posting an order
            // with an unchanged flag rewrites none of its rows.
            m_connection.exec(u"UPDATE ObjR SET JeKon = ? WHERE CisObj = ? AND JeKon <> ?"_s,
                              {closed, number, closed});
        });
    };
}

// Defined here, where the classes held by the unique_ptr members are complete types, as their
// deletion requires.
FollowUpList::~FollowUpList() = default;

bool FollowUpList::stepColumn(const QString &field) const
{
    // The columns that carry out the mode's step. editable() opens them in their own mode only.
    switch (m_mode) {
    case FollowUpMode::Send:
        return field.compare(u"JeOdeslano"_s, Qt::CaseInsensitive) == 0
            || field.compare(u"DatOdesl"_s, Qt::CaseInsensitive) == 0;
    case FollowUpMode::Close:
        return field.compare(u"JeKon"_s, Qt::CaseInsensitive) == 0
            || field.compare(u"DatKon"_s, Qt::CaseInsensitive) == 0;
    case FollowUpMode::Invoice: return field.compare(u"JeFakt"_s, Qt::CaseInsensitive) == 0;
    }
    return false;
}

bool FollowUpList::editable(const QString &field) const
{
    const auto is = [&field](QStringView name) {
        return field.compare(name, Qt::CaseInsensitive) == 0;
    };
    // The mode's own columns and SeznamICF are open whatever the installation.
    if (stepColumn(field) || is(u"SeznamICF"))
        return true;
    // Depends on the installation alone, so the invoiced amount can be open in the sending and
    // closing modes too.
    if (is(u"KcFakt"))
        return m_installations.invoicingTotals || m_installations.invoiceAmount;
    // While the layout is being edited, the columns that depend on this flag are closed even in
    // the invoicing mode.
    const bool invoicing = m_mode == FollowUpMode::Invoice && !m_layoutEdited;
    if (is(u"JeCastFakt") || is(u"JeDohad") || is(u"KcDohad"))
        return invoicing;
    if (is(u"FazeReseniObj") || is(u"Skupina") || is(u"Priorita"))
        return invoicing && m_installations.invoicingTotals;
    return false;
}

std::vector<ui::kit::SortColumn> FollowUpList::sortColumns(bool alternateIndex)
{
    return orders::OrderListSort::columns(alternateIndex);
}

void FollowUpList::exportOverview(const QString &path)
{
    ui::grid::GridColumns columns;
    // QT_TR_NOOP only marks a title for translation, and tr() in the loop below translates it. The
    // two titles without the mark are field names and appear as they stand.
    const std::pair<const char *, QString> overview[] = {
        {QT_TR_NOOP("Partner"), u"Partner"_s},
        {QT_TR_NOOP("Název"), u"Nazev"_s},
        {QT_TR_NOOP("Město"), u"Mesto"_s},
        {QT_TR_NOOP("Obj.č."), u"CisObj"_s},
        {QT_TR_NOOP("Zkratka"), u"Zkratka"_s},
        {"KcNab", u"KcNab"_s},
        {"KcPrij", u"KcPrij"_s},
        {QT_TR_NOOP("Plán.dodání"), u"PlanDatumDodani"_s},
        {QT_TR_NOOP("Datum příjmu"), u"DatumPrij"_s},
        {QT_TR_NOOP("Fakturace (dny)"), u"DnuFakturaPoDodavceCalc"_s},
        {QT_TR_NOOP("Plán.datum fakturace"), u"PlanDatumFaktCalc"_s},
    };
    for (const auto &[title, field] : overview)
        columns.append(field).title = tr(title);
    // Called before the export walks the dataset, so that it doesn't start in the middle of an
    // edit.
    m_orders->checkBrowseMode();
    ui::grid::GridExcelExport({}).exportDataset(path, *m_orders, columns);
}

QList<qint64> FollowUpList::seriesOf(const core::db::Connection &connection, FollowUpMode mode,
                                     int user)
{
    QList<qint64> series;
    // The right is a column name, which can't be bound as a parameter, so it is joined into the
    // text; the values are bound. Rows without a series are skipped below.
    QSqlQuery rows =
        connection.exec(u"SELECT DISTINCT IDradyObj FROM UisRadyObj WHERE Uzivatel = ? "
                        u"AND JePlatny = ? AND "_s
                            + modeInfo(mode).right + u" = ? ORDER BY IDradyObj"_s,
                        {user, true, true});
    while (rows.next())
        if (!rows.value(0).isNull())
            series.append(rows.value(0).toLongLong());
    return series;
}

bool FollowUpList::hasRows(const core::db::Connection &connection, FollowUpMode mode, int user)
{
    const QList<qint64> series = seriesOf(connection, mode, user);
    // Without a series there is nothing to find, and the query below would end in an empty IN
    // list.
    if (series.isEmpty())
        return false;
    QStringList marks;
    // The order must match the question marks: the mode's state, approved, cancelled, then the
    // series. For series 3 and 7 the list becomes IN (?,?) with the values false, true, false, 3,
    // 7.
    QVariantList values{false, true, false};
    for (qint64 id : series) {
        marks.append(u"?"_s);
        values.append(id);
    }
    return !connection
                .scalar(u"SELECT 1 FROM ObjH WHERE "_s + modeInfo(mode).state
                            + u" = ? AND JeSchvaleno = ? AND JeStorno = ? AND IDradyObj IN ("_s
                            + marks.join(u',') + u") LIMIT 1"_s,
                        values)
                .isNull();
}

void FollowUpList::open()
{
    // The rights are read at each open, so a change in them shows when the list is opened again.
    // The condition is kept apart from the filter text, so no filter can widen the list to other
    // series.
    m_orders->setRequiredCondition(std::make_shared<SeriesCondition>(
        m_connection.dialect(), seriesOf(m_connection, m_mode, m_user)));
    m_filter = modeInfo(m_mode).resetFilter;
    m_lit = false;
    m_orders->setFilterText(m_filter);
    m_orders->setFiltered(true);
    m_orders->open();
}

bool FollowUpList::isEmpty() const
{
    return !m_orders->isActive() || m_orders->isEmpty();
}

void FollowUpList::setFilter(const QString &filter, bool lit)
{
    m_orders->checkBrowseMode();
    const QString previous = m_orders->filterText();
    try {
        m_orders->setFilterText(filter);
        m_orders->setFiltered(true);
    } catch (...) {
        // A text that is no filter leaves the list as it was.
        m_orders->setFilterText(previous);
        // Passed on so that the caller can report it. m_filter and m_lit are set only below, so
        // they still describe the filter in force.
        throw;
    }
    m_filter = filter;
    m_lit = lit;
}

std::vector<ui::kit::QuickFilter> FollowUpList::quickFilters()
{
    // applyQuickFilter(int) picks by position, so reordering these entries changes what each
    // number means.
    return {{.name = u"mniSchvalene"_s,
             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "všechny schválené"),
             .filter = u"JeSchvaleno = true"_s},
            {.name = u"mniSchvaleneOdeslane"_s,
             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "schválené odeslané"),
             .filter = u"JeOdeslano = true AND JeSchvaleno = true"_s},
            {.name = u"mniSchvaleneNeodeslane"_s,
             .caption = QT_TRANSLATE_NOOP("purchasing::TfrmObjKodeslani", "schválené neodeslané"),
             .filter = u"JeOdeslano = false AND JeSchvaleno = true"_s}};
}

void FollowUpList::applyQuickFilter(int which)
{
    const std::vector<ui::kit::QuickFilter> quick = quickFilters();
    // A number out of range takes the nearest entry: -1 gives the first and 7 the last of the
    // three.
    applyQuickFilter(quick[std::clamp(which, 0, int(quick.size()) - 1)].filter);
}

void FollowUpList::applyQuickFilter(const QString &filter)
{
    setFilter(filter, true);
}

void FollowUpList::applyUserFilter(const QString &filter)
{
    // The brackets keep the approval condition over the whole text. Without them, a filter such as
    // "a OR b" would let in unapproved orders that meet b.
    setFilter(u"(JeSchvaleno = true) AND ("_s + filter + u")"_s, true);
}

void FollowUpList::resetFilter()
{
    setFilter(modeInfo(m_mode).resetFilter, false);
}

void FollowUpList::takePhase(const QString &phase, bool finishes)
{
    core::data::TableDataset &orders = *m_orders;
    if (orders.isEmpty())
        return;
    // An edit already under way is continued, so the post below saves its other changes together
    // with the phase.
    if (!orders.isEditing())
        orders.edit();
    orders[u"FazeReseniObj"_s] = phase;
    // Set before the post, so that the handlers there see the order as closed and its rows get the
    // flag as well. A phase that doesn't finish the order never reopens it.
    if (finishes && !orders[u"JeKon"_s].asBool())
        orders[u"JeKon"_s] = true;
    orders.post();
}

void FollowUpList::takeEstimate()
{
    core::data::TableDataset &orders = *m_orders;
    if (orders.isEmpty())
        return;
    if (!orders.isEditing())
        orders.edit();
    // The estimate becomes the amount still to be invoiced, as calculated for the current row.
    orders[u"KcDohad"_s].setValue(orders[u"ZbyvaFaktCalc"_s].asMoney());
    orders.post();
}

void FollowUpList::noticeSeen()
{
    // The notice belongs to the sending mode, so the other two leave it lit. The condition on the
    // old value avoids a write when it is already off.
    if (m_mode == FollowUpMode::Send)
        m_connection.exec(u"UPDATE Uis SET JeObjNaOdes = ? WHERE KODUIS = ? AND JeObjNaOdes = ?"_s,
                          {false, m_user, true});
}

} // namespace purchasing::followup
