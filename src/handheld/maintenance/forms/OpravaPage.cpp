/*
 * Builds the repair form and converts between the entry's values and the text in its widgets.
 * showLists() fills the combo boxes, showEntry() writes an entry out to the page, and readInto()
 * copies the editable values back into an EntryState. The lists have to come before the entry,
 * because choices are found by their text, and grid rows are matched to the state's rows by index
 * alone. Nothing is stored from here: taps, layout changes and signature toggles leave as signals.
 * Red marks are set by showMarks() and taken away by clearMarks() or by changes to the fields.
 */
#include "handheld/maintenance/forms/OpravaPage.h"

#include "handheld/maintenance/forms/PhoneWidth.h"

#include "handheld/maintenance/entry/EntryTasks.h"
#include "handheld/maintenance/entry/RepairEntry.h"
#include "handheld/maintenance/forms/AttachmentWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace handheld::maintenance {

namespace {

// Returns the widget with its own type, so that a widget can be created and named within one
// member initialiser. The names matter beyond lookup: the downtime panel's style sheet selects its
// frame by name.
template<typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

QLineEdit *lineEdit(const QString &name, QWidget *parent)
{
    return named(new QLineEdit(parent), name);
}

// A new table item is editable by default, so only the read-only case has to change its flags. The
// table that receives the item owns it.
QTableWidgetItem *cell(const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString numberText(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Tries the user's locale first and the plain C form second, so in a Czech locale both "2,5" and
// "2.5" give 2.5. Empty or unreadable text gives no value, and the caller decides what that means.
std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// Fields inside the downtime panel and the task photo frame take these frames as parents, so the
// frames must be initialised before them. The worker and repair type arrays are not built here but
// in setUpFields(), and a few labels only during layout.
OpravaPage::OpravaPage(ReportAttachments &attachments, QWidget *parent)
    : QWidget(parent)
    , m_caption(named(new QLabel(this), u"TabOpravaCaption"_s))
    , m_evidCisloLabel(named(new QLabel(tr("Evid.č."), this), u"LabelOprEvidCislo"_s))
    , m_evidCislo(lineEdit(u"eOprEvidCislo"_s, this))
    , m_nazev(lineEdit(u"eOprNazev"_s, this))
    , m_porHlas(lineEdit(u"eOprPorHlas"_s, this))
    , m_clearReport(named(new QPushButton(u"✕"_s, this), u"btnClearHlas"_s))
    , m_reportAction(named(new QComboBox(this), u"ComboBoxHlasOpr"_s))
    , m_repair(named(new QRadioButton(tr("OPRAVA"), this), u"rbOprava"_s))
    , m_prevention(named(new QRadioButton(tr("PREVENCE"), this), u"rbPrevence"_s))
    , m_kindLabel(named(new QLabel(this), u"LabelOprava"_s))
    , m_preventionLabel(named(new QLabel(this), u"LabelPrevence"_s))
    , m_defaultTime(named(new QLabel(this), u"eDefaultTime"_s))
    , m_downtimeLink(named(new QPushButton(tr("prostoj"), this), u"btnProstoj"_s))
    , m_odLabel(named(new QLabel(tr("Od"), this), u"LabelOdDate"_s))
    , m_odDate(lineEdit(u"eOdDate"_s, this))
    , m_odTime(lineEdit(u"eOdTime"_s, this))
    , m_doDate(lineEdit(u"eDoDate"_s, this))
    , m_doTime(lineEdit(u"eDoTime"_s, this))
    , m_nowOd(named(new QPushButton(tr("teď"), this), u"btnNowOd"_s))
    , m_nowDo(named(new QPushButton(tr("teď"), this), u"btnNowDo"_s))
    , m_clearOd(named(new QPushButton(u"✕"_s, this), u"btnClearOd"_s))
    , m_clearDo(named(new QPushButton(u"✕"_s, this), u"btnClearDo"_s))
    , m_downtime(named(new QFrame(this), u"PanelProstoj"_s))
    , m_downtimeType(named(new QComboBox(m_downtime), u"eTypProstoje"_s))
    , m_prostojOd(lineEdit(u"eProstojOd"_s, m_downtime))
    , m_prostojCasOd(lineEdit(u"eProstojCasOd"_s, m_downtime))
    , m_prostojDo(lineEdit(u"eProstojDo"_s, m_downtime))
    , m_prostojCasDo(lineEdit(u"eProstojCasDo"_s, m_downtime))
    , m_fillDowntime(named(new QPushButton(tr("Naplnit"), m_downtime), u"btnNaplnProstoj"_s))
    , m_clearDowntime(named(new QPushButton(tr("Vymazat"), m_downtime), u"btnVymazatProstoj"_s))
    , m_okDowntime(named(new QPushButton(tr("OK"), m_downtime), u"btnOKprostoj"_s))
    , m_noteLabel(named(new QLabel(tr("Poznámka"), this), u"LabelOprPoznamka"_s))
    , m_note(named(new QPlainTextEdit(this), u"eOprPoznamkaMemo"_s))
    , m_attachments(new AttachmentWidgets(attachments, {u"Rectangle8"_s, u"opr"_s, u"Udr"_s}, this))
    , m_workerLabel(named(new QLabel(tr("Pracovník"), this), u"LabelPracovnik"_s))
    , m_multiDay(named(new QCheckBox(tr("Vícedenní (nedokončená) ?"), this), u"cbVicedenni"_s))
    , m_multiDayEnd(
          named(new QCheckBox(tr("Vícedenní (nedokončená) ?"), this), u"cbVicedenniKonec"_s))
    , m_material(named(new QTableWidget(0, 4, this), u"GridUdrzbyMat"_s))
    , m_insertMaterial(named(new QPushButton(u"+"_s, this), u"btnInsertMat"_s))
    , m_deleteMaterial(named(new QPushButton(u"-"_s, this), u"btnDeleteMat"_s))
    , m_tasks(named(new QTableWidget(0, EntryTasks::ColumnCount, this), u"GridUkonyUdrzbyNew"_s))
    , m_taskPhoto(named(new QFrame(this), u"FotoUkon"_s))
    , m_endTask(named(new QPushButton(tr("Ukončit úkon"), m_taskPhoto), u"btnKonecUkonu"_s))
    , m_taskImage(named(new QLabel(m_taskPhoto), u"FotoUkonImage"_s))
    , m_description(named(new QTextEdit(this), u"MemoTMSPopisUdrzbyZapis"_s))
    , m_documents(named(new QTableWidget(0, 2, this), u"GridDokZapis"_s))
    , m_save(named(new QPushButton(tr("ULOŽIT"), this), u"btnUlozOpravu"_s))
    , m_clear(named(new QPushButton(tr("Vymazat"), this), u"btnVymazOpravu"_s))
    , m_signButton(named(new QPushButton(tr("Podpis"), this), u"btnPodpis"_s))
    , m_signature(named(new QFrame(this), u"Podpis"_s))
{
    // This must come first: it creates the worker and repair type widgets that the layout steps
    // place and wireMarks() connects.
    setUpFields();
    setUpGrids();
    auto *content = new QWidget;
    auto *form = new QGridLayout(content);
    // One counter runs through the next three calls by reference, so their order is the order of
    // the sections on the form.
    int row = 0;
    layoutEntryRows(*content, *form, row);
    layoutPeopleRows(*content, *form, row);
    layoutGridRows(*content, *form, row);
    layoutPanels();
    layoutPage(content);
    wireMarks();
}

void OpravaPage::setUpFields()
{
    setObjectName(u"TabOprava"_s);
    // A read-only field serves as a button here: the event filter turns a tap on it into a request
    // to pick a machine. The report number below works the same way.
    m_evidCislo->setReadOnly(true);
    m_evidCislo->installEventFilter(this);
    m_nazev->setReadOnly(true);
    m_nazev->setEnabled(false);
    m_porHlas->setReadOnly(true);
    m_porHlas->installEventFilter(this);
    // The order has to match EntryState::ReportAction, because showEntry() and readInto() cast
    // between the enum and the combo's index.
    m_reportAction->addItems({tr("vyřídit"), tr("odsunout")});
    // The two radio buttons exclude each other because they share a parent, both here and after
    // the layout moves them, so there is no button group.
    m_repair->setChecked(true);
    m_defaultTime->setStyleSheet(u"color: #ffff0000;"_s);
    m_downtimeLink->setFlat(true);
    m_downtime->setFrameShape(QFrame::Box);
    // The object name in the selector keeps the border on the panel itself. QLabel is also a
    // QFrame, so a bare QFrame rule would draw a red box around each label inside.
    m_downtime->setStyleSheet(
        u"QFrame#PanelProstoj { border: 2px solid red; background: white; }"_s);
    m_downtime->hide();
    m_multiDayEnd->hide();
    m_taskPhoto->hide();
    m_description->setReadOnly(true);
    // Array indexes start at 0 and widget names at 1, so m_workers[0] is "ePracovnik1".
    for (int i = 0; i < 3; ++i) {
        m_workers[i] = named(new QComboBox(this), u"ePracovnik%1"_s.arg(i + 1));
        m_clearWorkers[i] = named(new QPushButton(u"✕"_s, this), u"btnDelPrac%1"_s.arg(i + 1));
    }
    for (int i = 0; i < 6; ++i)
        m_repairTypes[i] = named(new QComboBox(this), u"eTypOpr%1"_s.arg(i + 1));
}

void OpravaPage::setUpGrids()
{
    m_material->setHorizontalHeaderLabels({tr("Kód"), tr("Množství"), tr("Název"), tr("Cena")});
    m_material->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_material->setSelectionMode(QAbstractItemView::SingleSelection);
    m_material->verticalHeader()->hide();
    // The headings follow the column order of EntryTasks, as do the texts in showTasks() and the
    // widths in applyTaskLayout(). A new column has to be added in all of these places.
    m_tasks->setHorizontalHeaderLabels({QString(), QString(), tr("Úkon"), tr("Název"), QString(),
                                        QString(), QString(), QString(), QString(),
                                        tr("Poznámka")});
    applyTaskLayout({});
    // Mouse events of a table arrive at its viewport, so a filter on the table itself would miss
    // the double taps on cells.
    m_tasks->viewport()->installEventFilter(this);
    // Only a width changed by the user is announced. Widths set by applyTaskLayout() raise the
    // same header signal and are held back by the flag. A listener can read the new layout with
    // taskLayout().
    connect(m_tasks->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_applyingLayout)
            return;
        m_save->setFocus();
        Q_EMIT taskLayoutChanged();
    });
    m_tasks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tasks->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tasks->verticalHeader()->setDefaultSectionSize(40);
    m_tasks->verticalHeader()->hide();
    m_documents->setHorizontalHeaderLabels({tr("Soubor"), tr("Popis")});
    m_documents->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The form has four columns, and the last widget of each line carries the row++. The machine line,
// for example, puts its label in column 0, the number in 1 and the name across 2 and 3, then moves
// on. A widget added after that one would land in the next line.
void OpravaPage::layoutEntryRows(QWidget &content, QGridLayout &form, int &row)
{
    form.addWidget(m_evidCisloLabel, row, 0);
    form.addWidget(m_evidCislo, row, 1);
    form.addWidget(m_nazev, row++, 2, 1, 2);
    form.addWidget(named(new QLabel(tr("Hlášení"), &content), u"lOprHlaseni"_s), row, 0);
    form.addWidget(m_porHlas, row, 1);
    form.addWidget(m_clearReport, row, 2);
    form.addWidget(m_reportAction, row++, 3);
    form.addWidget(m_repair, row, 0);
    form.addWidget(m_prevention, row, 1);
    form.addWidget(m_downtimeLink, row++, 2);
    form.addWidget(m_kindLabel, row, 0, 1, 2);
    form.addWidget(m_preventionLabel, row, 2);
    form.addWidget(m_defaultTime, row++, 3);
    // The panel has a row of its own, which takes up no height while the panel is hidden.
    form.addWidget(m_downtime, row++, 0, 1, 4);
    form.addWidget(m_odLabel, row, 0);
    form.addWidget(m_odDate, row, 1);
    form.addWidget(m_odTime, row, 2);
    auto *od = new QHBoxLayout;
    od->addWidget(m_nowOd);
    od->addWidget(m_clearOd);
    form.addLayout(od, row++, 3);
    // Created here and kept as a member because showMarks() colours it when the end date is
    // missing.
    m_doLabel = named(new QLabel(tr("Do"), &content), u"LabelDoDate"_s);
    form.addWidget(m_doLabel, row, 0);
    form.addWidget(m_doDate, row, 1);
    form.addWidget(m_doTime, row, 2);
    auto *to = new QHBoxLayout;
    to->addWidget(m_nowDo);
    to->addWidget(m_clearDo);
    form.addLayout(to, row++, 3);
}

// Continues at the row where the entry section stopped. Each worker and each repair type gets a
// line of its own, with the index in the array deciding its place.
void OpravaPage::layoutPeopleRows(QWidget &content, QGridLayout &form, int &row)
{
    form.addWidget(m_noteLabel, row++, 0, 1, 4);
    form.addWidget(m_note, row++, 0, 1, 4);
    auto *voice = new QHBoxLayout;
    voice->addWidget(m_attachments->voice());
    voice->addWidget(m_attachments->clearVoice());
    voice->addWidget(m_attachments->video());
    voice->addWidget(m_attachments->clearVideo());
    voice->addStretch();
    form.addLayout(voice, row++, 0, 1, 4);
    form.addWidget(m_attachments->photoBox(), row++, 0, 1, 4);
    form.addWidget(m_workerLabel, row++, 0, 1, 4);
    for (int i = 0; i < 3; ++i) {
        form.addWidget(m_workers[i], row, 0, 1, 3);
        form.addWidget(m_clearWorkers[i], row++, 3);
    }
    m_typeLabel = named(new QLabel(tr("Typ opravy"), &content), u"LabelTypOpravy"_s);
    form.addWidget(m_typeLabel, row++, 0, 1, 4);
    for (int i = 0; i < 6; ++i) {
        // The label for type i shows i + 1 but is named from 25 upwards: i = 0 gives "1)" and
        // "Label25", i = 5 gives "6)" and "Label30". showMarks() uses the same zero-based index.
        m_typeNumbers[i] =
            named(new QLabel(u"%1)"_s.arg(i + 1), &content), u"Label%1"_s.arg(25 + i));
        form.addWidget(m_typeNumbers[i], row, 0);
        form.addWidget(m_repairTypes[i], row++, 1, 1, 3);
    }
    // Both boxes carry the same caption. showEntry() shows the second one only for the
    // continuation of a multi-day repair.
    form.addWidget(m_multiDay, row++, 0, 1, 4);
    form.addWidget(m_multiDayEnd, row++, 0, 1, 4);
}

// The section titles are not kept as members because nothing changes them later. The task photo
// frame sits directly below the tasks and stays hidden until a timer runs or a photo is shown.
void OpravaPage::layoutGridRows(QWidget &content, QGridLayout &form, int &row)
{
    form.addWidget(new QLabel(tr("MATERIÁL"), &content), row++, 0, 1, 4);
    form.addWidget(m_material, row++, 0, 1, 4);
    auto *materialButtons = new QHBoxLayout;
    materialButtons->addStretch();
    materialButtons->addWidget(m_deleteMaterial);
    materialButtons->addWidget(m_insertMaterial);
    form.addLayout(materialButtons, row++, 0, 1, 4);
    form.addWidget(new QLabel(tr("ÚKONY"), &content), row++, 0, 1, 4);
    form.addWidget(m_tasks, row++, 0, 1, 4);
    form.addWidget(m_taskPhoto, row++, 0, 1, 4);
    form.addWidget(new QLabel(tr("POPIS"), &content), row++, 0, 1, 4);
    form.addWidget(m_description, row++, 0, 1, 4);
    form.addWidget(new QLabel(tr("DOKUMENTY"), &content), row++, 0, 1, 4);
    form.addWidget(m_documents, row++, 0, 1, 4);
}

// The widgets are already children of their frames, so each layout is installed on the frame
// itself and not on the form's grid.
void OpravaPage::layoutPanels()
{
    auto *downtime = new QGridLayout(m_downtime);
    downtime->addWidget(new QLabel(tr("Prostoj"), m_downtime), 0, 0, 1, 3);
    downtime->addWidget(new QLabel(tr("Typ"), m_downtime), 1, 0);
    downtime->addWidget(m_downtimeType, 1, 1, 1, 2);
    downtime->addWidget(new QLabel(tr("Od"), m_downtime), 2, 0);
    downtime->addWidget(m_prostojOd, 2, 1);
    downtime->addWidget(m_prostojCasOd, 2, 2);
    downtime->addWidget(new QLabel(tr("Do"), m_downtime), 3, 0);
    downtime->addWidget(m_prostojDo, 3, 1);
    downtime->addWidget(m_prostojCasDo, 3, 2);
    downtime->addWidget(m_fillDowntime, 4, 0);
    downtime->addWidget(m_clearDowntime, 4, 1);
    downtime->addWidget(m_okDowntime, 4, 2);
    auto *photo = new QVBoxLayout(m_taskPhoto);
    m_taskImage->setAlignment(Qt::AlignCenter);
    // The stretch gives spare height to the image and keeps the button at the bottom edge.
    photo->addWidget(m_taskImage, 1);
    photo->addWidget(m_endTask);
}

// Expects content with its layout already filled, since a scroll area needs the layout in place
// when it takes the widget; it owns the widget from then on. Caption, signature panel and buttons
// are outside the scroll area and so stay in view while the form scrolls.
void OpravaPage::layoutPage(QWidget *content)
{
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"FramedVertScrollBox5"_s);
    scroll->setWidget(content);
    fitPhoneWidth(*scroll);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(scroll, 1);
    m_signature->setFrameShape(QFrame::Box);
    auto *signature = new QVBoxLayout(m_signature);
    signature->addWidget(new QLabel(tr("Podpis(y)"), m_signature));
    m_signer = named(new QComboBox(m_signature), u"eUIS"_s);
    m_signer->hide();
    signature->addWidget(m_signer);
    m_signature->setMinimumHeight(200);
    m_signature->hide();
    layout->addWidget(m_signature);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_signButton);
    buttons->addWidget(m_save, 1);
    layout->addLayout(buttons);
    // The visibility is read again after the switch, so the signal carries the state now on
    // screen. Calling showSignature() from code sends no such signal.
    connect(m_signButton, &QPushButton::clicked, this, [this] {
        showSignature(!m_signature->isVisible());
        Q_EMIT signatureToggled(m_signature->isVisible());
    });
}

