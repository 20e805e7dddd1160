/*
 * Asks which reports of the saved maintenance record the user wants to resolve and prepares the
 * text for each. wanted() walks the record's own report and then the task reports, and
 * resolution() turns each accepted one into a Resolution built from the record's current row. A
 * Resolution travels to the resolve panel as a JSON string made by argument() and read back by
 * fromArgument(). Nothing is written to the database here.
 */
#include "failures/aftersave/ReportResolutionText.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "failures/aftersave/AutoResolveReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::aftersave {

QString ReportResolutionText::Resolution::argument() const
{
    // The three keys are the contract with fromArgument(); rename them in both places together.
    return QString::fromUtf8(
        QJsonDocument(
            QJsonObject{{u"report"_s, report}, {u"postpone"_s, postpone}, {u"memo"_s, memo}})
            .toJson(QJsonDocument::Compact));
}

ReportResolutionText::Resolution
ReportResolutionText::Resolution::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    // Text that is not a JSON object raises no error: it gives report 0, postpone false and an
    // empty memo.
    return {object.value(u"report"_s).toInt(), object.value(u"postpone"_s).toBool(),
            object.value(u"memo"_s).toString()};
}

ReportResolutionText::ReportResolutionText(core::AppContext &context)
    : m_context(context)
{
}

QString ReportResolutionText::VlastniTextPoznamky(const QString &note, const QString &reportText)
{
    return AutoResolveReport::ownRemark(note, reportText);
}

ReportResolutionText::Resolution
ReportResolutionText::resolution(int report, const QString &taskName, const QString &taskMemo) const
{
    auto &dm = m_context.modules->get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const bool postpone = record[u"JeNP"_s].asBool();
    QStringList lines;
    const QString note = record[u"Poznamka"_s].asString();
    // Under this rule the note goes in whole, including report text copied into it; elsewhere only
    // the user's own part does.
    if (core::modules::tdm2::installationRule(dm, u"EntrySaveSolvaneInstallation"_s)) {
        if (!note.isEmpty())
            lines << note;
    } else if (const QString own = VlastniTextPoznamky(note, m_reportText); !own.isEmpty()) {
        lines << own;
    }
    // The postponing line stays in Czech wherever it is read.
    lines << (postpone ? u"--- Hlášení odsunuto zápisem údržby :"_s
                       : tr("--- Hlášení vyřízeno zápisem údržby :", "IDS_2"))
            + record[u"CisPracPri"_s].asString();
    if (!taskName.isEmpty())
        lines << tr("Řešeno úkonem ", "IDS_48") + taskName + u' ' + taskMemo;
    // The memo for a task runs: note, closing line with CisPracPri, task line. An empty note adds
    // no line, so the closing line then comes first.
    return {report, postpone, lines.join(u'\n')};
}

std::vector<ReportResolutionText::Resolution> ReportResolutionText::wanted()
{
    core::db::Connection &db = m_context.connection;
    const core::data::TableDataset &record =
        m_context.modules->get<core::modules::TDM>().fftUdrzbyAll;
    std::vector<Resolution> chosen;
    const int own = record[u"PorHlas"_s].asInt();
    // Has to precede every call of resolution(), which cuts this text out of the note.
    m_reportText = AutoResolveReport::copiedReportText(db, own);
    if (AutoResolveReport::unresolved(db, own)
        && m_context.prompt.confirm(
            tr("Chcete vyřídit připojené hlášení k právě zapsané údržbě?", "IDS_39")))
        chosen.push_back(resolution(own, {}, {}));
    QSqlQuery tasks = AutoResolveReport::taskReports(db, record);
    while (tasks.next()) {
        const int report = tasks.value(0).toInt();
        const QString name = tasks.value(1).toString();
        // Accepting a report does not yet resolve it in the database, so unresolved() alone would
        // offer it twice. If the record's report 12 was accepted and a task also names 12, the
        // task's question is skipped.
        const bool asked =
            std::any_of(chosen.cbegin(), chosen.cend(),
                        [report](const Resolution &r) { return r.report == report; });
        if (!asked && AutoResolveReport::unresolved(db, report)
            && m_context.prompt.confirm(tr("Chcete vyřídit připojené hlášení k úkonu ", "IDS_114")
                                        + name + u" ?"_s))
            chosen.push_back(resolution(report, name, tasks.value(2).toString()));
    }
    return chosen;
}

} // namespace failures::aftersave
