/*
 * Fills two pages from the machine list's current row. The card copies its fields from that row
 * and reads photo, parts and documents by the registration number; the performed maintenance is a
 * remote list whose current row decides which note is shown. Both openings do nothing without a
 * current machine, and both change the shared navigation state before they emit screenChanged, so
 * that a listener finds the new state complete.
 */
#include "handheld/maintenance/forms/MachineCardScreen.h"

#include "handheld/maintenance/DocumentOpening.h"
#include "handheld/maintenance/MaintenanceTextFind.h"
#include "handheld/maintenance/forms/KartaStrojePage.h"
#include "handheld/maintenance/forms/MachineScreen.h"
#include "handheld/maintenance/forms/RemoteCall.h"
#include "handheld/maintenance/forms/UdrzbySPage.h"
#include "handheld/scanning/forms/PhotoView.h"
#include "handheld/shell/PocketaShell.h"

#include "core/app/Prompt.h"

#include <QCheckBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using handheld::shell::Screen;

namespace handheld::maintenance {

namespace {

QList<RemoteListModel::Column> recordColumns()
{
    using C = RemoteListModel::Column;
    QList<C> columns{{u"Datum"_s, MachineCardScreen::tr("Datum"), 100},
                     {u"DruhUdrzby"_s, MachineCardScreen::tr("Druh údržby"), 120},
                     {u"TypUdr"_s, MachineCardScreen::tr("Typ údržby"), 100},
                     {u"ProfPC"_s, MachineCardScreen::tr("PC"), 50},
                     {u"Zacatek"_s, MachineCardScreen::tr("Začátek"), 100},
                     {u"Konec"_s, MachineCardScreen::tr("Konec"), 100},
                     {u"DatKonec"_s, MachineCardScreen::tr("DatumKonec"), 100},
                     {u"Trvani"_s, MachineCardScreen::tr("Trvání"), 100},
                     {u"Prostoj"_s, MachineCardScreen::tr("Prostoj"), 100},
                     {u"NaklStredisko"_s, MachineCardScreen::tr("Nákl.středisko"), 100},
                     {u"BodOdstavky"_s, MachineCardScreen::tr("Bod odstávky"), 100},
                     {u"Umisteni"_s, MachineCardScreen::tr("Umístění"), 100},
                     {u"Utvar"_s, MachineCardScreen::tr("Útvar"), 100},
                     {u"Interval"_s, u"Interval"_s, 100},
                     {u"DatumZapisu"_s, MachineCardScreen::tr("Datum zápisu"), 125}};
    // TypOpr1 to TypOpr7 serve as key and heading alike, so they are not translated. With the 15
    // columns above and the 3 below the grid has 25.
    for (int i = 1; i <= 7; ++i)
        columns.append({u"TypOpr%1"_s.arg(i), u"TypOpr%1"_s.arg(i), 75});
    columns << C{u"Zapsal"_s, MachineCardScreen::tr("Zapsal"), 100}
            << C{u"Popis40"_s, u"Popis40"_s, 200}
            << C{u"JeNP"_s, MachineCardScreen::tr("Vícedenní (nedokončená) ?"), 100};
    return columns;
}

} // namespace

// The remote lists are declared before the models in the class, and members are initialised in
// that order, so a model is built on a list that already exists. The two pages come last; the body
// then joins lists, models and grids before it connects the signals.
MachineCardScreen::MachineCardScreen(shell::PocketaShell &shell, core::Prompt &prompt,
                                     QStackedWidget &pages, QLabel &wait, MachineScreen &machines,
                                     DocumentOpening &documents, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
    , m_prompt(prompt)
    , m_wait(wait)
    , m_machines(machines)
    , m_documents(documents)
    , m_parts(shell.database())
    , m_files(shell.database())
    , m_records(shell.database())
    , m_partsModel(m_parts, {{u"EvidCislo"_s, tr("Kód"), 150},
                             {u"Nazev"_s, tr("Název"), 200},
                             {u"Potreba"_s, tr("Potřeba"), 100},
                             {u"JeKriticky"_s, tr("Kritický?"), 100}})
    , m_filesModel(m_files, RemoteListModel::documentColumns())
    , m_recordsModel(m_records, recordColumns())
    , m_card(new KartaStrojePage(&pages))
    , m_done(new UdrzbySPage(&pages))
{
    pages.addWidget(m_card);
    pages.addWidget(m_done);
    bindList(m_card->GridDily(), m_partsModel, m_parts);
    bindList(m_card->GridDokumenty(), m_filesModel, m_files);
    bindList(m_done->GridUdrzbyS(), m_recordsModel, m_records);
    // The grid's row number is used directly as the row of m_files, so the grid must show the list
    // in its own order; a sorting proxy between them would open the wrong document.
    connect(m_card->GridDokumenty(), &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        m_documents.openMachineDocument({m_files.value(i.row(), u"FileName"_s).toString(),
                                         m_files.value(i.row(), u"FilePath"_s).toString(),
                                         m_files.value(i.row(), u"FilePopis"_s).toString()});
    });
    // The note follows the list and not the grid, so a row set by the navigator, a find or the
    // first load shows its note in the same way.
    connect(&m_records, &RemoteList::currentChanged, this, &MachineCardScreen::showRecord);
    // btnFindPopisUdrClick: the directions only for a text to find.
    connect(m_done->btnFindPopisUdr(), &QPushButton::clicked, this, [this] {
        if (!m_done->eFindPopisUdr()->text().isEmpty())
            findChosen(chooseBelow(m_done->ComboBoxFindPopisUdr(), m_done->btnFindPopisUdr()));
    });
    connect(m_done, &UdrzbySPage::keyboardRequested, this, &MachineCardScreen::keyboardRequested);
    connect(m_done->BindNavigatorUdrzbyS(), &ListNavigator::clicked, this,
            [this](ListNavigator::Action action) {
                // The four moves only choose another row of what is already loaded. They return
                // before the wait label and the remote read, which the refresh alone needs.
                if (action != ListNavigator::Action::Refresh) {
                    m_records.setCurrent(
                        navigatedRow(action, m_records.current(), m_records.count()));
                    return;
                }
                // Its own list: the performed maintenance read again.
                showWait(m_wait);
                // The result is not needed here, because the wait label has to go whether the read
                // succeeded or not.
                read([this] { m_records.refresh(); });
                m_wait.hide();
            });
}

QWidget *MachineCardScreen::pageFor(Screen screen) const
{
    if (screen == Screen::KartaStroje)
        return m_card;
    if (screen == Screen::UdrzbyS)
        return m_done;
    // A null page tells the caller that the screen is not one of these two.
    return nullptr;
}

bool MachineCardScreen::read(const std::function<void()> &call)
{
    return runRemote(m_prompt, call);
}

void MachineCardScreen::btnKartaStrojeClick()
{
    MachineList &list = m_machines.list();
    // The card is filled from the list's current row, so without one the navigation stays
    // untouched.
    if (list.current() < 0)
        return;
    auto &navigation = m_shell.navigation();
    // Must be worked out before the visible set changes below. The first match wins: with both
    // Oprava and Harnik visible the card remembers Oprava. None means that it was opened from the
    // machine list in normal mode.
    navigation.machineCardFrom = navigation.isVisible(Screen::NewHlas) ? Screen::NewHlas
        : navigation.isVisible(Screen::Oprava)                         ? Screen::Oprava
        : navigation.isVisible(Screen::Harnik)                         ? Screen::Harnik
                                                                       : Screen::None;
    showWait(m_wait);
    // Taken once as text, since it is the key of all three reads below.
    const QString machine = list.currentValue(u"EvidCislo"_s).toString();
    // The names stand in the order of KartaStrojePage::Field, which the loop uses as the index for
    // both. A new field needs its entry at the same place in the enum and here, before FieldCount.
    const QString fields[]{u"EvidCislo"_s,   u"Nazev"_s,    u"JineEvidCislo"_s,
                           u"NaklStredisko"_s, u"BodOdstavky"_s, u"Umisteni"_s,
                           u"Riziko"_s,      u"Stav"_s};
    for (int i = 0; i < KartaStrojePage::FieldCount; ++i)
        m_card->field(KartaStrojePage::Field(i))->setText(list.currentValue(fields[i]).toString());
    m_card->ksJeNastroj()->setChecked(list.currentValue(u"JeNastroj"_s).toBool());
    m_card->ksStop()->setChecked(list.currentValue(u"JeStop"_s).toBool());
    m_card->ksVystraha()->setChecked(list.currentValue(u"JeVystraha"_s).toBool());
    m_card->ksPoznamka()->setPlainText(list.currentValue(u"Poznamka"_s).toString());
    QImage photo;
    // One call holds the three reads, so they share one error report. Its result is not checked:
    // the fields above come from the list, and the card opens with them even when the read fails.
    read([&] {
        const QJsonObject key{{u"EvidCislo"_s, machine}};
        const remote::RemoteRows rows = m_shell.database().query(u"tblStrojeFoto"_s, key);
        // The photo travels as Base64 text. Without a row the image stays null, and setting it
        // below replaces the photo of the machine shown before.
        if (!rows.isEmpty())
            photo.loadFromData(QByteArray::fromBase64(rows.value(0, u"Foto"_s).toByteArray()));
        m_parts.load(u"tblSoucasti"_s, key);
        m_files.load(u"tblDokumenty"_s, key);
    });
    m_card->ksFoto()->setPhoto(photo);
    // Only the machine list leaves the visible set. A screen that was picking stays in it, and can
    // be resumed from machineCardFrom.
    navigation.visible.remove(Screen::Stroje);
    navigation.visible.insert(Screen::KartaStroje);
    navigation.active = Screen::KartaStroje;
    m_wait.hide();
    Q_EMIT screenChanged();
}

QString MachineCardScreen::doneCaption() const
{
    // The second argument tells translations apart and is not shown. With 12 records the
    // untranslated text is "Provedené údržby [12]".
    return tr("Provedené údržby [", "IDS_820") + QString::number(m_records.count()) + u']';
}

void MachineCardScreen::btnDGClick()
{
    MachineList &list = m_machines.list();
    if (list.current() < 0)
        return;
    showWait(m_wait);
    const bool loaded = read([&] {
        m_records.load(u"tblUdrzbyS"_s,
                       {{u"EvidCislo"_s, list.currentValue(u"EvidCislo"_s).toString()}});
    });
    // Hidden before the result is checked, so that a failed read does not leave the label
    // standing.
    m_wait.hide();
    if (!loaded)
        return;
    // Starts at the last record; an empty list gives 0 - 1 = -1, the value for no row, and
    // showRecord then shows an empty note.
    m_records.setCurrent(m_records.count() - 1);
    auto &navigation = m_shell.navigation();
    navigation.openedFromDetail.insert(Screen::UdrzbyS);
    // Replaces the whole set, unlike the card, which adds itself: after this only the records and
    // the machine list are visible.
    navigation.visible = {Screen::UdrzbyS, Screen::Stroje};
    navigation.active = Screen::UdrzbyS;
    Q_EMIT screenChanged();
}

void MachineCardScreen::findChosen(int index)
{
    const QString text = m_done->eFindPopisUdr()->text();
    // The button has checked the text already, but this method is public and checks it again. A
    // menu closed without a choice arrives as -1 and must not be cast to a direction.
    if (text.isEmpty() || index < 0)
        return;
    showWait(m_wait);
    const auto found =
        MaintenanceTextFind::find(m_records, text, shell::DirectionalFind::Direction(index));
    // The row is taken over whether or not the text was found; the flag decides only about the
    // message.
    m_records.setCurrent(found.row);
    m_wait.hide();
    if (!found.found)
        m_prompt.message(shell::DirectionalFind::notFound(text));
}

void MachineCardScreen::showRecord(int row)
{
    QTextEdit *memo = m_done->MemoTMSPopisUdrzbyS();
    memo->clear();
    const QString note = row < 0 ? QString() : m_records.value(row, u"Poznamka"_s).toString();
    // Stored notes may be HTML or plain text. Plain text must not go through setHtml, which would
    // swallow its line breaks.
    if (Qt::mightBeRichText(note))
        memo->setHtml(note);
    else
        memo->setPlainText(note);
    // Size and colour apply to the selection, so the whole text is selected first. This overrides
    // what a rich note brings along, and the selection is dropped afterwards so that the note does
    // not appear marked.
    memo->selectAll();
    memo->setFontPointSize(20);
    memo->setTextColor(Qt::black);
    QTextCursor cursor = memo->textCursor();
    cursor.clearSelection();
    memo->setTextCursor(cursor);
}

} // namespace handheld::maintenance