void OpravaPage::wireMarks()
{
    // A field's change takes its red mark away.
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_note->toPlainText().isEmpty())
            markMissing(m_noteLabel, false);
    });
    // This also fires when showEntry() writes a different date, so marks have to be set after the
    // entry is shown, or they vanish at once.
    connect(m_odDate, &QLineEdit::textChanged, this, [this] { markMissing(m_odLabel, false); });
    // Only the first worker's choice counts for the mark; the other two combos do not touch it.
    connect(m_workers[0], &QComboBox::currentIndexChanged, this,
            [this] { markMissing(m_workerLabel, false); });
    // Repair types 1 and 2 take their marks away; 3, 4 and the end date keep theirs.
    for (int i = 0; i < 2; ++i) {
        connect(m_repairTypes[i], &QComboBox::currentIndexChanged, this, [this, i] {
            markMissing(m_typeLabel, false);
            markMissing(m_typeNumbers[i], false);
        });
    }
}

// Qt reads eight digits as alpha, red, green, blue, so these are opaque red and opaque black. The
// normal state is an explicit black, not a return to the palette's colour.
void OpravaPage::markMissing(QLabel *label, bool missing)
{
    label->setStyleSheet(missing ? u"color: #ffff0000;"_s : u"color: #ff000000;"_s);
}

