/*
 * Builds the task list from template rows, tells the grid which cell of a row may be edited, and
 * times a task. The timer is a single start tick shared by the whole table, so one task is
 * measured at a time: start sets it, end turns it into minutes and clears it.
 */
#include "handheld/maintenance/entry/EntryTasks.h"

#include "handheld/maintenance/entry/EntryTexts.h"
#include "handheld/remote/RemoteRows.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// Empty text counts as not given, so an empty preset leaves hNum unset instead of becoming an
// answered 0.
bool given(const QVariant &value)
{
    return !value.isNull() && !value.toString().isEmpty();
}

QString number(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QList<EntryTask> EntryTasks::fromTemplates(const remote::RemoteRows &rows)
{
    QList<EntryTask> tasks;
    for (int i = 0; i < rows.count(); ++i) {
        EntryTask task;
        task.idProf = rows.value(i, u"IDprof"_s).toString();
        task.kodUkon = rows.value(i, u"KodUkon"_s).toString();
        task.nazevUkon = rows.value(i, u"NazevUkon"_s).toString();
        task.format = rows.value(i, u"Format"_s).toString();
        if (const QVariant num = rows.value(i, u"hNum"_s); given(num))
            task.hNum = num.toDouble();
        task.hBool = rows.value(i, u"hBool"_s).toBool();
        if (const QVariant date = rows.value(i, u"hDate"_s); given(date))
            task.hDate = date.toDate();
        task.hStr40 = rows.value(i, u"hStr40"_s).toString();
        task.hMemo = rows.value(i, u"hMemo"_s).toString();
        task.pozn = rows.value(i, u"Pozn"_s).toString();
        if (const QVariant real = rows.value(i, u"RealMin"_s); given(real))
            task.realMin = real.toDouble();
        task.foto = rows.value(i, u"Foto"_s).toInt() == 1;
        task.planMin = rows.value(i, u"PlanMin"_s).toDouble();
        tasks << task;
    }
    // The table is kept in task-code order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const EntryTask &a, const EntryTask &b) { return a.kodUkon < b.kodUkon; });
    return tasks;
}

int EntryTasks::answerColumn(const QString &format)
{
    if (format == u"Boolean")
        return HBool;
    if (format == u"Num")
        return HNum;
    if (format == u"String40")
        return HStr40;
    if (format == u"Date")
        return HDate;
    if (format == u"Memo")
        return HMemo;
    return -1;
}

bool EntryTasks::editable(const EntryTask &task, int column)
{
    // An unknown format yields -1; the lower bound keeps a column of -1 from matching it and
    // passing as editable.
    return column == Pozn || (column >= HBool && column == answerColumn(task.format));
}

int EntryTasks::gridHeight(int rows)
{
    // Up to 4 rows give 182, 5 rows give 252 and 6 give 287.
    return 182 + (rows > 4 ? (rows - 3) * 35 : 0);
}

double EntryTasks::realMinutes(qint64 elapsedMs)
{
    // 600 ms is a hundredth of a minute: 90000 ms gives 150, so 1.5 minutes. 1500 ms gives 2.5,
    // which rounds to 2, so 0.02.
    return std::nearbyint(double(elapsedMs) / 600.0) / 100.0;
}

QString EntryTasks::end(EntryTask &task, qint64 tickMs)
{
    // Needs a running timer, and must read the start tick before the next line resets it to idle.
    task.realMin = realMinutes(tickMs - m_started);
    m_started = -1;
    // Ending a yes/no task also answers it; other formats still need their value typed.
    if (task.format == u"Boolean")
        task.hBool = true;
    return EntryTexts::text(EntryTexts::TrvaniUkonu) + number(*task.realMin) + u" min"_s
        + u" (plán "_s + number(task.planMin) + u" min)"_s;
}

QString EntryTasks::startQuestion(const EntryTask &task)
{
    return EntryTexts::text(EntryTexts::ZahajitUkon) + u'"' + task.nazevUkon + u"\" ?\n"_s
        + EntryTexts::text(EntryTexts::PlanovaneTrvani) + number(task.planMin) + u" min"_s;
}

} // namespace handheld::maintenance
