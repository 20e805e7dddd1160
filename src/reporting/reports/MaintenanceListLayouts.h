#pragma once

#include "reporting/engine/ReportData.h"
#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace reporting {

class Report;

// The bodies of the lists of performed maintenance in the standard frame:
// the one-line list "rUdrzby", the summaries per machine "rUdrzbySum" and per
// machine and kind "rUdrzbySum2", the detailed list "rUdrzbyPodr" and the
// list with workers "rUdrzbyPrac". The rules are element events found by
// name, so stored layouts keep them.
class MaintenanceListLayouts
{
    Q_DECLARE_TR_FUNCTIONS(reporting::MaintenanceListLayouts)

public:
    // Adds the report's bands to its framed layout; false for another report.
    static bool addBands(const QString &report, ReportLayout &layout);
    static void attachRules(const QString &report, Report &printed);

    // The sheet of one record gets the maintenance questionnaires of its
    // workers under its line: a subreport over the source "DotazBRCudr"
    // (DotazBRC rows linked by machine, kind and number), each of the six
    // questions with an "ANO" and a "NE" box; an unanswered one is "NE".
    static void addQuestionnaire(ReportLayout &layout);
    static void attachQuestionnaireRules(Report &printed);

    // The per-type figures the summaries sum: 1 and the hours of a record
    // whose TypUdr is that type, else 0 (a record of another type counts in
    // none of them).
    static const QStringList &typeFigureFields();
};

// The records of the register as the summaries read them: the record's own
// fields and the per-type figures (PocetStup, HodStup, PocetNestup,
// HodNestup, PocetOprav, HodOprav).
class MaintenanceTypeFigures final : public ReportData
{
public:
    explicit MaintenanceTypeFigures(ReportData &records)
        : m_records(records)
    {
    }
    void first() override { m_records.first(); }
    void next() override { m_records.next(); }
    bool eof() const override { return m_records.eof(); }
    int row() const override { return m_records.row(); }
    void seek(int row) override { m_records.seek(row); }
    QVariant value(const QString &field) const override;
    QString displayText(const QString &field, const QString &format) const override;

private:
    ReportData &m_records;
};

} // namespace reporting