// Reads the form that dateText() writes and the ISO form as well: "5.3.2024" and "2024-03-05" are
// the same day. Empty or unreadable text gives an invalid date, which the page treats as no date.
QDate OpravaPage::dateOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, u"d.M.yyyy"_s);
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date;
}

// Accepts "7:05" and, as a second try, "7:05:30". Anything else, empty text included, gives an
// invalid time.
QTime OpravaPage::timeOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    QTime time = QTime::fromString(trimmed, u"H:mm"_s);
    if (!time.isValid())
        time = QTime::fromString(trimmed, u"H:mm:ss"_s);
    return time;
}

// An invalid date becomes empty text, which dateOf() turns back into an invalid date, so a missing
// date survives the way out and back.
QString OpravaPage::dateText(const QDate &date)
{
    return date.isValid() ? date.toString(u"d.M.yyyy"_s) : QString();
}

// Seconds are not written. A time of 7:05:30 is shown as "07:05", and reading the field afterwards
// gives 7:05:00.
QString OpravaPage::timeText(const QTime &time)
{
    return time.isValid() ? time.toString(u"hh:mm"_s) : QString();
}

// Both an empty item and a text missing from the list end at index -1, which shows nothing chosen.
// The combo therefore has to be filled before this is called.
void OpravaPage::select(QComboBox *combo, const QString &item)
{
    combo->setCurrentIndex(item.isEmpty() ? -1 : combo->findText(item));
}

