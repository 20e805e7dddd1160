/*
 * Shows a failure report held in m_entry and feeds the user's input back to it, keeping no second
 * copy of its own. The usual round is: a widget signal calls a setter on the entry, then showEntry
 * redraws the page from the entry, with the signals of the fields that could answer back blocked.
 * A new machine or report type goes through changed(), which also tells the outside. Scans,
 * photos, saving and the keyboard are only requested by signals. The constructor lays out and
 * connects everything before the first showEntry.
 */
#include "handheld/maintenance/forms/NewHlasPage.h"

#include "handheld/maintenance/forms/PhoneWidth.h"

#include "handheld/maintenance/ReportAttachments.h"
#include "handheld/scanning/ScanTargets.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

using List = NewReportEntry::List;

const QColor darkGreen(0x00, 0x64, 0x00);

// fromRgba keeps the alpha byte, which the plain QColor constructor would ignore, and HexArgb
// writes it first: 0xffff0000 becomes "color: #ffff0000".
QString colourStyle(quint32 argb)
{
    return u"color: %1"_s.arg(QColor::fromRgba(argb).name(QColor::HexArgb));
}

// A list's code back from its item ("[" + code + "] " + name).
QString codeOf(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

} // namespace

// Both references are kept, so the entry and the attachments must outlive the page. The
// initialisers rely on the header's declaration order: button() and list() parent their widgets to
// m_content, and m_textBox, m_ewoPanel and m_save must exist before their children.
NewHlasPage::NewHlasPage(NewReportEntry &entry, ReportAttachments &attachments, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
    , m_attachments(attachments)
    , m_scroll(new QScrollArea(this))
    , m_content(new QWidget(m_scroll))
    , m_evidCisloLabel(new QLabel(tr("Evid.č."), m_content))
    , m_evidCislo(new QLineEdit(m_content))
    , m_scanMachine(button(u"btnScanHlasEvidCislo"_s, tr("SKEN")))
    , m_nazevLabel(new QLabel(tr("Název"), m_content))
    , m_nazev(new QLineEdit(m_content))
    , m_typHlasLabel(new QLabel(tr("Porucha"), m_content))
    , m_typHlas(list(u"eTypHlas"_s))
    , m_scanType(button(u"btnScanTypHlas"_s, tr("SKEN")))
    , m_downtimeDate(new QLineEdit(m_content))
    , m_downtimeTime(new QLineEdit(m_content))
    , m_now(button(u"btnNow"_s, tr("teď")))
    , m_clearDowntime(button(u"btnClearOdstavenOd"_s, u"✕"_s))
    , m_rozbTyp1(list(u"eRozbTyp1"_s))
    , m_clearRozbTyp1(button(u"btnClearRozbTyp1"_s, u"✕"_s))
    , m_zodOsoba(list(u"eZodOsoba"_s))
    , m_clearZodOsoba(button(u"btnClearZodOsoba"_s, u"✕"_s))
    , m_typReseni(list(u"eTypReseni"_s))
    , m_clearTypReseni(button(u"btnClearTypReseni"_s, u"✕"_s))
    , m_textBox(new QFrame(m_content))
    , m_popisLabel(new QLabel(tr("Popis"), m_textBox))
    , m_popis(new QPlainTextEdit(m_textBox))
    , m_attachmentWidgets(
          new AttachmentWidgets(attachments, {u"Rectangle2"_s, {}, u"Hlas"_s}, m_content))
    , m_ewoPanel(new QGroupBox(tr("EWO formulář"), m_content))
    , m_ana2(new QComboBox(m_ewoPanel))
    , m_save(new QPushButton(tr("ULOŽIT"), this))
    , m_clear(new QToolButton(m_save))
{
    nameFields();
    auto *form = new QGridLayout(m_content);
    // Each layout step takes the next free row by reference and moves it on, so the order of these
    // calls is the order on the screen.
    int row = 0;
    layoutMachineRows(*form, row);
    layoutText(*form, row);
    layoutEwo(*form, row);
    // The machine part used rows 0 to 6, the text and photos 7 and 8, the EWO panel 9. Row 10 is
    // empty and takes the spare height, which keeps the form packed at the top.
    form->setRowStretch(row, 1);
    layoutPage();
    wireLists();
    wireEntry();
    showEntry();
}

void NewHlasPage::nameFields()
{
    setObjectName(u"TabNewHlas"_s);
    m_scroll->setObjectName(u"FramedVertScrollBox4"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_evidCisloLabel->setObjectName(u"LabelEvidCislo"_s);
    m_evidCislo->setObjectName(u"eEvidCislo"_s);
    // The number can't be typed: it comes from the entry's machine, and a tap on the field asks
    // for the machine list instead.
    m_evidCislo->setReadOnly(true);
    m_evidCislo->installEventFilter(this);
    m_evidCisloLabel->installEventFilter(this);
    m_nazevLabel->setObjectName(u"LabelNazev"_s);
    m_nazev->setObjectName(u"eNazev"_s);
    m_nazev->setReadOnly(true);
    m_nazev->setEnabled(false);
    m_typHlasLabel->setObjectName(u"LabelTypHlas"_s);
    m_downtimeDate->setObjectName(u"eOdstavenOdDate"_s);
    m_downtimeDate->setPlaceholderText(NewReportEntry::dateFormat());
    m_downtimeTime->setObjectName(u"eOdstavenOdTime"_s);
    m_downtimeTime->setPlaceholderText(u"hh:mm"_s);
    m_downtimeDate->installEventFilter(this);
    m_downtimeTime->installEventFilter(this);
    m_textBox->setObjectName(u"Rectangle1"_s);
    m_textBox->setFrameShape(QFrame::StyledPanel);
    m_popisLabel->setObjectName(u"LabelPopis"_s);
    m_popis->setObjectName(u"ePopis"_s);
    m_popis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A text edit's mouse events arrive at its viewport, so a filter on m_popis itself would miss
    // the taps.
    m_popis->viewport()->installEventFilter(this);
    m_ewoPanel->setObjectName(u"RectangleEWO"_s);
    m_ana2->setObjectName(u"eAna2"_s);
    m_save->setObjectName(u"btnUlozHlas"_s);
    // A style without a selector also reaches child widgets, so m_clear inside this button takes
    // the colour too.
    m_save->setStyleSheet(u"color: %1"_s.arg(darkGreen.name()));
    // Leaves 40 pixels for m_clear once layoutPage's margins of 4 above and below are taken off.
    m_save->setMinimumHeight(48);
    m_clear->setObjectName(u"btnVymazHlas"_s);
    m_clear->setText(u"🗑"_s);
    m_clear->setToolTip(tr("Vymazat"));
}

// The grid has six columns: captions in 0, fields from 1 to 4, a button in 5. The last widget of
// each row carries the row++, so a widget added to a row has to go before that call. The downtime
// row divides the middle into date (1 and 2), time (3) and the "teď" button (4).
void NewHlasPage::layoutMachineRows(QGridLayout &form, int &row)
{
    auto *downtimeLabel = new QLabel(tr("Odstaven od"), m_content);
    downtimeLabel->setObjectName(u"lOdstavenOd"_s);
    form.addWidget(m_evidCisloLabel, row, 0);
    form.addWidget(m_evidCislo, row, 1, 1, 4);
    form.addWidget(m_scanMachine, row++, 5);
    form.addWidget(m_nazevLabel, row, 0);
    form.addWidget(m_nazev, row++, 1, 1, 5);
    form.addWidget(m_typHlasLabel, row, 0);
    form.addWidget(m_typHlas, row, 1, 1, 4);
    form.addWidget(m_scanType, row++, 5);
    form.addWidget(downtimeLabel, row, 0);
    form.addWidget(m_downtimeDate, row, 1, 1, 2);
    form.addWidget(m_downtimeTime, row, 3);
    form.addWidget(m_now, row, 4);
    form.addWidget(m_clearDowntime, row++, 5);
    const auto listRow = [&](const QString &name, const QString &caption, QComboBox *box,
                             QToolButton *clear) {
        auto *label = new QLabel(caption, m_content);
        label->setObjectName(name);
        form.addWidget(label, row, 0);
        form.addWidget(box, row, 1, 1, 4);
        form.addWidget(clear, row++, 5);
    };
    listRow(u"LabelRozbTyp1"_s, tr("Rozb.typ1"), m_rozbTyp1, m_clearRozbTyp1);
    listRow(u"LabelZodOsoba"_s, tr("Zod.osoba"), m_zodOsoba, m_clearZodOsoba);
    listRow(u"LabelTypReseni"_s, tr("Typ řešení"), m_typReseni, m_clearTypReseni);
}

void NewHlasPage::layoutText(QGridLayout &form, int &row)
{
    auto *text = new QGridLayout(m_textBox);
    text->addWidget(m_popisLabel, 0, 0, 1, 4);
    text->addWidget(m_popis, 1, 0, 1, 4);
    // Adding these buttons to the text box's layout makes them children of m_textBox, although
    // AttachmentWidgets was created on m_content.
    const AttachmentWidgets &attached = *m_attachmentWidgets;
    text->addWidget(attached.voice(), 2, 0);
    text->addWidget(attached.clearVoice(), 2, 1);
    text->addWidget(attached.video(), 2, 2);
    text->addWidget(attached.clearVideo(), 2, 3);
    form.addWidget(m_textBox, row++, 0, 1, 6);
    form.addWidget(attached.photoBox(), row++, 0, 1, 6);
}

// Builds six questions with their answers. The second is answered from a list, so m_ana[1] stays
// null and the others sit at their number minus one: i = 2 creates eAna3 in m_ana[2]. Both signals
// used here fire for user input only, so showEntry can fill the answers without calling takeEwo.
void NewHlasPage::layoutEwo(QGridLayout &form, int &row)
{
    auto *ewo = new QFormLayout(m_ewoPanel);
    const std::array<QString, 6> questions{
        tr("\"Co\" - Jaký výrobek se zpracovával?"),
        tr("\"Kdy\""),
        tr("\"Kde\" - Periferie/Agregát/Nástroj"),
        tr("\"Kdo\""),
        tr("\"Jaké\" - Objevily se předzvěsti poruchy, nebo se stalo ve zvláštní podmínce?"),
        tr("\"Jak\" - Jaké jsou důsledky poruchy na funkčnost stroje"),
    };
    for (int i = 0; i < 6; ++i) {
        auto *question = new QLabel(questions.at(i), m_ewoPanel);
        question->setWordWrap(true);
        ewo->addRow(question);
        if (i == 1) {
            ewo->addRow(m_ana2);
            connect(m_ana2, &QComboBox::activated, this, &NewHlasPage::takeEwo);
            continue;
        }
        auto *field = new QLineEdit(m_ewoPanel);
        field->setObjectName(u"eAna%1"_s.arg(i + 1));
        m_ana.at(i) = field;
        ewo->addRow(field);
        connect(field, &QLineEdit::textEdited, this, &NewHlasPage::takeEwo);
    }
    form.addWidget(m_ewoPanel, row++, 0, 1, 6);
}

void NewHlasPage::layoutPage()
{
    // A scroll area expects the widget's layout to be in place by now; the constructor sets it on
    // m_content beforehand.
    m_scroll->setWidget(m_content);
    fitPhoneWidth(*m_scroll);

    // The clear button lies inside the save button, at its right end. It takes its own clicks, so
    // clearing doesn't also trigger a save.
    auto *saveLayout = new QHBoxLayout(m_save);
    saveLayout->setContentsMargins(4, 4, 4, 4);
    saveLayout->addStretch();
    saveLayout->addWidget(m_clear);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_save);
}

void NewHlasPage::wireLists()
{
    connect(m_scanMachine, &QToolButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::newReportMachine); });
    connect(m_scanType, &QToolButton::clicked, this,
            [this] { Q_EMIT scanRequested(scanning::ScanTargets::newReportType); });
    // Connects a list and its clear button to the same choose(), clearing being the choice of an
    // empty code. The signal activated is used because it fires for the user's choice and not when
    // fillList sets the index. The report type has no clear button, hence the null check.
    const auto bindList = [this](QComboBox *box, List which, QToolButton *clear) {
        connect(box, &QComboBox::activated, this,
                [this, box, which] { choose(box, which, codeOf(box)); });
        if (clear)
            connect(clear, &QToolButton::clicked, this, [this, box, which] { choose(box, which, {}); });
    };
    bindList(m_typHlas, List::TypHlas, nullptr);
    bindList(m_rozbTyp1, List::RozbTyp1, m_clearRozbTyp1);
    bindList(m_zodOsoba, List::ZodOsoba, m_clearZodOsoba);
    bindList(m_typReseni, List::TypReseni, m_clearTypReseni);
}

