/*
 * Turns a list of job numbers into an in-memory table with one text column per week and exports it
 * as an xlsx workbook. The constructor declares the columns, fill() loads the jobs and notes the
 * earliest and latest week, and exportedFields() uses that span to choose which week columns
 * write() passes on. fill() therefore has to run before write() for the workbook to hold jobs.
 */
#include "jobs/check/WeekPlan.h"

#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridExport.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace jobs {

namespace {

using core::schema::FieldType;

// The plan has the weeks 01 to 52; a job due in week 53 marks them all.
constexpr int weeks = 52;

// Pads to two digits, so week 7 is the field "07"; declaring, marking and exporting all have to
// use this same name.
QString weekField(int week)
{
    return u"%1"_s.arg(week, 2, 10, QChar(u'0'));
}

} // namespace

WeekPlan::WeekPlan()
    : m_rows(std::make_unique<core::data::MemDataset>(u"rxWeekPlan"_s))
{
    core::data::MemDataset &plan = *m_rows;
    const auto field = [&plan](const QString &name, FieldType type, int size,
                               const QString &title) {
        plan.declareField(name, type, size).setDisplayLabel(title);
    };
    field(u"CisDilu"_s, FieldType::String, 20, tr("Číslo dílu"));
    field(u"NazevPirpravku"_s, FieldType::String, 40, tr("Název přípravku"));
    field(u"CisPripravku"_s, FieldType::String, 30, tr("Číslo přípravku"));
    field(u"Cena"_s, FieldType::Currency, 0, tr("Cena"));
    field(u"StavZak"_s, FieldType::String, 20, tr("Stav"));
    field(u"AktTermin"_s, FieldType::DateTime, 0, u"AktTermin"_s);
    field(u"TydenCalc"_s, FieldType::Integer, 0, u"TydenCalc"_s);
    for (int week = 1; week <= weeks; ++week)
        field(weekField(week), FieldType::String, 3, weekField(week));
    field(u"Popis"_s, FieldType::Memo, 0, tr("Popis"));
}

WeekPlan::~WeekPlan() = default;

// Only the week number is kept, not the year it belongs to: 1 January 2021 gives 53, because ISO
// counts that day to the last week of 2020.
int WeekPlan::isoWeek(const QDate &day)
{
    if (!day.isValid() || day < QDate(1900, 1, 1) || day > QDate(3999, 12, 31))
        return 0;
    return day.weekNumber();
}

void WeekPlan::fill(core::db::Connection &connection, const QVariantList &jobs)
{
    core::data::MemDataset &plan = *m_rows;
    if (!plan.isActive())
        plan.open();
    plan.emptyTable();
    // The span starts reversed, 52 to 1, so that the first job narrows it from both ends. With no
    // job found it stays reversed and exportedFields() adds no week column.
    m_first = weeks;
    m_last = 1;
    const QString sql =
        core::db::quotedSql(connection,
                            u"SELECT {CisSumObj}, {NazevZak}, {CisVykres}, {SumKc}, {StavZak}, "
                            u"{AktTermin}, {PopisZak} FROM {ZakH} WHERE {CisZak} = ?"_s);
    for (const QVariant &job : jobs) {
        QSqlQuery row = connection.exec(sql, {job});
        // A number without a row in ZakH is skipped and leaves the span unchanged.
        if (!row.next())
            continue;
        const QDateTime due = row.value(5).toDateTime();
        const int week = isoWeek(due.date());
        plan.append();
        plan[u"CisDilu"_s] = row.value(0);
        plan[u"NazevPirpravku"_s] = row.value(1);
        plan[u"CisPripravku"_s] = row.value(2);
        plan[u"Cena"_s].setValue(row.value(3));
        plan[u"StavZak"_s] = row.value(4);
        plan[u"AktTermin"_s] = due.isValid() ? QVariant(due) : QVariant();
        plan[u"TydenCalc"_s] = week;
        // Week 0, a job without a usable due date, marks nothing; week 10 marks "01" to "10"; week
        // 53 is cut to 52, as there is no field "53".
        for (int marked = 1; marked <= std::min(week, weeks); ++marked)
            plan[weekField(marked)] = tr("Ano");
        plan[u"Popis"_s] = row.value(6);
        plan.post();
        // A job without a due week pulls m_first down to 0, which exportedFields() lifts to 1.
        m_first = std::min(m_first, week);
        m_last = std::max(m_last, std::min(week, weeks));
    }
}

QStringList WeekPlan::exportedFields() const
{
    QStringList fields{u"CisDilu"_s, u"NazevPirpravku"_s, u"CisPripravku"_s, u"Cena"_s,
                       u"StavZak"_s};
    // Jobs due in weeks 10 and 14 give the columns "10" to "14". The marks in "01" to "09" stay in
    // the dataset but are not written, and neither are AktTermin and TydenCalc.
    for (int week = std::max(m_first, 1); week <= m_last; ++week)
        fields.append(weekField(week));
    fields.append(u"Popis"_s);
    return fields;
}

void WeekPlan::write(const QString &path) const
{
    ui::grid::GridExport exporting;
    exporting.format = ui::grid::GridExport::Format::Xlsx;
    exporting.path = path;
    exporting.fields = exportedFields();
    exporting.write(*m_rows, ui::grid::GridColumns::forDataset(*m_rows));
}

} // namespace jobs