// A combo is refilled only when its item count differs from the list's; otherwise the current
// choice stays. After a refill Qt selects the first item by itself, so showEntry() has to follow
// to set the entry's own choice or clear it.
void OpravaPage::showLists(const RepairEntry &entry)
{
    for (int i = 0; i < 6; ++i) {
        if (m_repairTypes[i]->count() != entry.repairTypes()[i].size()) {
            m_repairTypes[i]->clear();
            m_repairTypes[i]->addItems(entry.repairTypes()[i]);
        }
    }
    for (QComboBox *combo : m_workers) {
        if (combo->count() != entry.workers().items().size()) {
            combo->clear();
            combo->addItems(entry.workers().items());
        }
    }
    if (m_downtimeType->count() != entry.downtimeTypes().size()) {
        m_downtimeType->clear();
        m_downtimeType->addItems(entry.downtimeTypes());
    }
}

// Overwrites the input fields, so typed values have to be fetched with readInto() first if they
// are to be kept. Signals are blocked only for the two radio buttons; the other widgets send their
// change signals as if the user had edited them.
void OpravaPage::showEntry(const RepairEntry &entry)
{
    const EntryState &state = entry.state();
    m_caption->setText(entry.caption());
    m_evidCislo->setText(state.evidCislo);
    m_nazev->setText(state.nazev);
    m_porHlas->setText(state.porHlas);
    m_reportAction->setCurrentIndex(int(state.reportAction));
    m_reportAction->setVisible(entry.reportActionShown());
    {
        // Checking one radio button unchecks the other, so both are silenced. The braces end the
        // blocking right after the change, and listeners do not mistake the display for a change
        // of mode by the user.
        const QSignalBlocker repair(m_repair);
        const QSignalBlocker prevention(m_prevention);
        (state.mode == EntryState::Mode::Prevention ? m_prevention : m_repair)->setChecked(true);
    }
    m_kindLabel->setText(entry.kindLabel());
    // Texts that may be empty hide their label instead of leaving an empty one on the form.
    m_kindLabel->setVisible(!entry.kindLabel().isEmpty());
    m_preventionLabel->setText(entry.preventionLabel());
    m_preventionLabel->setVisible(!entry.preventionLabel().isEmpty());
    m_defaultTime->setText(entry.defaultTime());
    m_defaultTime->setVisible(!entry.defaultTime().isEmpty());
    m_odDate->setText(dateText(state.odDate));
    m_odTime->setText(timeText(state.odTime));
    m_doDate->setText(dateText(state.doDate));
    m_doTime->setText(timeText(state.doTime));
    select(m_downtimeType, state.typProstoje);
    m_prostojOd->setText(dateText(state.prostojOd));
    m_prostojCasOd->setText(timeText(state.prostojCasOd));
    m_prostojDo->setText(dateText(state.prostojDo));
    m_prostojCasDo->setText(timeText(state.prostojCasDo));
    // The voice marker's line breaks are the Windows ones the note keeps.
    const QString note = QString(state.note).replace(u"\r\n"_s, u"\n"_s);
    // Setting equal text again would still reset the cursor and the undo history, so it is
    // skipped. The comparison needs the converted line ends: "a\r\nb" in the state matches "a\nb"
    // in the editor.
    if (m_note->toPlainText() != note)
        m_note->setPlainText(note);
    for (int i = 0; i < 3; ++i)
        select(m_workers[i], state.workers[i].item);
    for (int i = 0; i < 6; ++i)
        select(m_repairTypes[i], state.repairTypes[i]);
    m_multiDay->setChecked(state.multiDay);
    // In a continuation the first box is locked, and the second one appears for stating whether
    // the repair ends now.
    m_multiDay->setEnabled(!state.multiDayContinuation);
    m_multiDayEnd->setVisible(state.multiDayContinuation);
    m_multiDayEnd->setChecked(state.multiDayEnd);
    showMaterial(state.material);
    showTasks(state.tasks);
    m_description->setHtml(entry.description());
    m_documents->setRowCount(entry.documents().count());
    for (int i = 0; i < entry.documents().count(); ++i) {
        m_documents->setItem(i, 0,
                             cell(entry.documents().value(i, u"FileName"_s).toString(), false));
        m_documents->setItem(i, 1,
                             cell(entry.documents().value(i, u"FilePopis"_s).toString(), false));
    }
}