void NewHlasPage::wireEntry()
{
    // A button whose action is the entry's alone.
    const auto entryAction = [this](QToolButton *button, const std::function<void()> &action) {
        // The action is captured by value, since the connection outlives this call and its
        // argument.
        connect(button, &QToolButton::clicked, this, [this, action] {
            action();
            showEntry();
        });
    };
    entryAction(m_now, [this] { m_entry.downtimeNow(); });
    entryAction(m_clearDowntime, [this] { m_entry.clearDowntime(); });
    connect(m_attachmentWidgets, &AttachmentWidgets::voicePressed, this, [this] {
        m_entry.pressVoice();
        showEntry();
    });
    connect(m_attachmentWidgets, &AttachmentWidgets::voiceClearRequested, this, [this] {
        m_entry.clearVoice();
        showEntry();
    });
    // Emptying the date empties the time at once; other texts count once typed.
    connect(m_downtimeDate, &QLineEdit::textEdited, this, [this](const QString &typed) {
        // Blanks count as empty. A half typed date is left alone here, because showEntry would
        // overwrite the field under the user's fingers.
        if (typed.trimmed().isEmpty()) {
            m_entry.setDowntimeDateText({});
            showEntry();
        }
    });
    const auto takeDowntime = [this](QLineEdit *edit,
                                     const std::function<void(const QString &)> &set) {
        // Fires on Enter or when the field loses focus. The redraw then replaces the typed text
        // with what the entry holds.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, set] {
            set(edit->text());
            showEntry();
        });
    };
    takeDowntime(m_downtimeDate,
                 [this](const QString &typed) { m_entry.setDowntimeDateText(typed); });
    takeDowntime(m_downtimeTime,
                 [this](const QString &typed) { m_entry.setDowntimeTimeText(typed); });
    // Unlike the line edits' textEdited, textChanged also fires when the program sets the text,
    // which is why showEntry blocks it. Typing redraws just the caption's colour, not the page.
    connect(m_popis, &QPlainTextEdit::textChanged, this, [this] {
        m_entry.setPopis(m_popis->toPlainText());
        showLabel(m_popisLabel, NewReportEntry::LabelPopis);
    });
    connect(m_attachmentWidgets, &AttachmentWidgets::cameraRequested, this,
            &NewHlasPage::photoRequested);
    // Attachments can change without a button on this page being pressed, so the redraw hangs on
    // their own signal.
    connect(&m_attachments, &ReportAttachments::changed, this, &NewHlasPage::showEntry);
    connect(m_save, &QPushButton::clicked, this, &NewHlasPage::saveRequested);
    connect(m_clear, &QToolButton::clicked, this, &NewHlasPage::clearReport);
}

