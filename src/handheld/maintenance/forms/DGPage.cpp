/*
 * Lays out the form for one diagnostic reading and converts between its widgets and
 * DiagnosticReading's types. showMachine() fills it for a machine, entry() reads it back, and
 * markMissing() turns the labels of missing fields red. Editing the value or date, or choosing a
 * diagnostic, turns that label black again. The page checks and stores nothing itself; its buttons
 * are left for the owner to connect.
 */
#include "handheld/maintenance/forms/DGPage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// Returns the widget under its own type, so that creating and naming it fit into one member
// initialiser.
template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

void colour(QLabel *label, bool red)
{
    label->setStyleSheet(red ? u"color: #FF0000"_s : u"color: #000000"_s);
}

} // namespace

DGPage::DGPage(QWidget *parent)
    : QWidget(parent)
    , m_evidCisloLabel(named(new QLabel(tr("Evid.č."), this), u"LabelDGEvidCislo"_s))
    , m_evidCislo(named(new QLineEdit(this), u"eDGEvidCislo"_s))
    , m_nazevLabel(named(new QLabel(tr("Název"), this), u"LabelDGNazev"_s))
    , m_nazev(named(new QLineEdit(this), u"eDGNazev"_s))
    , m_diagnostikaLabel(named(new QLabel(tr("Diagnostika"), this), u"LabelDiagnostika"_s))
    , m_diagnostika(named(new QComboBox(this), u"eDiagnostika"_s))
    , m_typOdectuLabel(named(new QLabel(tr("Typ odečtu"), this), u"LabelDGTypOdectu"_s))
    , m_typOdectu(named(new QLineEdit(this), u"eDGTypOdectu"_s))
    , m_davkaLabel(named(new QLabel(DiagnosticReading::valueLabel({}), this), u"LabelDavka"_s))
    , m_davka(named(new QLineEdit(this), u"eDavka"_s))
    , m_datumLabel(named(new QLabel(tr("Datum odečtu"), this), u"LabelDatumOdectu"_s))
    , m_datum(named(new QDateEdit(this), u"eDatumOdectu"_s))
    , m_cas(named(new QTimeEdit(this), u"eCasOdectu"_s))
    , m_save(named(new QPushButton(tr("ULOŽIT"), this), u"Button1"_s))
    , m_clear(named(new QPushButton(tr("Vymazat"), this), u"SpeedButton4"_s))
{
    setObjectName(u"TabDG"_s);
    setWindowTitle(tr("Diagnostika"));
    for (QLineEdit *e : {m_evidCislo, m_nazev, m_typOdectu})
        e->setReadOnly(true);
    // This only suggests a layout to an on-screen keyboard; it does not validate, so entry() may
    // still pass on text that is no number.
    m_davka->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_davka->installEventFilter(this);
    m_datum->setCalendarPopup(true);
    // The earliest date stands for none: a cleared screen shows no date.
    m_datum->setMinimumDate(QDate(2000, 1, 1));
    // Shown in place of the minimum date. It has to be a blank, since Qt takes an empty text as no
    // special value at all.
    m_datum->setSpecialValueText(u" "_s);
    m_cas->setDisplayFormat(u"hh:mm"_s);

    auto *form = new QFormLayout;
    form->addRow(m_evidCisloLabel, m_evidCislo);
    form->addRow(m_nazevLabel, m_nazev);
    form->addRow(m_diagnostikaLabel, m_diagnostika);
    form->addRow(m_typOdectuLabel, m_typOdectu);
    form->addRow(m_davkaLabel, m_davka);
    auto *when = new QHBoxLayout;
    when->addWidget(m_datum, 1);
    when->addWidget(m_cas);
    form->addRow(m_datumLabel, when);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_save, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(m_diagnostika, &QComboBox::currentIndexChanged, this, &DGPage::diagnosticChosen);
    connect(m_davka, &QLineEdit::textChanged, this, [this] { colour(m_davkaLabel, false); });
    connect(m_datum, &QDateEdit::dateChanged, this, [this] { colour(m_datumLabel, false); });
}

void DGPage::showMachine(const QString &evidCislo, const QString &nazev, const QStringList &items,
                         const QDateTime &now)
{
    m_evidCislo->setText(evidCislo);
    m_nazev->setText(nazev);
    colour(m_evidCisloLabel, false);
    colour(m_nazevLabel, false);
    m_typOdectu->clear();
    m_diagnostika->clear();
    m_diagnostika->addItems(items);
    m_diagnostika->setCurrentIndex(items.isEmpty() ? -1 : 0);
    // Called directly because the combo box signals only a change of index: going from one empty
    // list to another stays at -1, and the reading type and value label would not be refreshed.
    diagnosticChosen(m_diagnostika->currentIndex());
    m_datum->setDate(now.date());
    // Cut to whole minutes, 14:37:52 to 14:37, as the field shows no seconds and entry() would
    // otherwise carry hidden ones.
    m_cas->setTime(QTime(now.time().hour(), now.time().minute()));
}

void DGPage::diagnosticChosen(int index)
{
    colour(m_typOdectuLabel, false);
    // An index of -1 means the list was emptied, not that a choice was made, so a red mark stays.
    if (index >= 0)
        colour(m_diagnostikaLabel, false);
    const QString item = m_diagnostika->itemText(index);
    // The reading type is what follows the first "] " of the item: in "[5] Teplota" the bracket is
    // at 2, so the text from 4 on, "Teplota", is taken. Without that separator the type stays
    // blank.
    const qsizetype close = item.indexOf(u"] "_s);
    m_typOdectu->setText(index < 0 || close < 0 ? QString() : item.mid(close + 2));
    m_davkaLabel->setText(DiagnosticReading::valueLabel(m_typOdectu->text()));
}

DiagnosticReading::Entry DGPage::entry() const
{
    // Turns the date that stands for none into a null QDate, so 1 January 2000 itself cannot be
    // entered. With no diagnostic chosen the index is -1.
    const QDate date = m_datum->date() == m_datum->minimumDate() ? QDate() : m_datum->date();
    return {m_evidCislo->text(), m_diagnostika->currentIndex(), date, m_cas->time(),
            m_davka->text()};
}

// Sets each of these labels either way, so a repeated check also blackens the fields filled in
// since. The number and the name share one flag, as they come from the machine together.
void DGPage::markMissing(const DiagnosticReading::Missing &missing)
{
    colour(m_evidCisloLabel, missing.machine);
    colour(m_nazevLabel, missing.machine);
    colour(m_diagnostikaLabel, missing.diagnostic);
    colour(m_davkaLabel, missing.value);
    colour(m_datumLabel, missing.date);
}

void DGPage::clear()
{
    m_evidCislo->clear();
    m_nazev->clear();
    m_typOdectu->clear();
    m_davka->clear();
    m_diagnostika->clear();
    m_datum->setDate(m_datum->minimumDate());
    m_cas->setTime(QTime(0, 0));
    markMissing({});
}

bool DGPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a press on the value field asks for the keyboard. The event is not consumed, so the
    // field still takes the focus and places its cursor.
    if (watched == m_davka && event->type() == QEvent::MouseButtonPress)
        Q_EMIT keyboardRequested();
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::maintenance