// Only the quantity can be edited. The price is shown with two decimals, so 12.5 reads "12,50" in
// a Czech locale. Rows keep the list's order, because readInto() finds the row to update by its
// index.
void OpravaPage::showMaterial(const QList<EntryMaterialRow> &rows)
{
    m_material->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const EntryMaterialRow &row = rows.at(i);
        m_material->setItem(i, 0, cell(row.kodMat, false));
        m_material->setItem(i, 1, cell(numberText(row.mnozstvi), true));
        m_material->setItem(i, 2, cell(row.nazevMat, false));
        m_material->setItem(i, 3, cell(QLocale().toString(row.cenaMJ.toDouble(), 'f', 2), false));
    }
}

// Rebuilds each row from its task; setting an item deletes the one that was in the cell.
void OpravaPage::showTasks(const QList<EntryTask> &tasks)
{
    m_tasks->setRowCount(int(tasks.size()));
    for (int i = 0; i < tasks.size(); ++i) {
        const EntryTask &task = tasks.at(i);
        // The position in this list is the column number, so it needs one text for each column.
        // The tick has no text, as its value is set as a check state below.
        const QStringList texts{task.foto ? tr("Foto") : QString(),
                                task.format,
                                task.kodUkon,
                                task.nazevUkon,
                                QString(),
                                task.hNum ? numberText(*task.hNum) : QString(),
                                task.hStr40,
                                dateText(task.hDate),
                                task.hMemo,
                                task.pozn};
        for (int column = 0; column < EntryTasks::ColumnCount; ++column) {
            QTableWidgetItem *item = cell(texts.at(column), EntryTasks::editable(task, column));
            // The check state is set in both cases, so a tick that cannot be edited is still
            // visible; only the flag that lets the user toggle it is missing.
            if (column == EntryTasks::HBool) {
                item->setFlags(EntryTasks::editable(task, column)
                                   ? item->flags() | Qt::ItemIsUserCheckable
                                   : item->flags() & ~Qt::ItemIsUserCheckable);
                item->setCheckState(task.hBool ? Qt::Checked : Qt::Unchecked);
            }
            // The answer cell of the row's Format, yellow.
            if (column == EntryTasks::answerColumn(task.format)) {
                item->setBackground(QColor::fromRgba(0xFFFFFF00));
                item->setForeground(QColor::fromRgba(0xFF000000));
            }
            m_tasks->setItem(i, column, item);
        }
    }
    m_tasks->setFixedHeight(EntryTasks::gridHeight(int(tasks.size())));
}

