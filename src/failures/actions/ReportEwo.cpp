/*
 * Makes and edits the breakdown analysis row of the current report. The row is first inserted from
 * the report's own values, once the user agrees; later answers pass through one write step, which
 * updates the table by SQL and then rereads the analysis list. That step drops its value when
 * there is no row or when DatumAna is filled, so callers need no check of their own. The code
 * lists read at construction decide which report columns feed the row, whose names are offered and
 * whether a right is needed.
 */
#include "failures/actions/ReportEwo.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/data/DataModules.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "failures/actions/BoundInsert.h"
#include "failures/entry/ReportOperators.h"
#include "failures/takeover/JournalBlock.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace failures::actions {

namespace {

// The setters cut their answers for Ana2, Ana3 and Ana4 to this many characters; a newly made row
// is cut by the size of each column instead.
constexpr qsizetype answerLength = 50;

} // namespace

ReportEwo::ReportEwo(core::AppContext &context, core::data::TableDataset &analysis)
    : m_context(context)
    , m_analysis(analysis)
    , m_installations(EwoInstallations::read(context.registry))
{
}

bool ReportEwo::here(const QStringList &codes) const
{
    return EwoInstallations::here(m_context, codes);
}

// A permit number below 1 settles it without a query. Otherwise the number must still have a row
// in PovolenkyHlas: with 57 on the report and no row 57 there, the count is 0 and a new permit is
// started.
bool ReportEwo::startsNewPermit() const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty() || !here(m_installations.newPermit))
        return false;
    const int permit = report[u"CisPovolenky"_s].asInt();
    return permit < 1
        || m_context.connection
               .scalar(u"SELECT COUNT(*) FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
               .toInt()
        == 0;
}

const QStringList &ReportEwo::categories()
{
    static const QStringList words{u"ELEKTRICKÁ"_s, u"MECHANICKÁ"_s, u"HYDRAULICKÁ"_s,
                                   u"PNEUMATICKÁ"_s, u"SOFTWAROVÁ"_s};
    return words;
}

// Unticking empties the type without looking at which word is stored, so when one box replaces
// another the untick has to come before the tick. Words outside the list are ignored.
void ReportEwo::setCategory(const QString &word, bool ticked)
{
    if (categories().contains(word))
        write(u"TypPoruchy"_s, ticked ? QVariant(word) : QVariant(QString()));
}

bool ReportEwo::editable() const
{
    return !m_analysis.isEmpty() && m_analysis[u"DatumAna"_s].isNull();
}

// True tells the caller to carry on, not that a row exists: a user lacking the right also gets
// true, before the analysis is opened or anything is asked. Only a missing report or a declined
// question gives false.
bool ReportEwo::InsertEWO()
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return false;
    if (here(m_installations.editRight)) {
        const auto &dm = m_context.modules->get<core::modules::TDM>();
        if (!core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                 .right(u"EditEWO"_s))
            return true;
    }
    // The list has to be open here both to see whether a row exists and, further down, to give the
    // column sizes.
    if (!m_analysis.isActive())
        m_analysis.open();
    if (!m_analysis.isEmpty())
        return true;
    if (!m_context.prompt.confirm(tr("Chcete vytvořit EWO formulář?", "IDS_382")))
        return false;
    const auto text = [&](const QString &field) { return report[field].asString(); };
    const QDateTime called = report[u"Kdy"_s].asDateTime();
    const QDateTime down = report[u"ProstojOd"_s].asDateTime();
    // Who: the report's own entry, else the reporter (not with the boxes).
    QString who = text(u"KdoAna4"_s);
    if (who.isEmpty() && !here(m_installations.categories))
        who = text(u"KdoFullLookUp"_s);
    const bool costCentre = here(m_installations.costCentre);
    // Datum keeps only the day of the call, so 14:35 becomes 00:00 of that date, while ZavolaniCas
    // keeps the full time. An invalid call or downtime date goes in as an empty value. The module
    // name fills both NazevModul and the "where" answer Ana3.
    ColumnValues values{
        {u"PorHlas"_s, report[u"PorHlas"_s].value()},
        {u"EvidCisloStroje"_s, text(u"EvidCislo"_s)},
        {u"NazevStroje"_s, text(u"NazevLookUp"_s)},
        {u"Datum"_s,
         called.isValid() ? QVariant(QDateTime(called.date(), QTime(0, 0))) : QVariant()},
        {u"BodOdstavky"_s, text(costCentre ? u"NaklStredLookUp"_s : u"Umisteni"_s)},
        {u"Operace"_s, text(costCentre ? u"Typ3"_s : u"Typ1LookUp"_s)},
        {u"Zacatek"_s, down.isValid() ? QVariant(down) : QVariant()},
        {u"ZavolaniCas"_s, report[u"Kdy"_s].value()},
        {u"PopisPoruchy"_s, text(u"Popis"_s)},
        {u"TypPoruchy"_s, text(u"TypHlas"_s)},
        {u"KodModul"_s, text(u"KodModul"_s)},
        {u"NazevModul"_s, text(u"NazevModul"_s)},
        {u"Ana3"_s, text(u"NazevModul"_s)},
        {u"Ana4"_s, who},
    };
    // A longer name (a cost centre's, say) is cut to the column.
    for (auto &[name, value] : values) {
        // Only text is cut, and only where the column reports a positive size: with size 30, a
        // name of 42 characters keeps its first 30.
        const int size = m_analysis.field(name).size();
        if (value.typeId() == QMetaType::QString && size > 0)
            value = value.toString().left(size);
    }
    // The page's list is read-only; the row is written and the list read again.
    insertValues(m_context.connection, u"EWOhlas"_s, values);
    m_analysis.refresh();
    return true;
}

