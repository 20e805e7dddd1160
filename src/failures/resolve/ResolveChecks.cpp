/*
 * Decides whether a failure report may be resolved or postponed, before anything is written. There
 * are two ways in: check() walks the rules over the full report and stops at the first that
 * refuses, leaving a mark or a message and the field to focus; passesInBulk() answers from the few
 * values ReportValues::read() fetched for many reports, without prompting or marking. Both load
 * the settings first, because installation() depends on them. The two must be changed together: a
 * rule added to check() that can refuse a bulk resolution also has to make passesInBulk() answer
 * false, or bulk resolves would skip it.
 */
#include "failures/resolve/ResolveChecks.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/data/SqlValue.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/KeyedSelect.h"
#include "core/db/ResultRows.h"
#include "core/filter/SqlCondition.h"
#include "core/schema/SqlNames.h"
#include "core/services/Money.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "failures/entry/ReportRequiredCheck.h"
#include "failures/entry/ReportTypeFlags.h"

#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace failures::resolve {

using Mark = entry::ReportEntryMarks::Mark;

// The connection, prompt and marks are held by reference, so they have to outlive this object. No
// query runs here; the settings wait for the first check.
ResolveChecks::ResolveChecks(const core::db::Connection &connection, core::Prompt &prompt,
                             entry::ReportEntryMarks &marks, ResolveInstallations installations)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_marks(marks)
    , m_installations(std::move(installations))
{
}

// The result is keyed by PorHlas. A requested report outside the cursor's condition is simply
// absent from the hash, so a caller has to tell a missing key from the nullopt that means no
// condition could be formed.
std::optional<QHash<int, ReportValues>> ReportValues::read(const core::data::TableDataset &cursor,
                                                           const QList<int> &reports)
{
    const std::optional<core::filter::SqlCondition> shown = cursor.shownCondition();
    if (!shown)
        return std::nullopt;
    // The order here is tied to the column numbers used below. The row id takes column 0, so
    // fields[i] arrives in column i + 1: TypHlas is fields[3] and is read by value(4). A field
    // inserted in the middle shifts every number after it.
    const QStringList fields{
        u"PorHlas"_s,          u"EvidCislo"_s, u"Popis"_s,    u"TypHlas"_s,
        u"RozbTyp2"_s,         u"RozbTyp3"_s,  u"RozbTyp4"_s, u"ZodOsobaStroj"_s,
        u"OdhadKonecOpravy"_s, u"Vyrizeno"_s,  u"Odsunuto"_s, u"JeStop"_s,
        u"JeVystraha"_s,       u"Kdy"_s};
    const core::db::Connection &connection = cursor.connection();
    const core::db::Dialect &dialect = connection.dialect();
    QStringList columns{core::schema::sqlnames::rowId};
    for (const QString &field : fields)
        columns << dialect.identifier(field);
    QHash<int, ReportValues> read;
    // The parentheses around the cursor's condition keep an OR inside it from bypassing the key
    // filter. Its values are passed apart from the report numbers, which go into the IN list.
    core::db::selectByKeys(connection,
                           u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s
                               + dialect.identifier(cursor.table().name) + u" WHERE ("_s
                               + shown->sql + u") AND "_s + dialect.identifier(u"PorHlas"_s)
                               + u" IN (%1)"_s,
                           shown->values, QVariantList(reports.begin(), reports.end()),
                           [&](const core::db::ResultRows &row) {
                               // As the cursor's fields would hold them.
                               const auto value = [&](int column) {
                                   // Takes columns from 1 up only: column 0 is the row id, which
                                   // has no entry in the field list and is therefore read straight
                                   // from the row.
                                   return core::data::fromSqlValue(cursor.field(fields[column - 1]),
                                                                   row.value(column));
                               };
                               ReportValues report;
                               report.rowId = row.value(0).toLongLong();
                               report.porHlas = value(1).toInt();
                               report.evidCislo = value(2).toString();
                               report.popis = value(3).toString();
                               report.typHlas = value(4).toString();
                               report.rozbTyp2 = value(5).toString();
                               report.rozbTyp3 = value(6).toString();
                               report.rozbTyp4 = value(7).toString();
                               report.zodOsobaStroj = value(8);
                               report.odhadKonecOpravy = value(9);
                               report.vyrizeno = value(10).toBool();
                               report.odsunuto = value(11).toBool();
                               report.stop = value(12).toBool();
                               report.warning = value(13).toBool();
                               report.kdy = value(14).toDateTime();
                               read.insert(report.porHlas, report);
                           });
    return read;
}

bool ResolveChecks::hasMaintenance(const core::db::Connection &connection, int porHlas)
{
    return connection.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {porHlas}).toInt()
        > 0;
}

bool ResolveChecks::installation(const QStringList &codes) const
{
    // Dereferences the settings without a test, so readSettings() must have run before.
    return core::modules::tdmdiag::DiagnosticsInstallations::names(codes, m_settings->installation);
}

// Refuses without a message: the mark on the editor is the only sign. The constant false lets a
// rule end the check with "return mark(...)".
bool ResolveChecks::mark(const QString &field)
{
    m_marks.set(field, Mark::Missing);
    m_focus = field;
    return false;
}