// The counterpart of showEntry() for what can be edited here. Machine, report number, mode and
// workers are not read and stay as the state has them. Unreadable dates and times arrive as
// invalid values without a message.
void OpravaPage::readInto(EntryState &state) const
{
    state.odDate = dateOf(m_odDate->text());
    state.odTime = timeOf(m_odTime->text());
    state.doDate = dateOf(m_doDate->text());
    state.doTime = timeOf(m_doTime->text());
    state.typProstoje =
        m_downtimeType->currentIndex() >= 0 ? m_downtimeType->currentText() : QString();
    state.prostojOd = dateOf(m_prostojOd->text());
    state.prostojCasOd = timeOf(m_prostojCasOd->text());
    state.prostojDo = dateOf(m_prostojDo->text());
    state.prostojCasDo = timeOf(m_prostojCasDo->text());
    state.note = m_note->toPlainText();
    for (int i = 0; i < 6; ++i)
        state.repairTypes[i] =
            m_repairTypes[i]->currentIndex() >= 0 ? m_repairTypes[i]->currentText() : QString();
    // With nothing selected the state keeps its earlier action, as -1 is no valid value to cast.
    if (m_reportAction->currentIndex() >= 0)
        state.reportAction = EntryState::ReportAction(m_reportAction->currentIndex());
    state.multiDay = m_multiDay->isChecked();
    state.multiDayEnd = m_multiDayEnd->isChecked();
    // Bounded by both sizes, so that neither list is read past its end if the grid and the state
    // differ in length. Names and codes are left alone. A quantity that is empty or no number
    // counts as 0, while "2,5" gives 2.5 in a Czech locale.
    for (int i = 0; i < state.material.size() && i < m_material->rowCount(); ++i) {
        if (const QTableWidgetItem *quantity = m_material->item(i, 1))
            state.material[i].mnozstvi = numberOf(quantity->text()).value_or(0);
    }
    for (int i = 0; i < state.tasks.size() && i < m_tasks->rowCount(); ++i) {
        EntryTask &task = state.tasks[i];
        // A cell without an item reads as empty text, which the conversions below turn into no
        // number or no date.
        const auto text = [&](int column) {
            const QTableWidgetItem *item = m_tasks->item(i, column);
            return item ? item->text() : QString();
        };
        if (const QTableWidgetItem *tick = m_tasks->item(i, EntryTasks::HBool))
            task.hBool = tick->checkState() == Qt::Checked;
        // Unlike the material quantity, an unreadable number stays without a value, so a missing
        // answer remains different from an answer of 0.
        task.hNum = numberOf(text(EntryTasks::HNum));
        // Longer text is cut without notice: of 45 characters the first 40 are kept.
        task.hStr40 = text(EntryTasks::HStr40).left(40);
        task.hDate = dateOf(text(EntryTasks::HDate));
        task.hMemo = text(EntryTasks::HMemo);
        task.pozn = text(EntryTasks::Pozn);
    }
}

