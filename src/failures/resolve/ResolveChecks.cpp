#include "failures/resolve/ResolveChecks.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "failures/entry/ReportRequiredCheck.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace failures::resolve {

using Mark = entry::ReportEntryMarks::Mark;

ResolveChecks::ResolveChecks(const core::db::Connection &connection, core::Prompt &prompt,
                             entry::ReportEntryMarks &marks, ResolveInstallations installations)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_marks(marks)
    , m_installations(std::move(installations))
{
}

bool ResolveChecks::hasMaintenance(const core::db::Connection &connection, int porHlas)
{
    return connection.scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {porHlas}).toInt()
        > 0;
}

bool ResolveChecks::installation(const QStringList &codes) const
{
    return core::modules::tdmdiag::DiagnosticsInstallations::names(codes, m_settings->installation);
}

bool ResolveChecks::mark(const QString &field)
{
    m_marks.set(field, Mark::Missing);
    m_focus = field;
    return false;
}

bool ResolveChecks::warn(const QString &field, const QString &message)
{
    m_focus = field;
    m_prompt.warning(message);
    return false;
}

bool ResolveChecks::check(const core::data::Dataset &report, Outcome outcome, const QString &note,
                          bool bulk)
{
    m_focus.clear();
    if (!m_settings) {
        // Once for the action: a bulk resolve checks each of its reports.
        const std::unique_ptr<core::db::ResultRows> param =
            m_connection.select(u"SELECT AdrKod, Ludrow FROM Param"_s);
        m_settings = param->next() ? Settings{param->value(0).toString(), param->value(1).toBool()}
                                   : Settings{};
    }
    const bool resolved = outcome == Outcome::Resolved;
    const auto empty = [&report](const QString &field) {
        return report[field].isNull() || report[field].asString().trimmed().isEmpty();
    };

    entry::ReportRequiredCheck required(m_connection, m_prompt, m_marks);
    if (!required.check(report, false)) {
        m_focus = required.focusField();
        return false;
    }
    if (installation(m_installations.repairNoteRequired) && resolved && note.trimmed().isEmpty())
        return warn(u"Memo2"_s, tr("Nutno zadat stručný popis opravy"));
    if (installation(m_installations.noteSupplement))
        return true;
    if (installation(m_installations.responsibleRequired) && empty(u"ZodOsobaStroj"_s)) {
        // No editor of the panel shows it: the mark alone would say nothing.
        mark(u"ZodOsobaStroj"_s);
        return warn(u"ZodOsobaStroj"_s, tr("Není vyplněna zodpovědná osoba stroje!"));
    }
    if (installation(m_installations.maintenanceBound) && resolved && !bulk) {
        if (!hasMaintenance(m_connection, report[u"PorHlas"_s].asInt())
            && m_prompt.ask(tr("Opravdu chcete vyřídit Hlášení bez zápisu údržby?"),
                            core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question)
                != core::Prompt::Answer::Yes)
            return false;
        if (empty(u"KodModul"_s))
            return mark(u"KodModul"_s);
    }
    if (installation(m_installations.repairEndRequired) && report[u"OdhadKonecOpravy"_s].isNull())
        return mark(u"OdhadKonecOpravy"_s);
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
    if (typRes == u"3170"_s && empty(u"RozbTyp3"_s))
        return warn(u"RozbTyp3"_s, tr("Není vyplněný Rozb.typ3!", "IDS_213"));
    return true;
}

} // namespace failures::resolve
