/*
 * Extends the code list dialog with a period to fill with weekend days and a button that empties
 * the calendar. Both actions go through planning::ExceptionDays, which gets the dialog's dataset
 * and the connection, and their errors are shown through the prompt. The date edits use their
 * minimum date as the sign for "empty", and periodFrom and periodTo turn it back into a null date.
 */
#include "maintenance/forms/TfrmKalVyj.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "maintenance/planning/ExceptionDays.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/NullableDateTimeEdit.h"

#include <QColor>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

QDateEdit *periodEdit(const QString &name, QWidget *parent)
{
    auto *edit = new ui::forms::NullableDateTimeEdit<QDateEdit>(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"dd.MM.yyyy"_s);
    edit->setMinimumDate(QDate(1899, 12, 30));
    // The minimum date doubles as the empty value, so 30.12.1899 can't be entered as a real day.
    // shownDate relies on this same minimum.
    edit->setDate(edit->minimumDate()); // empty at start
    return edit;
}

QDate shownDate(const QDateEdit *edit)
{
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

} // namespace

const ui::forms::CodeListDialog::Definition TfrmKalVyj::definition{
    "maintenance::TfrmKalVyj",
    QT_TRANSLATE_NOOP("maintenance::TfrmKalVyj", "Kalendář výjimek plánu"),
    u"Datum"_s,
    {{u"Datum"_s, QT_TRANSLATE_NOOP("maintenance::TfrmKalVyj", "Datum"), 12},
     {u"calcDen"_s, QT_TRANSLATE_NOOP("maintenance::TfrmKalVyj", "Den"), 6},
     {u"Popis"_s, QT_TRANSLATE_NOOP("maintenance::TfrmKalVyj", "Popis"), 40}},
};

TfrmKalVyj::TfrmKalVyj(core::data::Dataset &days, core::db::Connection &connection,
                       core::Prompt &prompt, QWidget *owner)
    : CodeListDialog(days, definition, prompt, owner)
    , m_connection(connection)
{
    const int dateColumn = grid()->columnOf(u"Datum"_s);
    const int dayColumn = grid()->columnOf(u"calcDen"_s);
    // The column positions are looked up once and captured by value. An empty QVariant leaves the
    // other cells and roles to the grid's own look.
    grid()->setCellStyle([dateColumn, dayColumn](int, int column, int role) -> QVariant {
        if (role == Qt::ForegroundRole && column == dateColumn)
            return QColor(Qt::red);
        if (role == Qt::TextAlignmentRole && column == dayColumn)
            return int(Qt::AlignCenter);
        return {};
    });
    backButton()->setText(tr("Zavřít"));

    auto *period = new QGroupBox(tr("období pro automatické naplnění sobot a nedělí"), this);
    auto *row = new QHBoxLayout(period);
    m_from = periodEdit(u"DatumOD"_s, period);
    m_to = periodEdit(u"DatumDO"_s, period);
    auto *fromLabel = new QLabel(tr("od"), period);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(tr("do"), period);
    toLabel->setBuddy(m_to);
    auto *fill = new QPushButton(tr("Naplnit"), period);
    fill->setObjectName(u"btnNapln"_s);
    row->addWidget(fromLabel);
    row->addWidget(m_from);
    row->addWidget(toLabel);
    row->addWidget(m_to);
    row->addWidget(fill);
    row->addStretch();
    body()->addWidget(period);

    auto *clear = new QPushButton(tr("Vymazat celý kalendář"), this);
    clear->setObjectName(u"BitBtn3"_s);
    body()->addWidget(clear, 0, Qt::AlignLeft);
    connect(fill, &QPushButton::clicked, this, &TfrmKalVyj::btnNaplnClick);
    connect(clear, &QPushButton::clicked, this, &TfrmKalVyj::BitBtn3Click);
}

// The dataset comes from the caller by reference; the dialog closes it when it goes but does not
// delete it.
TfrmKalVyj::~TfrmKalVyj()
{
    dataset().close();
}

void TfrmKalVyj::setPeriod(const QDate &from, const QDate &to)
{
    // A null date can't be put into a date edit, so it is stored as the minimum, which periodFrom
    // then reads back as null.
    m_from->setDate(from.isValid() ? from : m_from->minimumDate());
    m_to->setDate(to.isValid() ? to : m_to->minimumDate());
}

QDate TfrmKalVyj::periodFrom() const
{
    return shownDate(m_from);
}

QDate TfrmKalVyj::periodTo() const
{
    return shownDate(m_to);
}

void TfrmKalVyj::btnNaplnClick()
{
    const QDate from = periodFrom();
    const QDate to = periodTo();
    // Both ends are required; with one missing, the click does nothing.
    if (!from.isValid() || !to.isValid())
        return;
    core::data::runShowingErrors(&prompt(), [&] {
        planning::ExceptionDays::fillWeekends(dataset(), m_connection, from, to);
        // Reached only when the filling has not failed, so success is not reported after an error.
        prompt().message(tr("Kalendář výjimek úspěšně naplněn."));
    });
}

void TfrmKalVyj::BitBtn3Click()
{
    // Clearing covers the whole calendar and not just the period above, hence the question first.
    if (!prompt().confirm(tr("Opravdu vymazat celý kalendář výjimek plánu?")))
        return;
    core::data::runShowingErrors(&prompt(),
                                 [&] { planning::ExceptionDays::clear(dataset(), m_connection); });
}

} // namespace maintenance