// Only adds marks; those from an earlier check stay until something removes them. A negative
// repairType means that none is missing. Otherwise it is an index from 0: the value 2 marks the
// section title and the label "3)".
void OpravaPage::showMarks(const EntryChecks::Marks &marks)
{
    if (marks.odDate)
        markMissing(m_odLabel, true);
    if (marks.machine)
        markMissing(m_evidCisloLabel, true);
    if (marks.worker)
        markMissing(m_workerLabel, true);
    if (marks.note)
        markMissing(m_noteLabel, true);
    if (marks.doDate)
        markMissing(m_doLabel, true);
    if (marks.repairType >= 0) {
        markMissing(m_typeLabel, true);
        markMissing(m_typeNumbers[marks.repairType], true);
    }
}

// Covers just the labels listed. Those of the end date and the repair types are not touched here.
void OpravaPage::clearMarks()
{
    for (QLabel *label : {m_evidCisloLabel, m_odLabel, m_noteLabel, m_workerLabel})
        markMissing(label, false);
}

// The timer and the photo share one frame. Here the button comes with the frame, while
// showTaskPhoto() shows the frame without it.
void OpravaPage::showTaskTimer(bool running)
{
    m_taskPhoto->setVisible(running);
    m_endTask->setVisible(running);
}

// The photo is fitted into 400 by 300 with its proportions kept: 1600 by 1200 becomes 400 by 300,
// and an upright 1200 by 1600 becomes 225 by 300.
void OpravaPage::showTaskPhoto(const QImage &photo)
{
    m_taskImage->setPixmap(QPixmap::fromImage(photo.scaled(400, 300, Qt::KeepAspectRatio)));
    m_endTask->hide();
    m_taskPhoto->show();
}

