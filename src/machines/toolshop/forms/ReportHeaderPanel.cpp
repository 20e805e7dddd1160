/*
 * Builds the head of the report over the shared header dataset and keeps it in step with it. The
 * day and shift are field editors bound to the dataset, while the worker, weekday, shift name and
 * total are plain displays that refresh() fills. The dataset's signals and a listener on the shift
 * field all lead to refresh(), which reads everything anew and so can be called at any time.
 */
#include "machines/toolshop/forms/ReportHeaderPanel.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDMdiag.h"
#include "machines/toolshop/DailyReportEntry.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace machines::toolshop::forms {

ReportHeaderPanel::ReportHeaderPanel(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_dm(ui::forms::dataModules(context).get<core::modules::TDMdiag>())
{
    core::data::TableDataset &headers = m_dm.fftDenVykH;
    auto *form = new QFormLayout(this);
    m_worker = new QLineEdit(this);
    m_worker->setObjectName(u"DBEdit1"_s);
    m_worker->setReadOnly(true);
    form->addRow(tr("Pracovník"), m_worker);

    auto *dayRow = new QHBoxLayout;
    auto *day = m_dayEditor = new ui::forms::FieldEditor(headers[u"Datum"_s], context.prompt, this);
    day->setObjectName(u"DBDateEdit1"_s);
    dayRow->addWidget(day);
    m_day = new QLabel(this);
    m_day->setObjectName(u"DBText1"_s);
    dayRow->addWidget(m_day);
    dayRow->addStretch();
    form->addRow(tr("Datum"), dayRow);

    auto *shiftRow = new QHBoxLayout;
    auto *shift = m_shiftEditor =
        new ui::forms::FieldEditor(headers[u"Smena"_s], context.prompt, this);
    shift->setObjectName(u"DBComboBox1"_s);
    shift->setPickList({u"R"_s, u"O"_s, u"N"_s});
    shiftRow->addWidget(shift);
    m_shiftName = new QLabel(DailyReportEntry::shiftName(u"R"_s), this);
    m_shiftName->setObjectName(u"lblSmena"_s);
    shiftRow->addWidget(m_shiftName);
    shiftRow->addStretch();
    form->addRow(tr("Směna"), shiftRow);

    m_total = new QLineEdit(this);
    m_total->setObjectName(u"DBEdit2"_s);
    m_total->setReadOnly(true);
    m_total->setMaximumWidth(80);
    form->addRow(tr("Celkem hodin :"), m_total);

    // Each signal covers a different change: another header, new values in it, a reload, and a
    // change of state. The last one matters because refresh() enables the day and shift editors by
    // the dataset's state.
    connect(&headers, &core::data::Dataset::currentChanged, this, &ReportHeaderPanel::refresh);
    connect(&headers, &core::data::Dataset::rowChanged, this, &ReportHeaderPanel::refresh);
    connect(&headers, &core::data::Dataset::resetDone, this, &ReportHeaderPanel::refresh);
    connect(&headers, &core::data::Dataset::stateChanged, this, &ReportHeaderPanel::refresh);
    // A shift chosen names itself before the header is stored.
    m_shiftChange = headers[u"Smena"_s].onChange.attach([this](core::data::Field &) { refresh(); });
    // The signals report later changes only, so the header already there is shown by this first
    // call.
    refresh();
}

void ReportHeaderPanel::refresh()
{
    const core::data::TableDataset &headers = m_dm.fftDenVykH;
    // A header being entered counts as shown even if the dataset has no stored row yet. Otherwise
    // the displays are emptied and no field is read.
    const bool shown = headers.isActive() && (!headers.isEmpty() || headers.isEditing());
    m_worker->setText(shown ? headers[u"JmenoCalc"_s].asString() : QString());
    m_day->setText(shown ? headers[u"DenCalc"_s].asString() : QString());
    const QString shift = shown ? headers[u"Smena"_s].asString() : QString();
    m_shiftName->setText(DailyReportEntry::shiftName(shift));
    // The rows and links are keyed by the stored header: its day and shift
    // are chosen only while it is new.
    const bool fresh = headers.state() == core::data::Dataset::State::Insert;
    m_dayEditor->setEnabled(fresh);
    m_shiftEditor->setEnabled(fresh);
    // An invalid time stands for no total and leaves the box empty instead of showing midnight.
    const QTime total = shown ? headers[u"SumDobaPraceCalc"_s].asTime() : QTime();
    m_total->setText(total.isValid() ? QLocale().toString(total, QLocale::ShortFormat) : QString());
    const bool over = DailyReportEntry::overAShift(total);
    // The colour and the beep follow a change of the flag, not each refresh. With totals of 7:30,
    // 8:30 and 9:00 in turn it beeps once, at 8:30; falling back to 7:45 clears the red and arms
    // the beep again.
    if (over == m_over)
        return;
    m_over = over;
    m_total->setStyleSheet(over ? u"background-color: red"_s : QString());
    if (over)
        QApplication::beep();
}

} // namespace machines::toolshop::forms