// Refuses with a message but sets no mark. An empty field name leaves no field to focus.
bool ResolveChecks::warn(const QString &field, const QString &message)
{
    m_focus = field;
    m_prompt.warning(message);
    return false;
}

void ResolveChecks::readSettings()
{
    if (m_settings)
        return;
    // Once for the action: a bulk resolve checks each of its reports.
    const std::unique_ptr<core::db::ResultRows> param =
        m_connection.select(u"SELECT AdrKod, Ludrow, PovUdaje FROM Param"_s);
    // With no row in Param the defaults are stored: an empty installation and both switches off.
    // The optional is filled either way, so the query is not repeated.
    m_settings = param->next()
        ? Settings{param->value(0).toString(), param->value(1).toBool(), param->value(2).toBool()}
        : Settings{};
}

// True when the type's own rules could refuse the report. Rows in PovUdajeTypHlas always send it
// to the full check; the analysis requirement does so only while RozbTyp2 is empty. A type that
// needs the analysis and has no rows thus gives false for a report with RozbTyp2 filled in.
bool ResolveChecks::typeNeedsEachReport(const QString &type, const QString &rozbTyp2)
{
    auto known = m_types.find(type);
    if (known == m_types.end()) {
        const bool rules =
            m_connection.scalar(u"SELECT COUNT(*) FROM PovUdajeTypHlas WHERE TypHlas = ?"_s, {type})
                .toInt()
            > 0;
        known = m_types.insert(
            type, {entry::ReportTypeFlags::read(m_connection, type).needsAnalysis2, rules});
    }
    return known->requiredFields || (known->needsAnalysis2 && rozbTyp2.isEmpty());
}

// Judges a resolution with an empty note, never a postponement. False is no refusal, only a
// request for the full check().
bool ResolveChecks::passesInBulk(const ReportValues &report)
{
    readSettings();
    // The rules of Param.Ludrow read more of the report than these values.
    if (m_settings->ludrow)
        return false;
    // The three excluded fields are tested below from the values at hand, so only a rule on
    // another field matters. With the required-fields switch off the query is skipped and false is
    // remembered.
    if (!m_generalRules) {
        // As RequiredFields::missingInReport asks them.
        m_generalRules = m_settings->requiredFields
            && m_connection
                    .scalar(u"SELECT COUNT(*) FROM PovUdaje WHERE %1 = ? AND Field NOT IN "
                            "('EvidCislo', 'TypHlas', 'Popis')"_s.arg(
                                m_connection.dialect().identifier(u"Table"_s)),
                            {u"Hlaseni"_s})
                    .toInt()
                > 0;
    }
    // One such rule concerns reports of every type, so no report passes in bulk while it exists.
    if (*m_generalRules)
        return false;
    // The report's required fields (ReportRequiredCheck, no report without text).
    if (report.evidCislo.isEmpty() || !entry::ReportRequiredCheck::describes(report.popis)
        || report.typHlas.isEmpty() || typeNeedsEachReport(report.typHlas, report.rozbTyp2))
        return false;
    // The installations' rules of check() in bulk, for a resolution without a note.
    if (installation(m_installations.repairNoteRequired))
        return false;
    // Leaves at the same point as check(): the rules below do not apply to these installations,
    // while the repair note rule above still does.
    if (installation(m_installations.noteSupplement))
        return true;
    const auto empty = [](const QVariant &value) {
        return value.isNull() || value.toString().trimmed().isEmpty();
    };
    // Two rules of check() have no counterpart from here on: the maintenanceBound one is skipped
    // when bulk is set, and the postponeNeedsAnalysis one concerns postponements only.
    if (installation(m_installations.responsibleRequired) && empty(report.zodOsobaStroj))
        return false;
    if (installation(m_installations.repairEndRequired) && report.odhadKonecOpravy.isNull())
        return false;
    const QString type = report.typHlas.toUpper();
    if (installation(m_installations.toolShop) && type == u"NASTROJ"_s && empty(report.rozbTyp4))
        return false;
    if (installation(m_installations.mouldNeedsAnalysis4) && type == u"FORMA"_s
        && empty(report.rozbTyp4))
        return false;
    // Whether an acute report has its analysis is a question of its own.
    return !(installation(m_installations.acuteNeedsAnalysis) && type.startsWith(u"AKU"_s));
}