// The signature panel becomes the pad's parent and deletes it with itself. A null pad is ignored.
// The layout used here exists from layoutPage() on.
void OpravaPage::setSignaturePad(QWidget *pad)
{
    if (pad)
        m_signature->layout()->addWidget(pad);
}

void OpravaPage::showSignature(bool shown)
{
    m_signature->setVisible(shown);
}

// The header state is binary, so it is turned into Base64 text that can be kept as a string;
// applyTaskLayout() reverses this.
QString OpravaPage::taskLayout() const
{
    return QString::fromLatin1(m_tasks->horizontalHeader()->saveState().toBase64());
}

// Takes a text from taskLayout(). An empty text, or one the header does not accept, gives the
// default widths. The flag is up for the whole change, since both ways resize sections and would
// otherwise be announced as the user's own layout.
void OpravaPage::applyTaskLayout(const QString &layout)
{
    m_applyingLayout = true;
    if (layout.isEmpty()
        || !m_tasks->horizontalHeader()->restoreState(QByteArray::fromBase64(layout.toLatin1()))) {
        // One width for each column, in column order. The second column holds the task's format
        // and is reduced to a single pixel, which keeps it in the grid but practically out of
        // sight.
        const int widths[] = {35, 1, 100, 150, 75, 75, 75, 75, 75, 150};
        for (int column = 0; column < EntryTasks::ColumnCount; ++column)
            m_tasks->setColumnWidth(column, widths[column]);
    }
    m_applyingLayout = false;
}

bool OpravaPage::eventFilter(QObject *watched, QEvent *event)
{
    // A double tap on an answer cell edits it; elsewhere it offers the
    // default layout, and is taken.
    if (watched == m_tasks->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The event's position is relative to the viewport, which is what indexAt() expects. The
        // space below the last row gives an invalid index and counts as outside the answer cells.
        const QModelIndex index =
            m_tasks->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable)) {
            Q_EMIT taskLayoutResetRequested();
            return true;
        }
    }
    // The release is reported but not consumed, so the field still handles it as usual. The
    // watched object decides which request is sent; releases on the task grid match neither field
    // and pass through.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_evidCislo)
            Q_EMIT machinePickRequested();
        else if (watched == m_porHlas)
            Q_EMIT reportPickRequested();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace handheld::maintenance