QToolButton *NewHlasPage::button(const QString &name, const QString &text)
{
    auto *button = new QToolButton(m_content);
    button->setObjectName(name);
    button->setText(text);
    button->setMinimumSize(40, 40);
    return button;
}

// The size policy takes the width from a minimum length instead of the longest item, so long names
// can't make the form wider than the screen.
QComboBox *NewHlasPage::list(const QString &name)
{
    auto *box = new QComboBox(m_content);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// Numbers start at 1, so 3 reads m_ana[2]. Number 2 is the list eAna2 and gives null here, which
// callers must expect; a number outside 1 to 6 makes at() throw.
QLineEdit *NewHlasPage::eAna(int number) const
{
    return number == 2 ? nullptr : m_ana.at(number - 1);
}

void NewHlasPage::setMachine(const ReportMachine &machine)
{
    m_entry.setMachine(machine);
    changed();
}

// Takes user choices, clear buttons included. Of the four lists only the report type is announced
// by entryChanged; the others just redraw.
void NewHlasPage::choose(QComboBox *box, List list, const QString &code)
{
    m_entry.choose(list, code);
    if (box == m_typHlas)
        changed();
    else
        showEntry();
}

// Redraws first, so that receivers of entryChanged find the page already matching the entry.
void NewHlasPage::changed()
{
    showEntry();
    Q_EMIT entryChanged();
}

// Items are added again only when their number differs from the box's; otherwise just the
// selection moves. A code that no item carries makes findData return -1, which leaves the box
// without a selection, and codeOf reads that back as an empty code.
void NewHlasPage::fillList(QComboBox *box, List list)
{
    const QList<NewReportEntry::Item> &items = m_entry.items(list);
    if (box->count() != items.size()) {
        box->clear();
        for (const NewReportEntry::Item &item : items)
            box->addItem(item.text(), item.code);
    }
    box->setCurrentIndex(box->findData(m_entry.chosen(list)));
}

void NewHlasPage::showLabel(QLabel *label, NewReportEntry::Label which)
{
    label->setStyleSheet(colourStyle(m_entry.labelColor(which)));
}

// Can be called at any time and as often as needed: it writes to the widgets and leaves the entry
// as it is.
void NewHlasPage::showEntry()
{
    const QList<QObject *> fields{m_typHlas, m_rozbTyp1, m_zodOsoba, m_typReseni, m_popis,
                                  m_ana2,    m_downtimeDate, m_downtimeTime};
    // The blockers can't be copied, hence the pointers. They last until the function returns;
    // without the one on m_popis, setting its text would write it straight back into the entry.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject *field : fields)
        blockers.push_back(std::make_unique<QSignalBlocker>(field));
    const ReportMachine &machine = m_entry.machine();
    m_evidCislo->setText(machine.evidCislo);
    m_nazev->setText(machine.nazev);
    fillList(m_typHlas, List::TypHlas);
    fillList(m_rozbTyp1, List::RozbTyp1);
    fillList(m_zodOsoba, List::ZodOsoba);
    fillList(m_typReseni, List::TypReseni);
    m_downtimeDate->setText(m_entry.downtimeDateText());
    m_downtimeTime->setText(m_entry.downtimeTimeText());
    // The memo keeps its lines apart by line feeds alone.
    const QString popis = QString(m_entry.popis()).replace(u"\r\n"_s, u"\n"_s);
    // Setting the text resets the cursor and the undo history, so it is done only for a real
    // difference. With "a\r\nb" in the entry the box holds "a\nb", and comparing the two
    // unconverted would reset the cursor on every redraw.
    if (m_popis->toPlainText() != popis)
        m_popis->setPlainText(popis);
    showLabel(m_evidCisloLabel, NewReportEntry::LabelEvidCislo);
    showLabel(m_nazevLabel, NewReportEntry::LabelNazev);
    showLabel(m_typHlasLabel, NewReportEntry::LabelTypHlas);
    showLabel(m_popisLabel, NewReportEntry::LabelPopis);

    m_attachmentWidgets->show();

    m_ewoPanel->setVisible(m_entry.ewoShown());
    const EwoEntries &ewo = m_entry.ewo();
    // The null at index 1 matches the null in m_ana[1]. The loop tests the field first, so the
    // empty place is never dereferenced.
    const std::array<const QString *, 6> texts{&ewo.ana1, nullptr,   &ewo.ana3,
                                               &ewo.ana4, &ewo.ana5, &ewo.ana6};
    for (int i = 0; i < 6; ++i) {
        // Comparing first keeps the cursor in place when a redraw happens while an answer is being
        // typed.
        if (m_ana.at(i) && m_ana.at(i)->text() != *texts.at(i))
            m_ana.at(i)->setText(*texts.at(i));
    }
    if (m_ana2->count() != m_entry.ewoKdy().size()) {
        m_ana2->clear();
        m_ana2->addItems(m_entry.ewoKdy());
    }
    // This list is matched by its visible text, not by a code. An answer that isn't among the
    // items selects nothing.
    m_ana2->setCurrentIndex(m_ana2->findText(ewo.ana2));
}

// Collects all the answers on any single change, so the untouched fields must already show the
// entry's values, which showEntry sees to. No redraw follows, as the widgets are the source here.
void NewHlasPage::takeEwo()
{
    EwoEntries ewo;
    ewo.ana1 = m_ana.at(0)->text();
    ewo.ana2 = m_ana2->currentIndex() < 0 ? QString() : m_ana2->currentText();
    ewo.ana3 = m_ana.at(2)->text();
    ewo.ana4 = m_ana.at(3)->text();
    ewo.ana5 = m_ana.at(4)->text();
    ewo.ana6 = m_ana.at(5)->text();
    m_entry.setEwo(ewo);
}

// When askClear returns false, neither a redraw nor a signal follows.
void NewHlasPage::clearReport()
{
    if (m_entry.askClear())
        changed();
}

// Turns taps and focus into requests without consuming them: each branch falls through to the base
// class, so the fields still react as usual. The number field answers to a single release but its
// caption only to a double click. The date and time fields use focus, so moving there by key asks
// for the keyboard as well.
bool NewHlasPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_evidCislo && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT machinePickRequested();
    else if (watched == m_evidCisloLabel && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT filterTestRequested();
    else if ((watched == m_downtimeDate || watched == m_downtimeTime) && event->type() == QEvent::FocusIn)
        Q_EMIT keyboardRequested();
    else if (watched == m_popis->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The text area to the top for the keyboard below it.
        m_scroll->verticalScrollBar()->setValue(m_textBox->y());
        // Requested after the scroll. The text box's y is measured in m_content, the same scale as
        // the scroll bar, which limits the value to its maximum: y = 500 with a maximum of 380
        // scrolls to 380.
        Q_EMIT keyboardRequested();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::maintenance
