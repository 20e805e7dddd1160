/*
 * Shows the period choice for a print and passes what the user does to a ParamTisk, which holds
 * the values. showModal() attaches that object and fills the widgets through bind(). From then on
 * an edit goes to the ParamTisk first, and bind() reads the whole state back, so the window shows
 * what the object made of the input. m_dialog is set only while showModal() runs, and m_binding
 * keeps bind() from answering its own changes.
 */
#include "reporting/forms/TfrmParamTisk.h"

#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PeriodAction.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace reporting {

// CustomizeWindowHint drops the default title bar buttons, leaving only the hints listed here. The
// radio buttons have m_period as their parent, which makes them exclude each other, so m_period
// has to be created before them.
TfrmParamTisk::TfrmParamTisk(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinMaxButtonsHint)
    , m_period(new QGroupBox(this))
    , m_vse(new QRadioButton(m_period))
    , m_odDo(new QRadioButton(m_period))
    , m_from(new QDateEdit(this))
    , m_to(new QDateEdit(this))
    , m_fromTime(new QDateTimeEdit(this))
    , m_toTime(new QDateTimeEdit(this))
{
    setObjectName(QStringLiteral("frmParamTisk"));
    auto *periodLayout = new QVBoxLayout(m_period);
    periodLayout->addWidget(m_vse);
    periodLayout->addWidget(m_odDo);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    }
    // These two show the same moments as the date edits, with the time added; bind() decides which
    // pair is visible.
    for (QDateTimeEdit *edit : {m_fromTime, m_toTime}) {
        edit->setDisplayFormat(QStringLiteral("d.M.yyyy HH:mm"));
        edit->hide();
    }
    auto *dates = new QHBoxLayout;
    dates->addWidget(m_from);
    dates->addWidget(m_fromTime);
    dates->addWidget(m_to);
    dates->addWidget(m_toTime);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // A hidden button is made for each action up front. The action's name is the key in m_buttons,
    // the object name and the argument of click(), so bind() can show buttons by name alone.
    for (const PeriodAction &action : PeriodAction::all23()) {
        auto *b = new QPushButton(this);
        b->setObjectName(action.name);
        b->hide();
        buttons->addWidget(b);
        m_buttons.insert(action.name, b);
        // The name is copied into the handler because the loop variable is gone by the time of a
        // click. The window stays open when click() returns false.
        connect(b, &QPushButton::clicked, this, [this, name = action.name] {
            if (m_dialog && m_dialog->click(name))
                accept();
        });
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_period);
    layout->addLayout(dates);
    layout->addLayout(buttons);

    // Listening to m_odDo alone covers both choices: picking m_vse switches m_odDo off, which
    // arrives here as false and is passed on as 0.
    connect(m_odDo, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_dialog || m_binding)
            return;
        m_dialog->rgVyberObdobiChange(on ? 1 : 0);
        bind();
    });
    // Shared by the four edits. The date edits send the start of the day for either end of the
    // period, while the time edits send their value unchanged.
    const auto dateChanged = [this](bool start, const QDateTime &value) {
        if (!m_dialog || m_binding)
            return;
        if (start)
            m_dialog->setDatumOD(value);
        else
            m_dialog->setDatumDO(value);
        bind();
    };
    connect(m_from, &QDateEdit::dateChanged, this,
            [dateChanged](QDate d) { dateChanged(true, d.startOfDay()); });
    connect(m_to, &QDateEdit::dateChanged, this,
            [dateChanged](QDate d) { dateChanged(false, d.startOfDay()); });
    connect(m_fromTime, &QDateTimeEdit::dateTimeChanged, this,
            [dateChanged](const QDateTime &d) { dateChanged(true, d); });
    connect(m_toTime, &QDateTimeEdit::dateTimeChanged, this,
            [dateChanged](const QDateTime &d) { dateChanged(false, d); });
    retranslate();
}

void TfrmParamTisk::retranslate()
{
    setWindowTitle(tr("Výběr pro tisk"));
    m_period->setTitle(tr("Období"));
    m_vse->setText(tr("vše"));
    m_odDo->setText(tr("od-do"));
    for (QPushButton *b : std::as_const(m_buttons))
        b->setText(tr("OK"));
}

// Needs m_dialog to be set. Without m_binding the setters below would fire the change handlers:
// with DatumOD at 14:30, m_from->setDate() could send midnight back and lose the time.
void TfrmParamTisk::bind()
{
    m_binding = true;
    const ParamTisk &d = *m_dialog;
    (d.vyberObdobi() == 1 ? m_odDo : m_vse)->setChecked(true);
    // The first choice reads "dnes" while the button shown takes today for
    // the whole time.
    const bool today = std::ranges::any_of(d.visibleButtons(), [](const QString &name) {
        // find() can return null for a name it does not know, so the pointer is tested before use.
        const PeriodAction *action = PeriodAction::find(name);
        return action && action->all == PeriodAction::All::Today;
    });
    m_vse->setText(today ? tr("dnes") : tr("vše"));
    m_period->setEnabled(d.vyberObdobiEnabled);
    m_from->setDate(d.DatumOD().date());
    m_to->setDate(d.DatumDO().date());
    m_fromTime->setDateTime(d.DatumOD());
    m_toTime->setDateTime(d.DatumDO());
    // Both pairs have been filled above, so switching timesVisible needs no conversion here.
    m_from->setVisible(!d.timesVisible);
    m_to->setVisible(!d.timesVisible);
    m_fromTime->setVisible(d.timesVisible);
    m_toTime->setVisible(d.timesVisible);
    for (QWidget *edit : {static_cast<QWidget *>(m_from), static_cast<QWidget *>(m_to),
                          static_cast<QWidget *>(m_fromTime), static_cast<QWidget *>(m_toTime)})
        edit->setEnabled(d.datesEnabled());
    const QStringList visible = d.visibleButtons();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setVisible(visible.contains(it.key()));
    m_binding = false;
}

// The dialog is borrowed for this call only. FormShow() comes before bind() so that the widgets,
// and the test for visible buttons, see the state it leaves.
void TfrmParamTisk::showModal(ParamTisk &dialog)
{
    m_dialog = &dialog;
    dialog.FormShow();
    bind();
    if (dialog.visibleButtons().isEmpty()) {
        // Nothing to press: the print goes on with the period as it was.
        m_dialog = nullptr;
        return;
    }
    QDialog::exec();
    // The result of exec() is not passed on; the caller finds the choice in the ParamTisk.
    dialog.FormClose();
    m_dialog = nullptr;
}

} // namespace reporting