QString ReportEwo::machine() const
{
    return m_analysis.isEmpty() ? QString() : m_analysis[u"EvidCisloStroje"_s].asString();
}

// The number comes first so that the cut falls on the name: a number of 8 characters and the
// separator's 3 leave 39 for the name.
QString ReportEwo::toolText(const QString &number, const QString &name)
{
    const QString text = number + u" - "_s + name;
    return text.left(answerLength);
}

void ReportEwo::setWhen(const QString &kdy)
{
    write(u"Ana2"_s, kdy.left(answerLength));
}

void ReportEwo::setTool(const QString &number, const QString &name)
{
    write(u"Ana3"_s, toolText(number, name));
}

// The state is checked before the operator is confirmed, so nobody is asked for a password when
// the answer could not be stored.
bool ReportEwo::setWho(const QString &fullName)
{
    if (!editable())
        return false;
    if (!entry::ReportOperators(m_context).confirm(fullName)) {
        if (m_analysis.isEditing())
            m_analysis.cancel();
        return false;
    }
    // The name was confirmed at full length; only the stored text is shortened.
    write(u"Ana4"_s, fullName.left(answerLength));
    return true;
}

QStringList ReportEwo::whoChoices() const
{
    if (here(m_installations.categories))
        return entry::ReportOperators(m_context).names();
    QSqlQuery rows = m_context.connection.exec(
        u"SELECT CELEJMENO FROM Uis WHERE CELEJMENO IS NOT NULL AND CELEJMENO <> '' "
        "ORDER BY CELEJMENO"_s);
    QStringList names;
    while (rows.next())
        names << rows.value(0).toString();
    return names;
}

// The field name becomes part of the SQL text and must be a column name fixed in code, as all
// callers here pass; the values are bound. The row is found by report and machine together, both
// taken from the loaded analysis.
void ReportEwo::write(const QString &field, const QVariant &value)
{
    if (!editable())
        return;
    // The page's list is read-only, as when the analysis is made.
    m_context.connection.exec(u"UPDATE EWOhlas SET "_s + field
                                  + u" = ? WHERE PorHlas = ? AND EvidCisloStroje = ?"_s,
                              {value, m_analysis[u"PorHlas"_s].value(), machine()});
    m_analysis.refresh();
}

// Without a current report the answer is false and nothing is shown; the message appears only when
// a report has no sheet.
bool ReportEwo::hasMaintenanceSheet(core::data::TableDataset &sheets) const
{
    const core::data::TableDataset &report = takeover::currentReport(m_context);
    if (report.isEmpty())
        return false;
    // Another workstation may have written it since the page showed.
    if (sheets.isActive())
        sheets.refresh();
    else
        sheets.open();
    if (!sheets.isEmpty())
        return true;
    m_context.prompt.message(tr("Žádný vyplněný EWO list prov.údržby na hlášení č.") + u' '
                                 + report[u"PorHlas"_s].asString(),
                             core::Prompt::Icon::Information);
    return false;
}

} // namespace failures::actions