bool ResolveChecks::check(const core::data::Dataset &report, Outcome outcome, const QString &note,
                          bool bulk)
{
    // Without this, a field refused by an earlier check would still be offered for focus after a
    // refusal that names none.
    m_focus.clear();
    readSettings();
    const bool resolved = outcome == Outcome::Resolved;
    const auto empty = [&report](const QString &field) {
        return report[field].isNull() || report[field].asString().trimmed().isEmpty();
    };

    entry::ReportRequiredCheck required(m_connection, m_prompt, m_marks);
    if (!required.check(report, false)) {
        // Copied now because the required-fields check is a local object and ends with this call.
        m_focus = required.focusField();
        return false;
    }
    if (installation(m_installations.repairNoteRequired) && resolved && note.trimmed().isEmpty())
        return warn(u"Memo2"_s, tr("Nutno zadat stručný popis opravy"));
    // Ends the whole check with success, so the Param.Ludrow rules at the end are skipped too.
    if (installation(m_installations.noteSupplement))
        return true;
    if (installation(m_installations.responsibleRequired) && empty(u"ZodOsobaStroj"_s)) {
        // No editor of the panel shows it: the mark alone would say nothing.
        mark(u"ZodOsobaStroj"_s);
        return warn(u"ZodOsobaStroj"_s, tr("Není vyplněna zodpovědná osoba stroje!"));
    }
    if (installation(m_installations.maintenanceBound) && resolved && !bulk) {
        // The question comes up only when there is no maintenance record. Any answer but Yes
        // refuses with no mark and no focus field. KodModul is required afterwards in either case.
        if (!hasMaintenance(m_connection, report[u"PorHlas"_s].asInt())
            && m_prompt.ask(tr("Opravdu chcete vyřídit Hlášení bez zápisu údržby?"),
                            core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
                != core::Prompt::Answer::Yes)
            return false;
        if (empty(u"KodModul"_s))
            return mark(u"KodModul"_s);
    }
    // Asked for both outcomes, unlike the analysis rules that follow.
    if (installation(m_installations.repairEndRequired) && report[u"OdhadKonecOpravy"_s].isNull())
        return mark(u"OdhadKonecOpravy"_s);
    // Upper case makes the comparisons below independent of how the type was typed: "Forma"
    // matches FORMA.
    const QString type = report[u"TypHlas"_s].asString().toUpper();
    if (installation(m_installations.toolShop) && type == u"NASTROJ"_s && resolved
        && empty(u"RozbTyp4"_s))
        return mark(u"RozbTyp4"_s);
    if (installation(m_installations.postponeNeedsAnalysis) && !resolved) {
        if (empty(u"RozbTyp1"_s))
            return mark(u"RozbTyp1"_s);
        if (empty(u"TypRes"_s))
            return mark(u"TypRes"_s);
    }
    if (installation(m_installations.mouldNeedsAnalysis4) && type == u"FORMA"_s && resolved
        && empty(u"RozbTyp4"_s))
        return mark(u"RozbTyp4"_s);
    // The EWO table is queried only for an acute type being resolved at such an installation. The
    // refusal names no field, so the focus stays where it is.
    if (installation(m_installations.acuteNeedsAnalysis) && resolved && type.startsWith(u"AKU"_s)
        && m_connection
                .scalar(u"SELECT COUNT(*) FROM EWO WHERE PorHlas = ?"_s,
                        {report[u"PorHlas"_s].asInt()})
                .toInt()
            == 0)
        return warn({}, tr("Hlášení je akutní a proto nelze vyřídit!\n\rProveďte osobní opravu."));
    if (m_settings->ludrow)
        return ludrow(report, outcome);
    return true;
}

// The first two tests tie the outcome to the solution type: 3170 goes only with Resolved,
// everything else, an empty type included, only with Postponed.
bool ResolveChecks::ludrow(const core::data::Dataset &report, Outcome outcome)
{
    const bool resolved = outcome == Outcome::Resolved;
    const QString typRes = report[u"TypRes"_s].asString();
    const auto empty = [&report](const QString &field) {
        return report[field].isNull() || report[field].asString().isEmpty();
    };
    if (typRes == u"3170"_s && !resolved)
        return warn(u"TypRes"_s,
                    tr("Při Typu řešení 3170 musíte hlášení dát do stavu Vyřízeno!", "IDS_207"));
    if (typRes != u"3170"_s && resolved)
        return warn(
            u"TypRes"_s,
            tr("Při tomto Typu řešení můžete dát hlášení pouze do stavu Odsunuto!", "IDS_209"));
    // Reached only when postponing, since resolving with 3130 was refused above. Costs have to be
    // present and greater than a default Money, then the other fields are asked for one at a time.
    if (typRes == u"3130"_s) {
        if (report[u"Naklady"_s].isNull()
            || report[u"Naklady"_s].asMoney() <= core::services::Money())
            return warn(u"Naklady"_s, tr("Nejsou vyplněné náklady!", "IDS_211"));
        if (empty(u"Zakazka"_s))
            return warn(u"Zakazka"_s, tr("Není vyplněna Zakázka!", "IDS_212"));
        if (empty(u"RozbTyp3"_s))
            return warn(u"RozbTyp3"_s, tr("Není vyplněný Rozb.typ3!", "IDS_213"));
        if (empty(u"RozbTyp4"_s))
            return warn(u"RozbTyp4"_s, tr("Není vyplněný Rozb.typ4!", "IDS_214"));
        if (empty(u"CinKod"_s))
            return warn(u"CinKod"_s, tr("Není vyplněná Činnost!", "IDS_215"));
    }
    // By the first test, 3170 gets this far only when resolving.
    if (typRes == u"3170"_s && empty(u"RozbTyp3"_s))
        return warn(u"RozbTyp3"_s, tr("Není vyplněný Rozb.typ3!", "IDS_213"));
    return true;
}

} // namespace failures::resolve
