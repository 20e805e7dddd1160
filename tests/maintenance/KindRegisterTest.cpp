/*
 * Drives the register of maintenance kinds through its real windows and checks the outcome on
 * screen and by SQL. KindRegisterTest seeds three kinds and one machine, opens the register from
 * the menu or as a picker, and runs a callback while the modal dialog is up.
 * KindAcrossMachinesTest adds machines holding "Prohlidka" and a listing that catches the log;
 * KindCopyTest adds a source kind with child rows. Each derived SetUp runs its parent's first and
 * stops when that one skipped or failed. Answers queued in prompt and handlers given to
 * whenModalShows must be in place before the step that asks or opens a dialog.
 */
#include "ScreenFixture.h"
#include "core/app/Texts.h"

#include "admin/users/forms/TfrmVyberUIS.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/text/StoredText.h"
#include "maintenance/forms/KindDescriptionTabs.h"
#include "ui/forms/DocumentsTab.h"
#include "maintenance/forms/KindCopyPanel.h"
#include "maintenance/forms/KindGridEditors.h"
#include "maintenance/forms/KindPartsPanel.h"
#include "maintenance/forms/TfrmEvidUdrStroje.h"
#include "maintenance/forms/TfrmEvidUdrStrojePages.h"
#include "core/data/MemDataset.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include "maintenance/kinds/KindCopy.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include "maintenance/forms/KindListTab.h"
#include "maintenance/forms/KindMachinesTab.h"
#include "maintenance/forms/TfrmDruhyUdrA.h"
#include "maintenance/forms/TfrmPopisArchivace.h"
#include "core/modules/TDMarchiv.h"
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include "maintenance/kinds/KindRemoval.h"
#include "core/log/VypisLog.h"
#include "ui/forms/ScreenServices.h"
#include <QTreeWidget>
#include "maintenance/forms/KindTaskPicture.h"
#include "maintenance/forms/KindTasksTab.h"
#include "maintenance/forms/KindUsersTab.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "maintenance/kinds/KindDescription.h"
#include "core/requests/KindPickerRequest.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/CodeListDialog.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FindTextDialog.h"
#include "ui/forms/LimitedLineEdit.h"
#include "ui/forms/GridPopupMenu.h"
#include "maintenance/forms/TfrmCisUkony.h"
#include "ui/forms/TDBFinderEdit.h"

#include <QAbstractItemDelegate>
#include <QStyledItemDelegate>
#include <QApplication>
#include <QTest>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using core::requests::KindPickerRequest;
using maintenance::forms::TfrmStupneUdrzby;

namespace {

// The kinds register as a user meets it: opened from "Druh údržby" of the
// main menu, or as a picker by a screen through the registry.
class KindRegisterTest : public apptest::ScreenTest
{
protected:
    // Runs again for each test and backend, so a test may change or drop these rows without
    // affecting the next one. The derived fixtures build on exactly this data.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skipped backend or a fatal failure in the base leaves nothing to seed. The return ends
        // this method only, which is why the derived fixtures repeat the same question after
        // calling it.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Param gets its row only when it has none, so a database that already brings one keeps it
        // and no second row appears.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // By name the seeds stand as Mazani, Oprava, Prohlidka. Several tests rest on that order
        // and on the number three, for instance the five kinds counted after a picker closes,
        // which are these and two added ones. Changing the seeds means going through those
        // numbers.
        addKind(u"Mazani"_s, u"Nestupnovita"_s, 30);
        addKind(u"Prohlidka"_s, u"Stupnovita"_s, 90);
        addKind(u"Oprava"_s, u"Oprava"_s, 0);
        // The first slot of M1 holds Prohlidka, and that is what makes this kind refuse a rename,
        // a retype and a removal. Mazani and Oprava are held by no machine and stay free to
        // change. The abbreviation LIS is the stem of the names given to default repairs.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"Zkratka"_s, u"LIS"_s},
                   {u"NazevUdrzba1"_s, u"Prohlidka"_s}});
    }

    // Writes a kind to the table without passing through the register, so none of the register's
    // checks or questions take part. The control is KAL unless more says otherwise.
    void addKind(const QString &name, const QString &type, int interval,
                 const QVariantMap &more = {})
    {
        QVariantMap row{{u"Nazev"_s, name},
                        {u"TypUdr"_s, type},
                        {u"Interval"_s, interval},
                        {u"RidU"_s, u"KAL"_s}};
        // Merged last because inserting one map into another replaces equal keys: passing RidU =
        // DG in more overrides the KAL above. Merged the other way round, the defaults would win.
        row.insert(more);
        insertRow(u"StupneUdrzby"_s, row);
    }

    // This is the data module's own dataset, the one the register's grid stands on. Moving its
    // cursor or editing it in a test is therefore the same as doing so in the open register, and
    // its position can still be read after the dialog has closed.
    core::data::TableDataset &kinds() { return module<core::modules::TDM>().fftStupneUdrzby; }
    core::modules::TDM2 &dm2() { return module<core::modules::TDM2>(); }
    // Reads the database and not the dataset, so a change still waiting in edit does not show
    // here. Tests use it to prove that a value was really posted.
    QVariant stored(const QString &field, const QString &kind)
    {
        // A column name cannot be a bound parameter, so it is pasted into the statement, while the
        // kind's name is bound. The field has to be a literal column name from the test.
        return db().scalar(u"SELECT %1 FROM StupneUdrzby WHERE Nazev = ?"_s.arg(field), {kind});
    }

    // Opens the register from the main menu and runs use on it; the register
    // is closed afterwards as the user's closing does, when use left it open.
    void fromMenu(const std::function<void(TfrmStupneUdrzby &)> &use)
    {
        // The callback runs inside the dialog's own loop. Without this flag a register that failed
        // to open would skip every check in use and the test would still pass.
        bool shown = false;
        openFromMenu(u"Stupndrby1"_s, [&](QWidget &modal) {
            auto *r = qobject_cast<TfrmStupneUdrzby *>(&modal);
            // An ASSERT inside this lambda, or inside use, returns from that function only. The
            // register is then closed and the test goes on after fromMenu, so later checks may
            // report failures that follow from the first one.
            ASSERT_TRUE(r);
            shown = true;
            // An error must not unwind through the dialog's event loop.
            try {
                use(*r);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what() << " | " << prompt.texts().join(u'|').toStdString();
            }
        });
        EXPECT_TRUE(shown);
    }

    // A screen picking a kind as the machine register's slots do: it asks
    // through the registry and, on OK, writes the kind into its own record.
    QString pick(const core::requests::KindPickerRequest &request,
                 const std::function<void(TfrmStupneUdrzby &)> &use)
    {
        // Registered before open() because that call does not return until the picker has closed;
        // a handler given afterwards would come too late.
        whenModalShows([&](QWidget &modal) {
            auto *r = qobject_cast<TfrmStupneUdrzby *>(&modal);
            ASSERT_TRUE(r);
            try {
                // As in fromMenu, an exception is turned into a test failure here, together with
                // the prompts shown so far, so that it does not pass through the event loop of the
                // dialog.
                use(*r);
            } catch (const std::exception &error) {
                ADD_FAILURE() << error.what() << " | " << prompt.texts().join(u'|').toStdString();
            }
        });
        // A false result means the picker was closed without OK. The empty string tells the caller
        // so, and the machine's row is left alone.
        if (!window->shell().screens.open(u"TfrmStupneUdrzby"_s, request.toArgument()))
            return {};
        // Read after the picker has gone: the range or filter of the request is off by then, yet
        // the cursor still stands on the picked kind.
        const QString chosen = kinds()[u"Nazev"_s].asString();
        // The choice goes to the second slot of M1, so the first slot keeps Prohlidka and the
        // seeded state stays recognisable.
        db().exec(u"UPDATE Stroje SET NazevUdrzba2 = ? WHERE EvidCislo = 'M1'"_s, {chosen});
        return chosen;
    }

    // Stands on the kind and shows its tasks.
    maintenance::forms::KindTasksTab *showTasksOf(TfrmStupneUdrzby &r, const QString &kind)
    {
        // The kind comes first because the tasks shown belong to the kind the register stands on.
        // A kind that is not found is reported but does not stop the method; callers test the
        // returned pointer themselves, as findChild gives null when there is no such tab.
        EXPECT_TRUE(kinds().locate(u"Nazev"_s, {kind}));
        r.showTab(u"tabUkony"_s);
        return r.findChild<maintenance::forms::KindTasksTab *>();
    }

    // A picture of that size as PNG bytes, as stored in a code list.
    static QByteArray pngPicture(const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled, so the fill makes the picture
        // the same on each run.
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer writes straight into png, which is why the array can be returned without
        // being fetched from the buffer. save() needs the device open for writing.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }

    static void clickOk(TfrmStupneUdrzby &r) { r.findChild<QPushButton *>(u"btnOK"_s)->click(); }

    // Enters a value into the editor laid over a cell, as a user does, and leaves it.
    static void enterIntoCell(TfrmStupneUdrzby &r, const QString &field, double value)
    {
        // Goes through the steps a view takes for a cell: create the editor, load it from the
        // model, change it, write it back. No key or focus event is involved, so it works without
        // an active window.
        ui::forms::DatasetGrid *grid = r.kindsGrid();
        // The record number serves as the row of the grid's model, so the cell is the one of the
        // current kind. The caller has to stand on the right kind first.
        const QModelIndex cell =
            grid->model()->index(grid->dataset().recNo(), grid->columnOf(field));
        QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
        QWidget *editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell);
        ASSERT_TRUE(editor) << field.toStdString();
        delegate->setEditorData(editor, cell);
        // The delegate picks the editor by column, so the value is entered in whichever of the
        // three kinds of widget came. A whole-number box takes the value cut to an int: 45.0
        // becomes 45, but 1.25 would become 1. An unknown widget is reported instead of being
        // passed over.
        if (auto *real = qobject_cast<QDoubleSpinBox *>(editor))
            real->setValue(value);
        else if (auto *whole = qobject_cast<QSpinBox *>(editor))
            whole->setValue(int(value));
        else if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setText(QString::number(value));
        else
            ADD_FAILURE() << "no number editor for " << field.toStdString();
        // Writing the editor back is what stands for leaving the cell. For the hours and minutes
        // columns this also posts the kind; the interval test posts by itself afterwards.
        delegate->setModelData(editor, grid->model(), cell);
        // The view did not open this editor and will not close it. Left alone it would stay a
        // child of the viewport as long as the grid lives.
        delete editor;
    }
};

// The register opened from the menu is for editing, not for choosing. The same double-click signal
// closes it when it runs as a picker, so this test and the picker test hold the two halves of one
// rule.
TEST_P(KindRegisterTest, OpensModallyFromTheMenuOnEveryKindAndADoubleClickDoesNotClose)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        EXPECT_TRUE(r.isModal());
        EXPECT_EQ(r.windowTitle(), u"Druhy údržby"_s);
        EXPECT_EQ(kinds().recordCount(), 3);
        // Hidden tabs still count in the tab widget, so the list keeps the visible ones only. The
        // comparison covers their order as well, and the blanks around " Materiál " are part of
        // the caption.
        const QStringList captions = [&] {
            QStringList all;
            for (int i = 0; i < r.tabs()->count(); ++i)
                if (r.tabs()->isTabVisible(i))
                    all << r.tabs()->tabText(i);
            return all;
        }();
        EXPECT_EQ(captions,
                  (QStringList{u"Druh údržby"_s, u"Profese/Prac."_s, u" Materiál "_s, u"Úkony"_s,
                               u"Stroje s druhem údržby"_s, u"Osobní kód opravy"_s, u"Právo"_s,
                               u"Správci"_s, u"Dokumenty"_s}));
        // The button for a default repair belongs to a picker opened with defaultRepair set.
        // isVisibleTo asks about hiding up to the register itself, so the answer does not depend
        // on the window being on screen.
        EXPECT_FALSE(r.findChild<QPushButton *>(u"btnImplOprava"_s)->isVisibleTo(&r));
        // The signal is emitted directly with the current record as its row; no mouse event is
        // needed for what the register does on it.
        Q_EMIT r.kindsGrid()->rowDoubleClicked(kinds().recNo());
        EXPECT_TRUE(r.isVisible()) << "a double-click does not close the register";
    });
}

TEST_P(KindRegisterTest, TheKindsGridShowsWholeTitlesInTheUsersWords)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ui::forms::DatasetGrid *grid = r.kindsGrid();
        ASSERT_TRUE(grid);
        // The titles are measured in the header's own font, since this is the font they are drawn
        // in and it may be wider than that of the cells.
        const QFontMetrics header = grid->horizontalHeader()->fontMetrics();
        // A field name shows as words run together or joined by "_".
        static const QRegularExpression fieldName(u"_|\\p{Ll}\\p{Lu}|\\p{L}\\d+$"_s);
        for (const ui::grid::GridColumn &column : grid->columns()) {
            // A hidden column has no title to cut, so its width and wording are not checked.
            if (!column.visible)
                continue;
            SCOPED_TRACE(column.fieldName.toStdString());
            EXPECT_GE(column.width, header.horizontalAdvance(column.title))
                << column.title.toStdString() << " is cut";
            // The pattern finds an underscore, a small letter followed by a capital, or a letter
            // with digits at the end. DnuNaPerDg is caught at "uN" and Popis40 at "s40", while a
            // title such as "Interval(dny)" passes.
            EXPECT_FALSE(fieldName.match(column.title).hasMatch()) << column.title.toStdString();
        }
    });
}

// Types through whatever widget holds the focus, as a keyboard does. This catches a letter lost
// between the grid and the editor it opens, which setting the text directly would hide.
TEST_P(KindRegisterTest, ANewKindsNameIsTypedKeyByKeyFromInsertAndStopsAtItsSizeSayingSo)
{
    // The count includes the blanks. Cut at 25 it reads "Měsíční kontrola kompreso", and the last
    // two letters are the ones that must be refused.
    const QString name = u"Měsíční kontrola kompresoru"_s; // 27 letters, the name holds 25
    fromMenu([&](TfrmStupneUdrzby &r) {
        r.activateWindow();
        // Without an active window the application has no focus widget and the letters would have
        // nowhere to go, so the test stops here rather than fail at the first key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        auto *navigator = r.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        navigator->button(ui::forms::DatasetNavigator::Button::Insert)->click();
        ASSERT_EQ(kinds().state(), core::data::Dataset::State::Insert);
        int told = 0;
        ui::forms::LimitedLineEdit *line = nullptr;
        for (const QChar letter : name) {
            // Asked anew for each letter because the first key goes to one widget and opens the
            // name's editor, which then takes the focus for the rest.
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused) << "the keys typed after Insert go somewhere";
            // keyClicks knows only ASCII: the Czech letters go as typed text.
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
            // The editor does not exist until the first letter has been sent, so the connection is
            // made right after it, and just once because line is set from then on. Nothing is
            // missed: the limit is not passed before letter 26.
            if (!line
                && (line = qobject_cast<ui::forms::LimitedLineEdit *>(QApplication::focusWidget())))
                QObject::connect(line, &ui::forms::LimitedLineEdit::typedPastLimit,
                                 [&told] { ++told; });
        }
        ASSERT_TRUE(line) << "the first key opened the name's editor";
        EXPECT_EQ(line->text(), name.left(25)) << "no letter lost, none past the size";
        // Letters 26 and 27 do not fit, and each of them gives one signal.
        EXPECT_EQ(told, 2) << "each key past the size is told";
        // The text is still in the editor at this point. Committing it moves it into the dataset,
        // where the same 25 letters must arrive.
        ui::forms::FieldEditor::commitFocused();
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), name.left(25));
        // The kind was never meant to be stored. Dropping it here also means the register has
        // nothing pending to ask about when it closes.
        kinds().cancel();
    });
}

TEST_P(KindRegisterTest, IntervalsAndNamesAreCheckedWhenAKindIsStored)
{
    // One attempt to store a kind. An empty message stands for success, so a row with a message
    // says both that the kind is refused and with which words.
    struct Case
    {
        QString name;
        QString type;
        int interval;
        QString message; // empty: stored
    };
    // A stepped kind needs an interval above 0, so 0 is refused; a repair needs exactly 0, so 5 is
    // refused; an order kind takes 7 as well as 0. The last row has a good interval of 10, which
    // leaves the empty name as the one reason to refuse it.
    const Case cases[] = {
        {u"Kal0"_s, u"Stupnovita"_s, 0, u"Zadejte u stupň. a nest. údržeb interval větší jak 0!"_s},
        {u"Opr5"_s, u"Oprava"_s, 5, u"Zadejte u opravy interval 0!"_s},
        {u"Zak7"_s, u"Zakazka"_s, 7, {}},
        {u"Zak0"_s, u"Zakazka"_s, 0, {}},
        {{}, u"Nestupnovita"_s, 10, u"StupneUdrzby : Název musí být zadán !"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.type.toStdString());
        // Texts of the case before would otherwise satisfy the search for this case's message.
        prompt.clear();
        // Taken anew for each case because kinds stored by earlier cases stay in the table.
        const int before = count(u"StupneUdrzby"_s);
        fromMenu([&](TfrmStupneUdrzby &r) {
            kinds().append();
            kinds()[u"Nazev"_s] = c.name;
            kinds()[u"TypUdr"_s] = c.type;
            kinds()[u"Interval"_s] = QVariant(c.interval);
            kinds()[u"RidU"_s] = u"KAL"_s;
            // OK posts the new kind first and closes afterwards, so a refusal by the post leaves
            // the register open with the kind still in insert.
            clickOk(r);
            if (c.message.isEmpty()) {
                EXPECT_FALSE(r.isVisible()) << "OK stores the kind and closes";
                // Leaves the callback, not the test: the count after fromMenu is still compared.
                return;
            }
            EXPECT_TRUE(r.isVisible()) << "a refused kind keeps the register open";
            EXPECT_TRUE(prompt.texts().contains(c.message))
                << prompt.texts().join(u'|').toStdString();
            // The question does not come here but when fromMenu closes the register after this
            // callback. The answer has to be waiting by then; No drops the refused kind, and the
            // count stays as before.
            prompt.queueAnswer(Answer::No); // the close question: the new kind goes
        });
        // An accepted kind adds one row and a refused one adds none. The table itself is counted,
        // so a kind left in the dataset would not do.
        EXPECT_EQ(count(u"StupneUdrzby"_s), before + (c.message.isEmpty() ? 1 : 0));
    }
}

// Each part edits one kind and ends with a post or a cancel, so that the next locate does not move
// away from a kind still in edit.
TEST_P(KindRegisterTest, FrequencyHoursAndDiagnosticSpeedFollowTheirRules)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        kinds().edit();
        // A frequency belongs to non-stepped kinds. Mazani is one and keeps the word, and its
        // interval still reads 30 after the post.
        kinds()[u"Frekvence"_s] = u"mesicne"_s;
        kinds().post();
        EXPECT_EQ(stored(u"Interval"_s, u"Mazani"_s).toInt(), 30);
        EXPECT_EQ(stored(u"Frekvence"_s, u"Mazani"_s).toString(), u"mesicne"_s);

        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        prompt.clear();
        kinds().edit();
        // Prohlidka is a stepped kind, so the assignment itself is turned down: a message is shown
        // and the field is emptied at once, before any post.
        kinds()[u"Frekvence"_s] = u"tydne"_s;
        // Null and an empty text both count as no frequency here, so the check does not depend on
        // how the refusal empties the field.
        EXPECT_TRUE(kinds()[u"Frekvence"_s].isNull()
                    || kinds()[u"Frekvence"_s].asString().isEmpty());
        EXPECT_TRUE(prompt.lastText().contains(u"Lze zadat pouze u nestupňovité údržby!"_s));
        kinds().cancel();

        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        kinds().edit();
        kinds()[u"PeriodaDg"_s] = QVariant(100.0);
        kinds()[u"PrDenNapoc"_s] = QVariant(4.0);
        // The days come from the two speeds: a period of 100 at 4 per day gives 100 / 4 = 25. They
        // are there as soon as both values are set, without a post.
        EXPECT_EQ(kinds()[u"DnuNaPerDg"_s].asInt(), 25);
        kinds().cancel();

        // Hours and minutes move together when their cell is left.
        struct Case
        {
            QString field;
            double entered;
            QString partner;
            double expected;
        };
        // The factor is 60 in both directions: 1.25 h is 75 min, 50 min is 50/60 h, 0.5 h is 30
        // min and 90 min is 1.5 h. Work time and downtime are two separate pairs.
        const Case cases[] = {
            {u"ImplHodin"_s, 1.25, u"TrvaniMin"_s, 75},
            {u"TrvaniMin"_s, 50, u"ImplHodin"_s, 50.0 / 60.0},
            {u"Prostoj"_s, 0.5, u"ProstojMin"_s, 30},
            {u"ProstojMin"_s, 90, u"Prostoj"_s, 1.5},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field.toStdString());
            ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
            kinds().edit();
            // Emptied and posted before the entry, so the value typed next is a real change.
            // Without it a field could still hold something from the case before, as ProstojMin
            // does with its 30 minutes.
            kinds()[c.field] = QVariant();
            kinds().post();
            enterIntoCell(r, c.field, c.entered);
            EXPECT_FALSE(kinds().isEditing()) << "leaving the cell posts the kind";
            // Compared with a small tolerance because 50/60 has no exact binary form and comes
            // back through the database.
            EXPECT_NEAR(stored(c.partner, u"Mazani"_s).toDouble(), c.expected, 1e-9);
        }
    });
}

// Covers three separate reasons for a refusal: a machine holds the kind, the kind is reserved for
// other users, or it is locked. All three show as an exception together with a prompt text.
TEST_P(KindRegisterTest, KindsInUseRightsAndLocksRefuseTheirChanges)
{
    insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
    addKind(u"Cizi"_s, u"Nestupnovita"_s, 10);
    // Rights rows turn a kind from everybody's into that of the listed users. User 7 is listed
    // here and is not the one logged in, so Cizi becomes a foreign kind.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Cizi"_s}, {u"KODUIS"_s, 7}});
    addKind(u"Zamceny"_s, u"Nestupnovita"_s, 10, {{u"Zamek"_s, true}});

    fromMenu([&](TfrmStupneUdrzby &) {
        // Held by the machine's first level: no rename, no retype, no delete.
        for (const auto &change : std::vector<std::function<void()>>{
                 [&] { kinds()[u"Nazev"_s] = u"Prohlidka2"_s; },
                 [&] { kinds()[u"TypUdr"_s] = u"Nestupnovita"_s; }}) {
            // Located again for each change, since the refused rename or retype before it was
            // cancelled and the cursor must stand on the held kind.
            ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
            prompt.clear();
            // The refusal may come while the field is set or when the kind is posted. Wrapping the
            // three steps together accepts either place.
            EXPECT_ANY_THROW({
                kinds().edit();
                change();
                kinds().post();
            });
            // Whether the kind is still in edit depends on where the exception came from, so the
            // edit is dropped only if there is one.
            if (kinds().isEditing())
                kinds().cancel();
            EXPECT_TRUE(prompt.texts().contains(u"Nelze!"_s))
                << prompt.texts().join(u'|').toStdString();
        }
        prompt.clear();
        EXPECT_ANY_THROW(kinds().remove());
        EXPECT_TRUE(prompt.texts().contains(u"Nelze!"_s));
        // The messages alone would not prove that nothing was written; the stored type does.
        EXPECT_EQ(stored(u"TypUdr"_s, u"Prohlidka"_s).toString(), u"Stupnovita"_s);

        // Another user's kind.
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Cizi"_s}));
        prompt.clear();
        // The refusal comes on entering edit, before a field can be touched, so there is nothing
        // to cancel afterwards.
        EXPECT_ANY_THROW(kinds().edit());
        EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s);

        // A locked kind: the administrator is asked; No keeps it locked.
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Zamceny"_s}));
        prompt.clear();
        // The answer must be waiting because the question is asked inside edit(). No leaves the
        // lock on and edit() ends with an exception.
        prompt.queueAnswer(Answer::No);
        EXPECT_ANY_THROW(kinds().edit());
        EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Odemknout?"_s);
        EXPECT_FALSE(kinds().isEditing());
    });
}

// Follows a request from the slot of a machine through the picker and back: the range it offers,
// the kind it starts on, the type it locks, and the state it leaves behind.
TEST_P(KindRegisterTest, APickerOffersItsRangeStandsOnTheSlotsKindAndReturnsTheChoice)
{
    // This one has the right type but the wrong control, DG instead of KAL, so it has to stay out
    // of the range. Of the five kinds two remain: Prohlidka and Prohlidka B.
    addKind(u"Stupen DG"_s, u"Stupnovita"_s, 30, {{u"RidU"_s, u"DG"_s}});
    addKind(u"Prohlidka B"_s, u"Stupnovita"_s, 180);
    core::requests::KindPickerRequest request;
    request.type = u"Stupnovita"_s;
    request.control = u"KAL"_s;
    request.current = u"Prohlidka B"_s;
    // The type given to kinds created in the picker. It arrives in NovyTypUdr of the data module
    // and must be cleared when the picker closes, or the next register would inherit it.
    request.newType = u"Stupnovita"_s;
    request.typeReadOnly = true;
    const QString chosen = pick(request, [&](TfrmStupneUdrzby &r) {
        EXPECT_EQ(kinds().recordCount(), 2) << "the level slot's range";
        // The range would begin with Prohlidka, so standing on Prohlidka B shows that the current
        // kind of the request was really looked up.
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Prohlidka B"_s);
        EXPECT_EQ(module<core::modules::TDM>().NovyTypUdr, u"Stupnovita"_s);
        const int type = r.kindsGrid()->columns().indexOfField(u"TypUdr"_s);
        // With the type locked, a kind cannot be changed in the picker into one that no longer
        // fits the slot.
        EXPECT_TRUE(r.kindsGrid()->columns()[type].isReadOnly());
        // Counts as OK for a picker, so pick() goes on to read the kind and write it into the
        // machine.
        Q_EMIT r.kindsGrid()->rowDoubleClicked(kinds().recNo());
        EXPECT_FALSE(r.isVisible()) << "a double-click picks";
    });
    EXPECT_EQ(chosen, u"Prohlidka B"_s);
    EXPECT_EQ(db().scalar(u"SELECT NazevUdrzba2 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Prohlidka B"_s);
    // The three seeded kinds and the two added here: the dataset is shared, so a range left on
    // would hide kinds from whichever screen uses it next.
    EXPECT_EQ(kinds().recordCount(), 5) << "the range ends with the picker";
    EXPECT_EQ(kinds().indexName(), u"byNazevAsc"_s);
    EXPECT_TRUE(module<core::modules::TDM>().NovyTypUdr.isEmpty());

    // Closed without OK the caller writes nothing.
    EXPECT_TRUE(pick(request, [](TfrmStupneUdrzby &) {}).isEmpty());
}

// The name is made of the machine's abbreviation, an R and a number of two digits, and the lowest
// free number wins. For M1 with LIS that gives LISR01 to LISR99.
TEST_P(KindRegisterTest, DefaultRepairOfTheCallersMachineTakesTheFirstFreeName)
{
    // With 01 and 02 taken, the first free name is LISR03.
    addKind(u"LISR01"_s, u"Oprava"_s, 0);
    addKind(u"LISR02"_s, u"Oprava"_s, 0);
    core::data::TableDataset &machines = module<core::modules::TDM>().fftStroje;
    machines.open();
    // The request does not say which machine it is for. The name comes from the machine on which
    // the shared machines dataset stands, so this has to be open and placed before the picker
    // opens.
    ASSERT_TRUE(machines.locate(u"EvidCislo"_s, {u"M1"_s}));
    core::requests::KindPickerRequest request;
    request.type = u"Oprava"_s;
    request.newType = u"Oprava"_s;
    request.defaultRepair = true;
    const QString chosen = pick(request, [&](TfrmStupneUdrzby &r) {
        QPushButton *add = r.findChild<QPushButton *>(u"btnImplOprava"_s);
        ASSERT_TRUE(add->isVisibleTo(&r));
        // A picker for repairs offers the button that adds a repair and hides the one for
        // non-stepped kinds.
        EXPECT_FALSE(r.findChild<QPushButton *>(u"btnImplNestup"_s)->isVisibleTo(&r));
        add->click();
        // The kind is still in insert here, with its name already filled. OK then posts it and
        // returns it as the choice.
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"LISR03"_s);
        clickOk(r);
    });
    EXPECT_EQ(chosen, u"LISR03"_s);
    EXPECT_EQ(stored(u"TypUdr"_s, u"LISR03"_s).toString(), u"Oprava"_s);
    EXPECT_EQ(stored(u"Interval"_s, u"LISR03"_s).toInt(), 0);

    // LISR03 was stored above, so filling 04 to 99 uses up the numbers. The arguments of arg() pad
    // with a zero: 4 gives LISR04, not LISR4.
    for (int n = 4; n <= 99; ++n)
        addKind(u"LISR%1"_s.arg(n, 2, 10, QChar(u'0')), u"Oprava"_s, 0);
    const int before = count(u"StupneUdrzby"_s);
    pick(request,
         [&](TfrmStupneUdrzby &r) { r.findChild<QPushButton *>(u"btnImplOprava"_s)->click(); });
    // With no name left, the click must add nothing. An unchanged count shows it whatever the
    // button reports.
    EXPECT_EQ(count(u"StupneUdrzby"_s), before) << "all 99 names are taken";
}

// Goes through professions, workers, material and tasks in turn. Each list belongs to the kind and
// is reached through its tab, so the tab is shown before its dataset is used.
TEST_P(KindRegisterTest, ResourcesOfAKindKeepTheirRules)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 100},
               {u"Prijmeni"_s, u"Dvořák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"ZAM"_s}});
    insertRow(u"MatCis"_s, {{u"KodMat"_s, u"SROUB"_s}, {u"NazevMat"_s, u"Šroub"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        r.showTab(u"tabProfese"_s);
        core::data::TableDataset &professions = dm2().fftStupneUdrzbyProfs;
        core::data::TableDataset &workers = dm2().fftStupneUdrzbyPrac;
        // Both professions are added as the responsible one. The second takes the flag from the
        // first, because a kind has room for a single one.
        for (const QString &code : {u"ZAM"_s, u"ELE"_s}) {
            professions.append();
            professions[u"KodProfs"_s] = code;
            professions[u"ZodProfese"_s] = true;
            professions.post();
        }
        // The flag is compared as a bound value, since the backends write true in different ways.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StupneUdrzbyProfs WHERE IDprof = 'Mazani' "
                              "AND ZodProfese = ?"_s,
                              {true})
                      .toInt(),
                  1)
            << "ticking a second responsible moves the flag";
        // The child row carries a yes/no flag while the kind carries the code. The two must move
        // together, so the kind now names ELE.
        EXPECT_EQ(stored(u"ZodProfese"_s, u"Mazani"_s).toString(), u"ELE"_s);
        // The worker added next belongs to the profession the list stands on, so the cursor is
        // placed before the append.
        ASSERT_TRUE(professions.locate(u"KodProfs"_s, {u"ELE"_s}));
        workers.append();
        workers[u"OsobniCislo"_s] = QVariant(100);
        workers.post();
        EXPECT_EQ(count(u"StupneUdrzbyPrac"_s), 1);
        // Removing a profession that has workers asks first. Yes takes the worker along, and as
        // ELE was the responsible one, the code in the kind is emptied as well.
        prompt.queueAnswer(Answer::Yes);
        professions.remove();
        EXPECT_EQ(count(u"StupneUdrzbyPrac"_s), 0) << "its workers go with it";
        EXPECT_TRUE(stored(u"ZodProfese"_s, u"Mazani"_s).toString().isEmpty());

        r.showTab(u"tabMaterial"_s);
        core::data::TableDataset &material = dm2().fftStupneUdrzbyMat;
        material.append();
        // Typed in small letters and accepted, because the catalogue knows SROUB. The field then
        // holds the catalogue's spelling, as the check after the refusal shows.
        material[u"KodMat"_s] = u"sroub"_s;
        material[u"Mnozstvi"_s] = QVariant(2);
        material.post();
        material.edit();
        prompt.clear();
        // An unknown code is refused on assignment, not on the post. The exception leaves the row
        // in edit with its former value, so it can be cancelled normally.
        EXPECT_ANY_THROW(material[u"KodMat"_s] = u"NENI"_s);
        EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku."_s);
        EXPECT_EQ(material[u"KodMat"_s].asString(), u"SROUB"_s) << "the old code stays";
        material.cancel();

        r.showTab(u"tabUkony"_s);
        core::data::TableDataset &tasks = dm2().nxUkonyDrUdr;
        ASSERT_TRUE(tasks.isActive());
        tasks.append();
        tasks[u"KodUkon"_s] = u"U1"_s;
        tasks[u"NazevUkon"_s] = u"Kontrola"_s;
        // A new task starts as a yes/no question until another format is chosen.
        EXPECT_EQ(tasks[u"Format"_s].asString(), u"Boolean"_s);
        tasks[u"Format"_s] = u"Date"_s;
        tasks.post();
        EXPECT_EQ(
            db().scalar(u"SELECT Format FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).toString(),
            u"Date"_s);
        r.showTab(u"tsDruhUdrzby"_s);
        EXPECT_FALSE(tasks.isActive()) << "the tasks are open only while their tab shows";
    });
}

// The code list starts empty and is filled from the tasks of the kinds when it is first needed.
// Choosing from it overwrites the current task, and the test follows the values in both
// directions.
TEST_P(KindRegisterTest, ATaskIsChosenFromTheCodeListSeededFromTheKindsTasks)
{
    // Writes a task row of a kind directly. The default answer, where there is one, comes as an
    // extra field such as hNum.
    const auto task = [&](const QString &kind, const QString &code, const QString &name,
                          const QString &format, const QVariantMap &answers = {}) {
        QVariantMap row{{u"IDprof"_s, kind},
                        {u"KodUkon"_s, code},
                        {u"NazevUkon"_s, name},
                        {u"Format"_s, format}};
        row.insert(answers);
        insertRow(u"UkonyDrUdr"_s, row);
    };
    task(u"Mazani"_s, u"U1"_s, u"Kontrola oleje"_s, u"Num"_s, {{u"hNum"_s, 5}});
    // The same code in another case and with other words. The list must treat u1 and U1 as one
    // task and take the text of Mazani, which comes first by name.
    task(u"Prohlidka"_s, u"u1"_s, u"Jiné znění"_s, u"String40"_s);
    task(u"Prohlidka"_s, u"U2"_s, u"Datum revize"_s, u"Date"_s);
    fromMenu([&](TfrmStupneUdrzby &r) {
        maintenance::forms::KindTasksTab *tab = showTasksOf(r, u"Mazani"_s);
        ASSERT_TRUE(tab);
        core::data::TableDataset &tasks = dm2().nxUkonyDrUdr;
        ASSERT_EQ(tasks.recordCount(), 1);

        core::data::TableDataset &catalogue = module<core::modules::TDM>().nxCisUkony;
        whenModalShows([&](QWidget &picker) {
            // The list was filled just before it opened, and it already stands on the code of the
            // current task.
            EXPECT_EQ(catalogue[u"KodUkon"_s].asString(), u"U1"_s) << "stands on the row's task";
            ASSERT_TRUE(catalogue.locate(u"KodUkon"_s, {u"U2"_s}));
            // The handler knows the picker only as a QWidget, so accept is called by name through
            // the meta-object.
            QMetaObject::invokeMethod(&picker, "accept");
        });
        tab->chooseTask();
        // Three task rows carry two different codes, U1 and U2.
        EXPECT_EQ(count(u"CisUkony"_s), 2) << "each code once";
        EXPECT_EQ(db().scalar(u"SELECT NazevUkon FROM CisUkony WHERE KodUkon = 'U1'"_s).toString(),
                  u"Kontrola oleje"_s)
            << "the first kind's wording";
        // The row that was U1 with a number is now U2 with a date: the choice replaces the task in
        // place and does not add another.
        EXPECT_EQ(
            db().scalar(u"SELECT Format FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).toString(),
            u"Date"_s);
        // U2 brings no number, so the 5 of the former task must not survive under the new one.
        EXPECT_TRUE(db().scalar(u"SELECT hNum FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).isNull())
            << "an empty answer empties the row's";
        EXPECT_FALSE(
            db().scalar(u"SELECT hBool FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).toBool());
        // The value alone is not enough here, because toBool() gives false for a null as well. The
        // second look tells a stored false from an empty field.
        EXPECT_FALSE(
            db().scalar(u"SELECT hBool FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).isNull())
            << "an empty yes/no answer becomes false";

        // Only the answer of the row's format is yellow.
        ui::forms::DatasetGrid *grid = tab->grid(0);
        // Reads the colour from the model as the grid does when painting, for the row of the
        // current task.
        const auto background = [&](const QString &field) {
            return grid->model()
                ->index(tasks.recNo(), grid->columnOf(field))
                .data(Qt::BackgroundRole)
                .value<QColor>();
        };
        // The row now has the format Date, so its date answer is the marked one, and the number
        // and yes/no columns are plain.
        EXPECT_EQ(background(u"hDate"_s), QColor(Qt::yellow));
        EXPECT_NE(background(u"hNum"_s), QColor(Qt::yellow));
        EXPECT_NE(background(u"hBool"_s), QColor(Qt::yellow));

        // A second task appended through the picker.
        tasks.append();
        whenModalShows([&](QWidget &picker) {
            ASSERT_TRUE(catalogue.locate(u"KodUkon"_s, {u"U1"_s}));
            QMetaObject::invokeMethod(&picker, "accept");
        });
        tab->chooseTask();
        // The 5 comes out of the code list, not out of the kind: the row it came from was
        // overwritten above. Filling the list had kept the answer along with the task.
        EXPECT_EQ(
            db().scalar(u"SELECT hNum FROM UkonyDrUdr WHERE IDprof = 'Mazani' AND KodUkon = 'U1'"_s)
                .toDouble(),
            5.0);
    });
}

// The box with the picture hangs on the current task. Moving to another task reloads it, and a
// picture that cannot be read closes it with a message.
TEST_P(KindRegisterTest, TheTaskPictureShowsFollowsTheTaskAndClosesOnABadPicture)
{
    const QByteArray png = pngPicture({40, 20});
    insertRow(u"CisUkony"_s,
              {{u"KodUkon"_s, u"F1"_s},
               {u"NazevUkon"_s, u"S obrázkem"_s},
               {u"Format"_s, u"Num"_s},
               {u"Foto"_s, png}});
    insertRow(u"CisUkony"_s,
              {{u"KodUkon"_s, u"F2"_s},
               {u"NazevUkon"_s, u"Vadný obrázek"_s},
               {u"Format"_s, u"Num"_s},
               {u"Foto"_s, QByteArray("not a picture")}});
    // The tasks of the kind carry no picture of their own. It is found in the code list through
    // the code the two rows share.
    for (const QString &code : {u"F1"_s, u"F2"_s})
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, u"Mazani"_s},
                   {u"KodUkon"_s, code},
                   {u"NazevUkon"_s, code},
                   {u"Format"_s, u"Num"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        maintenance::forms::KindTasksTab *tab = showTasksOf(r, u"Mazani"_s);
        ASSERT_TRUE(tab);
        core::data::TableDataset &tasks = dm2().nxUkonyDrUdr;
        EXPECT_FALSE(tab->picture()->isVisible()) << "hidden until a picture is asked for";
        ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"F1"_s}));
        // The calculated column shows this word in place of the picture when there is one.
        EXPECT_EQ(tasks[u"FotoCalc"_s].asString(), u"(GRAPHIC)"_s);
        tab->showPicture();
        EXPECT_TRUE(tab->picture()->isVisible());

        prompt.clear();
        ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"F2"_s})); // the box follows the task
        EXPECT_FALSE(tab->picture()->isVisible());
        EXPECT_EQ(prompt.lastText(), u"Could not load image"_s);

        // A box closed by a bad picture is asked for again here, so the tab change below starts
        // with an open one.
        ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"F1"_s}));
        tab->showPicture();
        ASSERT_TRUE(tab->picture()->isVisible());
        // Leaving the tab hides the box, which would otherwise go on floating over a page it does
        // not belong to.
        r.showTab(u"tsDruhUdrzby"_s);
        EXPECT_FALSE(tab->picture()->isVisible());
    });
}

TEST_P(KindRegisterTest, TheUserPickerFillsARightsRowAndAUserListedTwiceIsRefused)
{
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 7},
               {u"JMENOUIS"_s, u"NOVAK"_s},
               {u"CELEJMENO"_s, u"Jan Novák"_s},
               {u"TypUIS"_s, 2}});
    insertRow(u"Uis"_s,
              {{u"KODUIS"_s, 8},
               {u"JMENOUIS"_s, u"SVOBODA"_s},
               {u"CELEJMENO"_s, u"Petr Svoboda"_s},
               {u"TypUIS"_s, 2}});
    // Counts in the table and not in the tab, so a row still in insert is not included.
    const auto rightsOf = [&](const QString &kind) {
        return db().scalar(u"SELECT COUNT(*) FROM DrUdrRights WHERE IDprof = ?"_s, {kind}).toInt();
    };
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        r.showTab(u"tabPravo"_s);
        auto *tab = r.findChild<maintenance::forms::KindUsersTab *>(u"tsPravo"_s);
        ASSERT_TRUE(tab);
        const auto pickUser = [&](int user, int expectedStart) {
            // A handler serves one opening, so each call of pickUser registers its own before
            // chooseUser() opens the list.
            whenModalShows([&, user, expectedStart](QWidget &modal) {
                auto *picker = qobject_cast<admin::users::TfrmVyberUIS *>(&modal);
                ASSERT_TRUE(picker);
                // Zero means there is no user in the row to stand on, and the starting position is
                // left unchecked.
                if (expectedStart) {
                    EXPECT_EQ(picker->chosenUser(), expectedStart) << "stands on the row's user";
                }
                ASSERT_TRUE(picker->locateUser(user));
                QMetaObject::invokeMethod(picker, "accept");
            });
            tab->chooseUser();
        };

        // With no row to fill, choosing creates one. The name column then shows the full name
        // looked up from the user's number.
        pickUser(7, 0); // the empty list gets its first row
        EXPECT_EQ(rightsOf(u"Mazani"_s), 1);
        EXPECT_EQ(tab->users()[u"JmenoLookUp"_s].asString(), u"Jan Novák"_s);
        // Now there is a row, so the list opens on its user 7 and the choice of 8 replaces him.
        // The single number read below confirms the replacement.
        pickUser(8, 7); // the row's user is replaced
        EXPECT_EQ(db().scalar(u"SELECT KODUIS FROM DrUdrRights WHERE IDprof = 'Mazani'"_s).toInt(),
                  8);

        tab->users().append();
        prompt.clear();
        // The appended row gets the same user as the existing one. The database refuses a second
        // row for this kind and user, and the refusal must reach the screen as a message.
        pickUser(8, 0);
        EXPECT_FALSE(prompt.texts().isEmpty()) << "the unique key's refusal is shown";
        // The refused row is still waiting in insert, so it is dropped by hand before the count.
        tab->users().cancel();
        EXPECT_EQ(rightsOf(u"Mazani"_s), 1);

        // Closing the picker without OK changes nothing.
        whenModalShows([](QWidget &modal) { QMetaObject::invokeMethod(&modal, "reject"); });
        tab->chooseUser();
        EXPECT_EQ(db().scalar(u"SELECT KODUIS FROM DrUdrRights WHERE IDprof = 'Mazani'"_s).toInt(),
                  8);
    });
}

// The short text Popis40 is derived from the long description: its first line without markup, cut
// to 40 characters. The same menu also reports the size of descriptions in bytes.
TEST_P(KindRegisterTest, Popis40IsRefilledFromEveryDescriptionAndSizesAreShown)
{
    // The second paragraph has to stay out of the short text, and the old value "staré" has to
    // give way even though it is not empty.
    db().exec(
        u"UPDATE StupneUdrzby SET Popis = ?, Popis40 = 'staré' WHERE Nazev = 'Mazani'"_s,
        {u"<html><body><p>Namazat ložiska</p><p>druhý řádek s podrobným postupem mazání všech ložisek stroje</p></body></html>"_s});
    // A plain text on one line, longer than 40 characters, so it is the cut that shows here.
    db().exec(u"UPDATE StupneUdrzby SET Popis = ? WHERE Nazev = 'Prohlidka'"_s,
              {u"Prohlédnout celý stroj včetně všech krytů a pojistek a zábradlí"_s});
    // Measured on the stored text in UTF-8, where letters with accents take two bytes, and with
    // the markup included. The number of characters would be smaller than what the message says.
    const qsizetype largest =
        db().scalar(u"SELECT Popis FROM StupneUdrzby WHERE Nazev = 'Mazani'"_s)
            .toString()
            .toUtf8()
            .size();
    fromMenu([&](TfrmStupneUdrzby &r) {
        // Stands on a kind without a description. The menu items walk over the other kinds, so
        // coming back to this one is a visible result.
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Oprava"_s}));
        const auto run = [&](const QString &item) {
            auto *action = r.descriptionTabs()->findChild<QAction *>(item);
            ASSERT_TRUE(action) << item.toStdString();
            prompt.clear();
            action->trigger();
        };
        run(u"ZpetneNaplneniPopis40"_s);
        EXPECT_EQ(prompt.lastText(), u"Hotovo!"_s);
        EXPECT_EQ(stored(u"Popis40"_s, u"Mazani"_s).toString(), u"Namazat ložiska"_s)
            << "overwritten from the first line";
        // The first 40 characters end inside the word: "Prohlédnout celý stroj včetně všech " has
        // 36, and four letters of the next word fit.
        EXPECT_EQ(stored(u"Popis40"_s, u"Prohlidka"_s).toString(),
                  u"Prohlédnout celý stroj včetně všech kryt"_s);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Oprava"_s) << "back on the current kind";

        run(u"VelikostMaximalnihoPopisu"_s);
        EXPECT_EQ(prompt.lastText(),
                  u"Maximální velikost popisu údržby [Mazani] = %1 B"_s.arg(largest));
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Oprava"_s);
        run(u"VelikostAktualnihoPopisu"_s);
        // An empty description counts as 0 bytes and is reported like any other size.
        EXPECT_EQ(prompt.lastText(), u"Aktuální velikost popisu údržby [Oprava] = 0 B"_s);
    });
}

// Runs as the administrator first, then as user 7, who is listed for Mazani, and at last as the
// same user after the rows were given to somebody else.
TEST_P(KindRegisterTest, RightsAndAdministratorsAreTheAdministratorsAndARightsRowLimitsTheKind)
{
    addKind(u"Zamceny"_s, u"Nestupnovita"_s, 10, {{u"Zamek"_s, true}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        const int rights = r.behaviour().indexOfTab(u"tabPravo"_s);
        EXPECT_TRUE(r.tabs()->isTabVisible(rights));
        r.showTab(u"tabPravo"_s);
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 7}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        // Written while the administrator still has the register open. The rows count for the
        // openings that follow.
        insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Mazani"_s}, {u"KODUIS"_s, 7}});
    });
    // User 7 is of type 2. Without rights for the type the menu entry that fromMenu uses would not
    // be open to him.
    insertRow(u"Rights"_s, {{u"TYPUIS"_s, 2}, {u"mniPlanovani"_s, true}});
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (7)"_s);
    // Two places hold the user: the data module, from which the checks on kinds read, and the
    // window, which sets up the menu. Both have to be changed.
    module<core::modules::TDM>().copyLoggedUser(7);
    window->login(7, 2);
    fromMenu([&](TfrmStupneUdrzby &r) {
        for (const QString &tab : {u"tabPravo"_s, u"tabSpravci"_s})
            EXPECT_FALSE(r.tabs()->isTabVisible(r.behaviour().indexOfTab(tab)))
                << tab.toStdString();
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        // No check follows because the call is the check: a refusal would throw, and fromMenu
        // would report it as a failure.
        kinds().edit(); // NOVAK is the listed user
        kinds().cancel();
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Oprava"_s}));
        kinds().edit(); // no rows: everybody's
        kinds().cancel();
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Zamceny"_s}));
        prompt.clear();
        EXPECT_ANY_THROW(kinds().edit()) << "a locked kind is refused to other users";
        // The offer to unlock belongs to the administrator. Another user gets the refusal without
        // being asked.
        EXPECT_FALSE(prompt.texts().contains(u"Věta je zamčená. Odemknout?"_s));
        EXPECT_FALSE(kinds().isEditing());
    });
    // The row stays but now names user 1. Mazani is still a restricted kind, and user 7 is no
    // longer on its list.
    db().exec(u"UPDATE DrUdrRights SET KODUIS = 1"_s);
    module<core::modules::TDM>().copyLoggedUser(7);
    fromMenu([&](TfrmStupneUdrzby &) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        prompt.clear();
        EXPECT_ANY_THROW(kinds().edit());
        EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s);
    });
}

// Adding a document copies the file under the user's document folder and links the copy to the
// kind. Removing the link needs a right of its own.
TEST_P(KindRegisterTest, DocumentsAreCopiedIntoTheKindsFolderAndUnlinkingNeedsTheRight)
{
    const QString store = folder.filePath(u"store"_s);
    ASSERT_TRUE(QDir().mkpath(store));
    // The folder comes from the settings of user 1, who is logged in here. It is written before
    // the register opens.
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {store});
    const QString source = folder.filePath(u"navod.pdf"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF navod");
    // Closed before the copy so that the content is on disk; an open file could still hold it in
    // its buffer.
    file.close();
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        r.showTab(u"tabDokumenty"_s);
        ui::forms::DocumentsTab *documents = r.documentsTab();
        // Takes the place of the file dialog, which the test could not operate.
        documents->setFileChooser([&] { return QStringList{source}; });
        prompt.queueAnswer(Answer::Yes);
        documents->addFiles();
        // The folder is made up of the store, a common DrUdr and one folder for each kind, DrUdr_
        // with the name of the kind. The link holds the path of the copy and not that of the
        // source.
        const QString copy = store + u"/DrUdr/DrUdr_Mazani/navod.pdf"_s;
        EXPECT_TRUE(QFile::exists(copy));
        EXPECT_EQ(db().scalar(u"SELECT FilePath FROM DokumentyUdr WHERE DruhUdrzby = 'Mazani'"_s)
                      .toString(),
                  copy);

        // The right is taken away while the register is open, and the next attempt must already
        // notice it. The message is followed by a look at the table, as the link has to be still
        // there.
        db().exec(u"UPDATE Rights SET DeleteDoc = ? WHERE TYPUIS = 1"_s, {false});
        documents->unlinkDocument();
        EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
        EXPECT_EQ(count(u"DokumentyUdr"_s), 1);

        // The picture of the kind loads and clears under the kinds grid.
        const QString picture = folder.filePath(u"foto.jpg"_s);
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(picture, "JPG"));
        // The picture belongs to the first page, so this is shown again before it is loaded.
        r.showTab(u"tsDruhUdrzby"_s);
        r.descriptionTabs()->setPictureChooser([&] { return picture; });
        r.descriptionTabs()->loadPicture();
        EXPECT_FALSE(stored(u"Foto"_s, u"Mazani"_s).toByteArray().isEmpty());
        r.descriptionTabs()->clearPicture();
        // The picture is cleared in the database right away. toByteArray() gives an empty array
        // for a null too, so either form counts as no picture.
        EXPECT_TRUE(stored(u"Foto"_s, u"Mazani"_s).toByteArray().isEmpty());
    });
}

TEST_P(KindRegisterTest, ClosingAsksAboutPendingChangesAndTheLocateFieldKeepsItOpen)
{
    struct Case
    {
        Answer answer;
        QString stored;
    };
    // The same edit is closed twice, answered Yes and then No. Yes stores the text; after No the
    // column is still NULL, which reads as an empty text.
    for (const Case &c : {Case{Answer::Yes, u"nový popis"_s}, Case{Answer::No, u""_s}}) {
        // Without this the text stored by the first round would still be there in the second and
        // look as if No had saved it.
        db().exec(u"UPDATE StupneUdrzby SET Popis40 = NULL"_s);
        prompt.clear();
        fromMenu([&](TfrmStupneUdrzby &r) {
            ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
            kinds().edit();
            kinds()[u"Popis40"_s] = u"nový popis"_s;
            prompt.queueAnswer(c.answer);
            // Closed from inside the callback, so the queued answer is used here and fromMenu
            // finds the register already closed.
            r.close();
            EXPECT_FALSE(r.isVisible());
        });
        EXPECT_TRUE(prompt.texts().contains(u"Ve formuláři jsou nepotvrzené změny v datech.\n"
                                            " Chcete je uložit ?"_s));
        EXPECT_EQ(stored(u"Popis40"_s, u"Mazani"_s).toString(), c.stored);
    }

    fromMenu([&](TfrmStupneUdrzby &r) {
        // A title click binds the locate field to its column.
        const int interval = r.kindsGrid()->columns().indexOfField(u"Interval"_s);
        Q_EMIT r.kindsGrid()->titleClicked(interval);
        // The locate field searches the column whose title was clicked last, and the label beside
        // it shows the title and not the field's name.
        EXPECT_EQ(r.finder()->DataField(), u"Interval"_s);
        EXPECT_EQ(r.findChild<QLabel *>(u"FinderField"_s)->text(), u"Interval(dny)"_s);
        const int lookUp = r.kindsGrid()->columns().indexOfField(u"PrijmeniZodOsobyLookUp"_s);
        Q_EMIT r.kindsGrid()->titleClicked(lookUp);
        // A looked-up name does not exist in the table of kinds and cannot be searched there. The
        // click is ignored and the former column stays.
        EXPECT_EQ(r.finder()->DataField(), u"Interval"_s) << "look-ups are not searched";
        r.activateWindow();
        r.finder()->setFocus();
        // The change of focus goes through events, so they are processed before the focus is
        // tested.
        QApplication::processEvents();
        ASSERT_TRUE(r.finder()->hasFocus());
        // Enter in the locate field arrives as OK of the dialog. It must not close the register
        // while somebody is still searching; with the focus elsewhere the same call would close
        // it.
        r.accept();
        EXPECT_TRUE(r.isVisible()) << "OK in the locate field does not close";
    });
}

TEST_P(KindRegisterTest, TheFilterLampShowsTheUsersFilterAndTheKindsGoBackUnfiltered)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        auto *lamp = r.findChild<QPushButton *>(u"btnFiltr"_s);
        ASSERT_TRUE(lamp);
        EXPECT_FALSE(lamp->isChecked());
        // A condition set through the filter buttons lights the lamp and narrows the shared
        // dataset to the one repair.
        r.filter()->applyText(u"TypUdr = 'Oprava'"_s);
        EXPECT_TRUE(lamp->isChecked());
        EXPECT_EQ(kinds().recordCount(), 1);
        // The button works both ways: with the lamp lit a click removes the filter, and the three
        // kinds are back.
        r.filterClicked(); // lit: the filter goes
        EXPECT_FALSE(lamp->isChecked());
        EXPECT_EQ(kinds().recordCount(), 3);
        // Set again and left on deliberately when the callback ends, so that the checks below see
        // what closing does with it.
        r.filter()->applyText(u"TypUdr = 'Oprava'"_s);
    });
    EXPECT_FALSE(kinds().isFiltered()) << "closing removes the register's filter";
    EXPECT_TRUE(kinds().filterText().isEmpty());
    EXPECT_EQ(kinds().recordCount(), 3);

    // A caller's own filter instead of a range.
    core::requests::KindPickerRequest request;
    // A request may bring a condition instead of a type and a control. The picker then offers what
    // the condition lets through.
    request.filter = u"TypUdr = 'Nestupnovita'"_s;
    // No kind has this name. The picker must open all the same and stand on a kind of its list,
    // here the only one, Mazani.
    request.current = u"Neni"_s;
    const QString chosen = pick(request, [&](TfrmStupneUdrzby &r) {
        EXPECT_EQ(kinds().recordCount(), 1);
        clickOk(r);
    });
    EXPECT_EQ(chosen, u"Mazani"_s);
    EXPECT_FALSE(kinds().isFiltered());
}

// Values with a list behind them are chosen in a dialog and written to the current kind. Choosing
// a priority also posts it, so it can be read from the database at once.
TEST_P(KindRegisterTest, EllipsisPickersWriteTheChosenCodeIntoTheKind)
{
    insertRow(u"CisPrior"_s, {{u"Prior"_s, u"A"_s}, {u"Nazev"_s, u"Vysoká"_s}});
    insertRow(u"CisPrior"_s, {{u"Prior"_s, u"B"_s}, {u"Nazev"_s, u"Nízká"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        QString shown;
        whenModalShows([&](QWidget &list) {
            shown = list.objectName();
            core::data::TableDataset &priorities = dm2().nxCisPrior;
            // Mazani has no priority yet, so there is nothing to look up and the list stays at its
            // beginning.
            EXPECT_EQ(priorities[u"Prior"_s].asString(), u"A"_s) << "stands on the first";
            ASSERT_TRUE(priorities.locate(u"Prior"_s, {u"B"_s}));
            QMetaObject::invokeMethod(&list, "accept");
        });
        r.choosePriority();
        EXPECT_EQ(shown, u"TfrmCisPrior"_s);
        EXPECT_EQ(stored(u"Prior"_s, u"Mazani"_s).toString(), u"B"_s) << "taken over and posted";

        whenModalShows([&](QWidget &settings) { shown = settings.objectName(); });
        r.editRequiredFields();
        EXPECT_EQ(shown, u"TfrmPovUdajeDrUdr"_s);
        // Opening the settings of the required fields must not move the register away from the
        // kind.
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Mazani"_s);
    });
}

TEST_P(KindRegisterTest, AStoredFilterKeepsTheKindTheUserStoodOn)
{
    // Sorts before Mazani and passes the filter as well. A register that simply stood on the first
    // filtered kind would be here, so finding Mazani proves that the position was remembered.
    addKind(u"Cisteni"_s, u"Nestupnovita"_s, 7);
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"StupneUdrzby"_s},
               {u"Popis"_s, u"Nestupňovité"_s},
               {u"Filter"_s, u"TypUdr = 'Nestupnovita'"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        // The single stored filter is the one the list stands on, so accepting it without moving
        // is enough.
        whenModalShows([](QWidget &list) { QMetaObject::invokeMethod(&list, "accept"); });
        r.storedFiltersClicked();
        EXPECT_TRUE(r.filter()->lit());
        EXPECT_EQ(kinds().recordCount(), 2);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Mazani"_s) << "back on the remembered kind";
    });
}

// A kind with the control DGP is linked to one with DG. Each main kind can serve one partner;
// different measuring periods bring a warning but are allowed.
TEST_P(KindRegisterTest, TheLinkedKindIsChosenFromThePartnerControlAndChecked)
{
    // Makes a diagnostic kind with a period of 100 and a tolerance of 5, so two such kinds agree
    // unless one is changed later. The link is left out when there is none, instead of being
    // stored as an empty text.
    const auto diagnostic = [&](const QString &name, const QString &control,
                                const QString &linked = {}) {
        QVariantMap more{{u"RidU"_s, control}, {u"PeriodaDg"_s, 100}, {u"TolerDg"_s, 5}};
        if (!linked.isEmpty())
            more.insert(u"SpojenyDruhUdrzby"_s, linked);
        addKind(name, u"Nestupnovita"_s, 30, more);
    };
    diagnostic(u"Hlavni"_s, u"DG"_s);
    diagnostic(u"Jiny"_s, u"DG"_s);
    // Occupies Hlavni, which is what makes the same choice impossible for Novy.
    diagnostic(u"Vedlejsi"_s, u"DGP"_s, u"Hlavni"_s);
    diagnostic(u"Novy"_s, u"DGP"_s);
    // Novy keeps the period of 100, so choosing Jiny gives the 50 against 100 that the warning
    // speaks of.
    db().exec(u"UPDATE StupneUdrzby SET PeriodaDg = 50 WHERE Nazev = 'Jiny'"_s);

    struct Case
    {
        QString chosen;
        QString warning;
        QString stored;
    };
    // Hlavni is refused and the field stays empty. Jiny is taken over in spite of the warning, so
    // stored is what the field holds after the choice.
    const Case cases[] = {
        {u"Hlavni"_s, u"Hlavni už je spojený s druhem Vedlejsi"_s, {}},
        {u"Jiny"_s, u"Rozdílná PeriodaDg!"_s, u"Jiny"_s},
    };
    fromMenu([&](TfrmStupneUdrzby &r) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.chosen.toStdString());
            ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Novy"_s}));
            // The list of the column holds the kinds with the control DG: Hlavni and Jiny, but
            // neither Vedlejsi nor the seeded KAL kinds.
            EXPECT_EQ(r.gridEditors()->linkableKinds().recordCount(), 2) << "the DG kinds";
            prompt.clear();
            ui::forms::DatasetGrid *grid = r.kindsGrid();
            const QModelIndex cell =
                grid->model()->index(kinds().recNo(), grid->columnOf(u"SpojenyDruhUdrzby"_s));
            QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
            std::unique_ptr<QWidget> editor(
                delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
            delegate->setEditorData(editor.get(), cell);
            auto *combo = qobject_cast<QComboBox *>(editor.get());
            ASSERT_TRUE(combo);
            // Looked up by the value behind the item, so the check does not depend on how the list
            // words its entries.
            const int item = combo->findData(c.chosen);
            ASSERT_GE(item, 0);
            combo->setCurrentIndex(item);
            delegate->setModelData(combo, grid->model(), cell);
            EXPECT_EQ(prompt.lastText(), c.warning);
            EXPECT_EQ(kinds()[u"SpojenyDruhUdrzby"_s].asString(), c.stored);
            // Nothing is posted, so the second case starts again with Novy unlinked.
            kinds().cancel();
        }
    });
}

// The search walks the kinds by name from the last hit and stops once in each kind. Its end has
// two messages, one for a search that had hits and one for a search that had none.
TEST_P(KindRegisterTest, DescriptionsAreSearchedOneHitPerKindUntilTheKindsRunOut)
{
    addKind(u"Revize"_s, u"Stupnovita"_s, 180);
    addKind(u"Servis"_s, u"Stupnovita"_s, 365);
    // Mazani, Oprava, Prohlidka, Revize, Servis: the text in the first (rich)
    // and the third (plain); "olej" only in the last.
    db().exec(u"UPDATE StupneUdrzby SET Popis = ? WHERE Nazev = 'Mazani'"_s,
              {u"<html><body><p>Úvod</p><p>Vyměnit ložisko a těsnění</p></body></html>"_s});
    db().exec(u"UPDATE StupneUdrzby SET Popis = 'Prohlédnout ložisko' WHERE Nazev = 'Prohlidka'"_s);
    db().exec(u"UPDATE StupneUdrzby SET Popis = 'Doplnit olej' WHERE Nazev = 'Servis'"_s);
    fromMenu([&](TfrmStupneUdrzby &r) {
        maintenance::forms::KindDescriptionTabs *tabs = r.descriptionTabs();
        QTextEdit *editor = tabs->descriptionEditor();
        ui::forms::FindTextDialog *dialog = tabs->findDialog();
        r.findChild<QToolButton *>(u"btnNajitVPopisu"_s)->click();
        ASSERT_TRUE(dialog->isVisible());
        const auto search = [&](const QString &text, bool matchCase) {
            prompt.clear();
            // A search that ended has closed the dialog, so it is opened again the way a user
            // would; an open one is used as it is.
            if (!dialog->isVisible())
                r.findChild<QToolButton *>(u"btnNajitVPopisu"_s)->click();
            dialog->findChild<QLineEdit *>(u"edtFind"_s)->setText(text);
            dialog->setMatchCase(matchCase);
            dialog->findChild<QPushButton *>(u"btnFindNext"_s)->click();
        };
        search(u"LOŽISKO"_s, false);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Mazani"_s);
        EXPECT_EQ(editor->textCursor().selectedText(), u"ložisko"_s) << "the hit is selected";
        EXPECT_TRUE(dialog->isVisible());
        // The same text again continues behind Mazani. Oprava and its empty description are passed
        // over, and the next hit is in Prohlidka.
        search(u"LOŽISKO"_s, false);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Prohlidka"_s);
        EXPECT_EQ(editor->textCursor().selectedText(), u"ložisko"_s);
        // Revize and Servis do not contain the word, so the kinds run out after two hits. This is
        // the message for a finished search, not the one for a failed search.
        search(u"LOŽISKO"_s, false);
        EXPECT_EQ(prompt.texts(), QStringList{u"Vyhledávání ukončeno."_s});
        EXPECT_FALSE(dialog->isVisible());

        // Begins anew because the last search ended. The texts have the word in small letters, so
        // with the case respected there is no hit at all.
        search(u"LOŽISKO"_s, true);
        EXPECT_EQ(prompt.texts(), QStringList{u"Nenalezeno!"_s}) << "the case must match";
        EXPECT_FALSE(dialog->isVisible());

        // A hit in the last kind closes the dialog; the next search starts over.
        for (int i = 0; i < 2; ++i) {
            search(u"olej"_s, false);
            EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Servis"_s);
            EXPECT_EQ(editor->textCursor().selectedText(), u"olej"_s);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(prompt.texts().isEmpty());
        }
    });
}

// Descriptions from the time of plain text are turned into rich text in one pass over the kinds.
// The wording must stay, and texts that are rich already keep their formatting.
TEST_P(KindRegisterTest, OldPlainDescriptionsAreReformattedAsRichText)
{
    // Two different description fields of one kind, since the conversion is not limited to the
    // main one.
    db().exec(u"UPDATE StupneUdrzby SET Popis = 'Namazat ložiska', PopisPriprava = 'Připravit tuk' "
              "WHERE Nazev = 'Mazani'"_s);
    db().exec(u"UPDATE StupneUdrzby SET Popis = ? WHERE Nazev = 'Prohlidka'"_s,
              {u"<html><body><p><b>Prohlédnout</b> kryty</p></body></html>"_s});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Oprava"_s}));
        prompt.clear();
        r.descriptionTabs()->findChild<QAction *>(u"PreformatovaniNaRichText"_s)->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo."_s);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Oprava"_s) << "back on the current kind";
    });
    for (const auto &[kind, field, text] :
         {std::tuple{u"Mazani"_s, u"Popis"_s, u"Namazat ložiska"_s},
          std::tuple{u"Mazani"_s, u"PopisPriprava"_s, u"Připravit tuk"_s},
          std::tuple{u"Prohlidka"_s, u"Popis"_s, u"Prohlédnout kryty"_s}}) {
        // Three things are checked for each field: it is rich text now, it names the font, and
        // stripped of its markup it reads as before.
        const QString html = stored(field, kind).toString();
        EXPECT_TRUE(Qt::mightBeRichText(html)) << html.toStdString();
        EXPECT_TRUE(html.contains(u"Arial"_s)) << html.toStdString();
        EXPECT_EQ(core::text::plainTextOf(html), text);
    }
    // Qt writes bold text as a font-weight style, so finding this word means that the bold part
    // survived the conversion.
    EXPECT_TRUE(stored(u"Popis"_s, u"Prohlidka"_s).toString().contains(u"font-weight"_s))
        << "rich text keeps its own look";
    EXPECT_TRUE(stored(u"Popis"_s, u"Oprava"_s).toString().isEmpty()) << "nothing to reformat";
}

TEST_P(KindRegisterTest, DiagnosticTitlesAreBlueTheLockRedAndInsertUnfreezesTheFixedColumns)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ui::forms::DatasetGrid *grid = r.kindsGrid();
        // Takes the colour from the column's settings. A column without one gives an invalid
        // value, which the check on Nazev below looks at directly.
        const auto colour = [&](const QString &field) {
            return grid->columns()[grid->columns().indexOfField(field)].titleColour.value<QColor>();
        };
        for (const QString &field : {u"Diagnostika"_s, u"RidU"_s, u"PeriodaDg"_s, u"TolerDg"_s,
                                     u"DnuNaPerDg"_s, u"PrDenNapoc"_s, u"JeBUN"_s, u"JeUNNS"_s})
            EXPECT_EQ(colour(field), QColor(Qt::blue)) << field.toStdString();
        EXPECT_EQ(colour(u"Zamek"_s), QColor(Qt::red));
        EXPECT_FALSE(
            grid->columns()[grid->columns().indexOfField(u"Nazev"_s)].titleColour.isValid());

        // Frozen columns cannot be typed into, and the name is among the first two. Inserting
        // therefore lifts the freeze for a while.
        grid->setFixedCols(2);
        auto *navigator = r.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator1"_s);
        using Button = ui::forms::DatasetNavigator::Button;
        navigator->button(Button::Insert)->click();
        EXPECT_EQ(kinds().state(), core::data::Dataset::State::Insert);
        EXPECT_EQ(grid->fixedCols(), 0) << "the new kind's name can be typed";
        navigator->button(Button::Cancel)->click();
        // The end of the insert, here by Cancel, brings the former number of fixed columns back.
        EXPECT_EQ(grid->fixedCols(), 2);
        // Another button afterwards must not repeat the restoring or lose the number.
        navigator->button(Button::Next)->click();
        EXPECT_EQ(grid->fixedCols(), 2) << "restored once";
    });
}

// Covers two things on one tab: several ticked tasks taken over in one go, and the zoom of the
// picture by the wheel and the slider.
TEST_P(KindRegisterTest, SeveralTasksAreTakenAtOnceAndScrollingZoomsTheTaskPicture)
{
    const QByteArray png = pngPicture({400, 200});
    // Three tasks of different formats; U3 is the one with a picture, and it is among the chosen
    // ones so that there is something to zoom later.
    for (const auto &[code, format] : {std::pair{u"U1"_s, u"Num"_s}, std::pair{u"U2"_s, u"Date"_s},
                                       std::pair{u"U3"_s, u"Memo"_s}})
        insertRow(u"CisUkony"_s,
                  {{u"KodUkon"_s, code},
                   {u"NazevUkon"_s, QString(u"Úkon "_s + code)},
                   {u"Format"_s, format},
                   {u"Foto"_s, code == u"U3"_s ? QVariant(png) : QVariant()}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        maintenance::forms::KindTasksTab *tab = showTasksOf(r, u"Mazani"_s);
        ASSERT_TRUE(tab);
        core::data::TableDataset &tasks = dm2().nxUkonyDrUdr;
        core::data::TableDataset &catalogue = module<core::modules::TDM>().nxCisUkony;
        tasks.append(); // the row being inserted takes the first ticked task
        whenModalShows([&](QWidget &modal) {
            auto *picker = qobject_cast<maintenance::TfrmCisUkony *>(&modal);
            ASSERT_TRUE(picker);
            for (const QString &code : {u"U2"_s, u"U3"_s}) {
                ASSERT_TRUE(catalogue.locate(u"KodUkon"_s, {code}));
                // Ticks the row by its bookmark. Moving the cursor to the next task does not undo
                // it, so both rows are ticked when the list is accepted.
                picker->grid()->SelectedRows().select(catalogue.bookmark());
            }
            QMetaObject::invokeMethod(picker, "accept");
        });
        tab->chooseTask();
        // U2 fills the row that was being inserted and U3 gets a row of its own. A result of three
        // would mean that the empty row had been left behind.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UkonyDrUdr WHERE IDprof = 'Mazani'"_s).toInt(),
                  2);
        EXPECT_EQ(
            db().scalar(
                    u"SELECT Format FROM UkonyDrUdr WHERE IDprof = 'Mazani' AND KodUkon = 'U3'"_s)
                .toString(),
            u"Memo"_s);
        EXPECT_FALSE(tasks.isEditing());

        // The picture follows the wheel and the slider shows its scale.
        ASSERT_TRUE(tasks.locate(u"KodUkon"_s, {u"U3"_s}));
        tab->showPicture();
        ASSERT_TRUE(tab->picture()->isVisible());
        auto *slider = tab->picture()->findChild<QSlider *>(u"tbZoom"_s);
        // Wheel events over a scroll area arrive at its viewport, so this is where they are sent.
        QWidget *viewport = tab->picture()->findChild<QScrollArea *>()->viewport();
        tab->picture()->setZoom(100);
        // An angle of 120 is one notch of a usual wheel. Forward enlarges by a tenth, from 100 to
        // 110.
        QWheelEvent up(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &up);
        EXPECT_EQ(slider->value(), 110);
        QWheelEvent down(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(),
                         QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &down);
        // Two notches back, and each divides by 1.1: 110 gives 100, then 90.9, shown as 91. Steps
        // of a fixed ten points would have ended at 90.
        EXPECT_EQ(slider->value(), 91);
    });
}

// The ellipsis buttons of the kinds grid pick through the program's screens,
// each standing where the kind stands; the downtime type and the module are
// left in edit, the module group and the partner posted.
TEST_P(KindRegisterTest, TheGridsEllipsisButtonsPickThroughTheProgramsScreens)
{
    insertRow(u"CisProstoj"_s, {{u"Typ"_s, u"P1"_s}, {u"Nazev"_s, u"Porucha"_s}});
    insertRow(u"CisProstoj"_s, {{u"Typ"_s, u"P2"_s}, {u"Nazev"_s, u"Seřízení"_s}});
    for (const QString &group : {u"G1"_s, u"G2"_s})
        insertRow(u"SkMod"_s, {{u"SkMod"_s, group}});
    // The root of the module tree goes in first, since the two modules that follow name 1 as their
    // parent.
    insertRow(u"Moduly"_s,
              {{u"KodModul"_s, u"X"_s}, {u"NazevModul"_s, u"Moduly"_s}, {u"BodParent_ID"_s, 0}});
    for (const auto &[module, group] : {std::pair{u"M-A"_s, u"G1"_s}, std::pair{u"M-B"_s, u"G2"_s}})
        insertRow(u"Moduly"_s,
                  {{u"KodModul"_s, module},
                   {u"NazevModul"_s, module},
                   {u"SkMod"_s, group},
                   {u"BodParent_ID"_s, 1}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Dodavatel"_s}});
    // The database numbers the partners itself, so the number is read back after the insert.
    const int partner = db().scalar(u"SELECT MAX(Kod) FROM Partneri"_s).toInt();
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        ui::forms::DatasetGrid *grid = r.kindsGrid();
        // Presses the column's button; choose stands the list on the choice.
        const auto press = [&](const QString &field, const std::function<void()> &choose) {
            QString shown;
            whenModalShows([&](QWidget &list) {
                shown = list.objectName();
                choose();
                QMetaObject::invokeMethod(&list, "accept");
            });
            // The button is pressed by its signal, and the call returns once the list has closed.
            // By then shown holds the name of the list, which the callers compare.
            Q_EMIT grid->editButtonClicked(grid->columnOf(field));
            return shown;
        };
        core::modules::TDM &dm = module<core::modules::TDM>();

        EXPECT_EQ(press(u"TypProstoje"_s,
                        [&] {
                            core::data::Dataset &types =
                                module<core::modules::TDMdiag>().fftCisProstoj;
                            EXPECT_EQ(types[u"Typ"_s].asString(), u"P1"_s) << "no type: the first";
                            ASSERT_TRUE(types.locate(u"Typ"_s, {u"P2"_s}));
                        }),
                  u"TfrmCisProstoje"_s);
        EXPECT_EQ(kinds()[u"TypProstoje"_s].asString(), u"P2"_s);
        // This choice is left unposted, so the value is read from the dataset and posted by hand.
        // The module group below is read from the database because it is posted by the choice
        // itself.
        EXPECT_TRUE(kinds().isEditing()) << "left in edit";
        kinds().post();

        // The group has to be chosen before the module, since the list of modules is limited to
        // the group of the kind.
        EXPECT_EQ(press(u"SkMod"_s, [&] { ASSERT_TRUE(dm.nxSkMod.locate(u"SkMod"_s, {u"G1"_s})); }),
                  u"TfrmSkMod"_s);
        EXPECT_EQ(stored(u"SkMod"_s, u"Mazani"_s).toString(), u"G1"_s)
            << "posted " << prompt.texts().join(u'|').toStdString();

        EXPECT_EQ(press(u"KodModul"_s,
                        [&] {
                            // M-B exists but belongs to G2. Not finding it shows that the list is
                            // limited to G1; then M-A can be taken.
                            EXPECT_FALSE(dm.nxModuly.locate(u"KodModul"_s, {u"M-B"_s}))
                                << "only the kind's group";
                            ASSERT_TRUE(dm.nxModuly.locate(u"KodModul"_s, {u"M-A"_s}));
                        }),
                  u"TfrmModuly"_s);
        EXPECT_EQ(kinds()[u"KodModul"_s].asString(), u"M-A"_s);
        EXPECT_EQ(kinds()[u"SkMod"_s].asString(), u"G1"_s);
        kinds().post();

        EXPECT_EQ(press(u"Partner"_s,
                        [&] { ASSERT_TRUE(dm2().fftPartneri.locate(u"Kod"_s, {partner})); }),
                  u"TfrmPartneri"_s);
        EXPECT_EQ(stored(u"Partner"_s, u"Mazani"_s).toInt(), partner) << "posted";
    });
}

// The material row's code is picked on the material card standing on the
// row's material; a card closed without OK leaves the row as it was.
TEST_P(KindRegisterTest, TheMaterialRowsCodeIsPickedOnTheMaterialCard)
{
    for (const auto &[code, name] :
         {std::pair{u"SROUB"_s, u"Šroub"_s}, std::pair{u"MATICE"_s, u"Matice"_s}})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, name}});
    // The row already has a material, so there is something for the card to stand on.
    insertRow(u"StupneUdrzbyMat"_s,
              {{u"IDprof"_s, u"Mazani"_s}, {u"KodMat"_s, u"SROUB"_s}, {u"Mnozstvi"_s, 1}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        r.showTab(u"tabMaterial"_s);
        auto *tab = r.findChild<maintenance::forms::KindListTab *>(u"tsMaterial"_s);
        ASSERT_TRUE(tab);
        core::data::TableDataset &material = dm2().fftStupneUdrzbyMat;
        ASSERT_EQ(material.recordCount(), 1);
        // Reject comes first. It leaves SROUB in the row, so the second round starts from the same
        // place and the accepted change is the only difference.
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(ok);
            QString stoodOn;
            whenModalShows([&](QWidget &card) {
                core::data::Dataset &catalogue = dm2().fftMatCis;
                stoodOn = catalogue[u"KodMat"_s].asString();
                // The card is moved to another material even when it is rejected afterwards.
                // Moving alone must not change the row.
                ASSERT_TRUE(catalogue.locate(u"KodMat"_s, {u"MATICE"_s}));
                QMetaObject::invokeMethod(&card, ok ? "accept" : "reject");
            });
            ui::forms::DatasetGrid *grid = tab->grid(0);
            Q_EMIT grid->editButtonClicked(grid->columnOf(u"KodMat"_s));
            EXPECT_EQ(stoodOn, u"SROUB"_s) << "on the row's material";
            EXPECT_EQ(material[u"KodMat"_s].asString(), ok ? u"MATICE"_s : u"SROUB"_s);
        }
        // The accepted code is still waiting in edit. Posting it lets the database confirm the
        // choice.
        material.post();
        EXPECT_EQ(
            db().scalar(u"SELECT KodMat FROM StupneUdrzbyMat WHERE IDprof = 'Mazani'"_s).toString(),
            u"MATICE"_s);
    });
}

// The resource rows pick their profession, workers and work type through the
// program's lists; several ticked workers become rows of their own, and the
// hours cell takes a time up to a day.
TEST_P(KindRegisterTest, ResourceRowsPickTheirCodesSeveralWorkersAtOnceAndHoursAsATime)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    // Workers 100 and 101 are active turners of the same profession ZAM, 102 is inactive and 200
    // belongs to ELE, so two of the four may be offered.
    for (const auto &[number, profession, inactive] :
         {std::tuple{100, "ZAM", false}, std::tuple{101, "ZAM", false},
          std::tuple{102, "ZAM", true}, std::tuple{200, "ELE", false}})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, number},
                   {u"Prijmeni"_s, QString(u"P"_s + QString::number(number))},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, QString::fromLatin1(profession)},
                   {u"JeNeaktivni"_s, inactive}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"NOR"_s}, {u"Nazev"_s, u"Normální"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        r.showTab(u"tabProfese"_s);
        auto *tab = r.findChild<maintenance::forms::KindListTab *>(u"tsProfese"_s);
        ASSERT_TRUE(tab);
        EXPECT_TRUE(tab->findChild<ui::forms::FieldEditor *>(u"DBMemoPopis"_s))
            << "the worker's description";
        core::data::TableDataset &professions = dm2().fftStupneUdrzbyProfs;
        core::data::TableDataset &workers = dm2().fftStupneUdrzbyPrac;
        // The tab has two grids: 0 holds the professions of the kind and 1 the workers of the
        // current profession. The list number decides which grid's button is pressed.
        const auto press = [&](int list, const QString &field,
                               const std::function<void(QWidget &)> &choose) {
            QString shown;
            whenModalShows([&](QWidget &picker) {
                shown = picker.objectName();
                choose(picker);
            });
            ui::forms::DatasetGrid *grid = tab->grid(list);
            Q_EMIT grid->editButtonClicked(grid->columnOf(field));
            return shown;
        };
        const auto accept = [](QWidget &picker) { QMetaObject::invokeMethod(&picker, "accept"); };

        // There must be a row in insert for the chosen profession to land in. It is posted before
        // the workers are chosen, as they belong to it.
        professions.append();
        EXPECT_EQ(press(0, u"KodProfs"_s,
                        [&](QWidget &picker) {
                            ASSERT_TRUE(dm2().fftProfese.locate(u"KodProfs"_s, {u"ZAM"_s}));
                            accept(picker);
                        }),
                  u"TfrmCisProfs"_s);
        EXPECT_EQ(professions[u"KodProfs"_s].asString(), u"ZAM"_s);
        professions.post();

        // Starts at -1 so that a list that did not open cannot be mistaken for one without
        // workers.
        int offered = -1;
        press(1, u"OsobniCislo"_s, [&](QWidget &picker) {
            auto &list = dynamic_cast<ui::forms::CodeListDialog &>(picker);
            offered = list.grid()->model()->rowCount();
            // Both offered workers are ticked, and OK makes a row for each of them under the
            // profession.
            list.grid()->SelectAllClick();
            list.okButton()->click();
        });
        EXPECT_EQ(offered, 2) << "the profession's active workers only";
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StupneUdrzbyPrac WHERE IDprof = 'Mazani' "
                              "AND KodProfs = 'ZAM'"_s)
                      .toInt(),
                  2);
        // Taking several workers at once must not make one of them responsible; that stays a
        // decision for the user.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StupneUdrzbyPrac WHERE ZodOsoba = ?"_s, {true})
                      .toInt(),
                  0)
            << "none of them responsible";

        // The work type goes to the current worker's row and stays in edit until it is posted
        // below.
        EXPECT_EQ(press(1, u"TypPrace"_s,
                        [&](QWidget &picker) {
                            ASSERT_TRUE(module<core::modules::TDMdiag>().fftTypyPrace.locate(
                                u"Typ"_s, {u"NOR"_s}));
                            accept(picker);
                        }),
                  u"TfrmCisTypyPrace"_s);
        EXPECT_EQ(workers[u"TypPrace"_s].asString(), u"NOR"_s);
        workers.post();

        // 8 hours show as 08:00; 09:30 stores 9.5 hours and 570 minutes.
        ui::forms::DatasetGrid *grid = tab->grid(0);
        // Given as a number of hours and shown as a time: 8.0 opens the editor at 08:00.
        professions.edit();
        professions[u"Hodiny"_s] = 8.0;
        professions.post();
        const QModelIndex cell =
            grid->model()->index(professions.recNo(), grid->columnOf(u"Hodiny"_s));
        QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
        QWidget *editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell);
        auto *time = qobject_cast<QTimeEdit *>(editor);
        ASSERT_TRUE(time);
        delegate->setEditorData(editor, cell);
        EXPECT_EQ(time->time(), QTime(8, 0));
        time->setTime(QTime(9, 30));
        delegate->setModelData(editor, grid->model(), cell);
        delete editor;
        EXPECT_FALSE(professions.isEditing()) << "posted";
        // The kind has a single profession and no other kind has one, so the column can be read
        // without a condition. 09:30 gives 9.5 hours, and 9.5 × 60 = 570 minutes.
        EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM StupneUdrzbyProfs"_s).toDouble(), 9.5);
        EXPECT_EQ(db().scalar(u"SELECT Minuty FROM StupneUdrzbyProfs"_s).toInt(), 570);
        professions.edit();
        // A time editor cannot show more than 23:59, so 30 hours would be lost in it. The delegate
        // then offers another editor.
        professions[u"Hodiny"_s] = 30.0;
        professions.post();
        editor = delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell);
        EXPECT_FALSE(qobject_cast<QTimeEdit *>(editor)) << "above a day a number";
        delete editor;
    });
}

// "Naplnění zodpovědné profese" ticks the first profession of each kind
// that has professions and none responsible; the others stay as they were.
TEST_P(KindRegisterTest, TheResponsibleProfessionIsFilledOnlyWhereNoneIsTicked)
{
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ELE"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    // Mazani has two professions and neither is ticked, so it has to be filled. Prohlidka has ELE
    // ticked and must be left alone. Oprava has none and gives nothing to tick.
    for (const auto &[kind, profession, responsible] :
         {std::tuple{"Mazani", "ZAM", false}, std::tuple{"Mazani", "ELE", false},
          std::tuple{"Prohlidka", "ZAM", false}, std::tuple{"Prohlidka", "ELE", true}})
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, QString::fromLatin1(kind)},
                   {u"KodProfs"_s, QString::fromLatin1(profession)},
                   {u"ZodProfese"_s, responsible}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Oprava"_s}));
        QAction *fill = r.kindsGrid()->popupMenu()->findChild<QAction *>(u"NaplnZodpProf"_s);
        ASSERT_TRUE(fill);
        // Answered No first. The one flag that is found afterwards is the seeded one of Prohlidka.
        prompt.queueAnswer(Answer::No);
        fill->trigger();
        EXPECT_EQ(
            db().scalar(u"SELECT COUNT(*) FROM StupneUdrzbyProfs WHERE ZodProfese = ?"_s, {true})
                .toInt(),
            1)
            << "No changes nothing";
        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        fill->trigger();
        // The question is the first text since the clearing and the report the last one. value(0)
        // gives an empty text if nothing was shown, where indexing would fail.
        EXPECT_EQ(prompt.texts().value(0),
                  u"Chcete naplnit zodpovědnou profesi?\nPokud není žádná zaškrtlá, zaškrtne se "
                  "první nalezená profese."_s);
        EXPECT_EQ(prompt.lastText(), u"OK"_s);
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Oprava"_s) << "back on the kind";
    });
    // Which profession counts as the first is not fixed here. The check asks that the code in the
    // kind and the ticked row name the same one.
    EXPECT_EQ(stored(u"ZodProfese"_s, u"Mazani"_s).toString(),
              db().scalar(u"SELECT KodProfs FROM StupneUdrzbyProfs WHERE IDprof = 'Mazani' "
                          "AND ZodProfese = ?"_s,
                          {true})
                  .toString());
    // Needed besides the comparison above, which would also hold if both sides were empty.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM StupneUdrzbyProfs WHERE IDprof = 'Mazani' "
                          "AND ZodProfese = ?"_s,
                          {true})
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar(u"SELECT KodProfs FROM StupneUdrzbyProfs WHERE IDprof = 'Prohlidka' "
                          "AND ZodProfese = ?"_s,
                          {true})
                  .toString(),
              u"ELE"_s)
        << "a ticked one stays";
    EXPECT_TRUE(stored(u"ZodProfese"_s, u"Oprava"_s).toString().isEmpty()) << "no professions";
}

// The kind types keep their stored words; each shows its label, with its
// accents in Czech.
TEST_P(KindRegisterTest, TheTypeListLabelsItsWords)
{
    // Opens the register, collects the labels of the type list and chooses one entry. It runs once
    // in each language, since the list is built with the words of the moment.
    const auto items = [this] {
        QStringList shown;
        fromMenu([&](TfrmStupneUdrzby &r) {
            ui::forms::DatasetGrid *grid = r.kindsGrid();
            const QModelIndex cell =
                grid->model()->index(grid->dataset().recNo(), grid->columnOf(u"TypUdr"_s));
            QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(cell);
            std::unique_ptr<QWidget> editor(
                delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
            auto *combo = qobject_cast<QComboBox *>(editor.get());
            ASSERT_TRUE(combo);
            // Starts at 1, so the first entry of the box is left out and the labels begin with the
            // stepped kind.
            for (int i = 1; i < combo->count(); ++i)
                shown << combo->itemText(i);
            // The second entry after the one left out is the non-stepped kind. Its stored word has
            // no accents and is the same in each language; only the label differs.
            combo->setCurrentIndex(2);
            delegate->setModelData(editor.get(), grid->model(), cell);
            EXPECT_EQ(grid->dataset()[u"TypUdr"_s].asString(), u"Nestupnovita"_s)
                << "the word is stored";
            // The choice was made to see the stored word. Dropping it leaves the kind as it was
            // for the next opening.
            grid->dataset().cancel();
        });
        return shown;
    };
    const QStringList czech = items();
    EXPECT_EQ(czech.value(0), u"Stupňovitá"_s);
    EXPECT_EQ(czech.value(4), u"Nasazování"_s);
    fromMenu([&](TfrmStupneUdrzby &r) {
        ui::forms::DatasetGrid *grid = r.kindsGrid();
        const QModelIndex cell =
            grid->model()->index(grid->dataset().recNo(), grid->columnOf(u"TypUdr"_s));
        auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(cell));
        ASSERT_TRUE(delegate);
        // The grid draws the stored word through the delegate, so cell and list have to agree on
        // the label.
        EXPECT_EQ(delegate->displayText(u"Zakazka"_s, QLocale()), u"Zakázka"_s)
            << "the cell reads as the list does";
    });
    ASSERT_TRUE(context->texts.setLanguage(core::Texts::English));
    const QStringList english = items();
    // The language is set back before the labels are compared, so the checks that follow run in
    // Czech again.
    context->texts.setLanguage(core::Texts::Czech);
    EXPECT_EQ(english.value(0), u"Stupnovita  (Stepped)"_s);
    EXPECT_EQ(english.value(4), u"Nasazovani  (Tool deployment)"_s);
}

// TEST_P bodies run only for an instantiated fixture. The instantiation also covers tests of this
// fixture that stand further down, while the derived fixtures need their own.
VELMARIS_INSTANTIATE_BACKENDS(KindRegisterTest);

// Machines holding "Prohlidka": M1 in main slots 1 and 3, a non-stepped row
// of M2 and a further series of M1; M3 holds nothing.
class KindAcrossMachinesTest : public KindRegisterTest
{
protected:
    // The copies of the kind are spread over three tables, and their intervals differ, 90, 60, 30
    // and 90, so each line of the log can be told from which copy it came.
    void SetUp() override
    {
        KindRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // "To" is a reserved word in SQL, so the dialect quotes it in the way of the backend in
        // use.
        db().exec(u"UPDATE StupneUdrzby SET Te = 1, " + db().dialect().identifier(u"To"_s)
                  + u" = 2 WHERE Nazev = 'Prohlidka'"_s);
        // The tolerances are the same as those of the kind, so when an interval is aligned later
        // the log has no lines about them.
        db().exec(u"UPDATE Stroje SET Interval1 = 90, T1e = 1, T1o = 2, NazevUdrzba3 = ?,"
                  " Interval3 = 60, T3e = 1, T3o = 2, DatumUdrzba1 = ? WHERE EvidCislo = 'M1'"_s,
                  {u"Prohlidka"_s, QDateTime(QDate(2024, 11, 4), QTime(0, 0))});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"Pila"_s}});
        insertRow(u"StrojeProf"_s,
                  {{u"EvidCislostroje"_s, u"M2"_s},
                   {u"IDstupneU"_s, u"Prohlidka"_s},
                   {u"TypUdr"_s, u"Nestupnovita"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 30},
                   {u"Te"_s, 1},
                   {u"To"_s, 2}});
        insertRow(u"StrojeRadyStup"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Rada"_s, 1},
                   {u"Nazev"_s, u"Řada B"_s},
                   {u"NazevUdrzba2"_s, u"Prohlidka"_s},
                   {u"Interval2"_s, 90},
                   {u"T2e"_s, 1},
                   {u"T2o"_s, 2}});
        // The data modules get a plain pointer to the fixture's member. The fixture has to outlive
        // its use, which is why TearDown takes it back.
        ui::forms::dataModules(*context).context().listing = &listing;
    }
    void TearDown() override
    {
        // Done before the base class clears up, while the modules can still be reached. The
        // question about context covers a SetUp that returned early and left none.
        if (context)
            ui::forms::dataModules(*context).context().listing = nullptr;
        KindRegisterTest::TearDown();
    }
    // Both a NULL and a missing row read as 0. Where an empty field must be told from a zero, the
    // tests ask the scalar itself for isNull().
    int value(const QString &sql) { return db().scalar(sql).toInt(); }

    core::log::VypisLog listing;
};

// Saving a new interval aligns every copy, one line per changed value; a
// cancelled edit changes no machine.
TEST_P(KindAcrossMachinesTest, ASavedIntervalReachesEveryCopyAndACancelledOneNone)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        kinds().edit();
        kinds()[u"Interval"_s] = 50;
        kinds().cancel();
        // The comparison with the machines is put off until the event loop runs. Without this the
        // test would look too early and see no change in either case.
        QApplication::processEvents();
        EXPECT_EQ(value(u"SELECT Interval1 FROM Stroje WHERE EvidCislo = 'M1'"_s), 90);
        EXPECT_TRUE(listing.isEmpty());

        // The archive is offered first: the version keeps 90 and says why.
        prompt.clear();
        // This Yes is for the offer to archive the kind as it was before the change.
        prompt.queueAnswer(Answer::Yes);
        enterIntoCell(r, u"Interval"_s, 45);
        kinds().post();
        // The check runs once the post is done; the reason dialog opens in it.
        whenModalShows([](QWidget &modal) {
            auto *reason = qobject_cast<maintenance::forms::TfrmPopisArchivace *>(&modal);
            ASSERT_TRUE(reason);
            // The reason is prepared from the old and the new interval. What the user adds is put
            // on a line of its own, as the stored text below shows.
            EXPECT_EQ(reason->text(), u"Změna intervalu z 90 na 45"_s);
            reason->memo()->appendPlainText(u"Nový výrobce"_s);
            reason->accept();
        });
        // Lets the waiting check run. The reason dialog opens inside it, so the handler had to be
        // registered before this line.
        QApplication::processEvents();
        EXPECT_EQ(prompt.shown().first().text,
                  u"Chcete archivovat druh údržby před jeho změnou?\n\rProhlidka"_s);

        // The archive shows the version with the machines that had the kind.
        bool shown = false;
        whenModalShows([&](QWidget &modal) {
            auto *viewer = qobject_cast<maintenance::forms::TfrmDruhyUdrA *>(&modal);
            ASSERT_TRUE(viewer);
            shown = true;
            core::data::Dataset &versions = viewer->versionsGrid()->dataset();
            EXPECT_EQ(versions.recordCount(), 1);
            EXPECT_EQ(versions[u"Interval"_s].asInt(), 90);
            // The archive keeps the machines of a version once each: M1 holds the kind in two main
            // slots and a series, M2 in a non-stepped row, which makes two.
            EXPECT_EQ(module<core::modules::TDMarchiv>().fftStupneUdrzbyS.recordCount(), 2)
                << "M1 once for its two slots, M2 for its non-stepped row";
        });
        r.showArchive();
        EXPECT_TRUE(shown);
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        prompt.clear();
        r.showArchive();
        // A kind without an archived version shows a message and opens no viewer, so no handler is
        // registered for it.
        EXPECT_EQ(prompt.lastText(), u"Tato údržba nemá Archiv!"_s);
    });
    EXPECT_EQ(db().scalar(u"SELECT PopisArch FROM StupneUdrzbyA"_s).toString(),
              u"Změna intervalu z 90 na 45\nNový výrobce"_s);
    EXPECT_EQ(db().scalar(u"SELECT KdoArch FROM StupneUdrzbyA"_s).toString(), u"MASTER"_s);
    // The four places a kind can sit on these machines: slot 1, slot 3, the non-stepped row and
    // the further series.
    for (const QString &sql : {u"SELECT Interval1 FROM Stroje WHERE EvidCislo = 'M1'"_s,
                               u"SELECT Interval3 FROM Stroje WHERE EvidCislo = 'M1'"_s,
                               u"SELECT Interval FROM StrojeProf WHERE EvidCislostroje = 'M2'"_s,
                               u"SELECT Interval2 FROM StrojeRadyStup WHERE EvidCislo = 'M1'"_s})
        EXPECT_EQ(value(sql), 45) << sql.toStdString();
    // The order of the lines follows the tables: the main slots of M1, the row of M2, the series
    // of M1. The 60 and the 30 show that the old value is that of the machine and not the former
    // interval of the kind.
    EXPECT_EQ(listing.lines(),
              (QStringList{u"U stroje : M1 změněn interval údržby stroje z:90 na:45"_s,
                           u"U stroje : M1 změněn interval údržby stroje z:60 na:45"_s,
                           u"U stroje : M2 změněn interval údržby stroje z:30 na:45"_s,
                           u"U stroje : M1 změněn interval údržby stroje z:90 na:45"_s}));
}

// The tab lists the holders; the machines without the kind go to the log;
// an administrator's removal empties every slot after the preview.
TEST_P(KindAcrossMachinesTest, TheTabListsHoldersAndTheRemovalEmptiesTheirSlots)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        r.showTab(u"TabSheet4"_s);
        maintenance::forms::KindMachinesTab *tab = r.machinesTab();
        ASSERT_TRUE(tab);
        QStringList listed;
        for (int i = 0; i < tab->machineList()->topLevelItemCount(); ++i)
            listed << tab->machineList()->topLevelItem(i)->text(0);
        // M1 is listed once for its main slots, although there are two, and once more for its
        // series.
        EXPECT_EQ(listed, (QStringList{u"M1"_s, u"M1"_s, u"M2"_s})) << "M1 twice: two tables";

        QTemporaryDir folder;
        const QString file = folder.filePath(u"stroje.txt"_s);
        whenModalShows([&](QWidget &modal) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
            ASSERT_TRUE(wizard);
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        tab->exportList();
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QStringList exported =
            QString::fromUtf8(text.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Empty parts were dropped when splitting, so the line end of the last row does not count
        // as a fifth line.
        EXPECT_EQ(exported.size(), 4) << "a title line and the three holders";
        EXPECT_TRUE(exported.value(3).startsWith(u"M2;"_s)) << exported.value(3).toStdString();

        tab->machinesWithout();
        // Stops the test on a short log, since first() and last() below need lines to stand on.
        ASSERT_GE(listing.lines().size(), 6);
        EXPECT_EQ(listing.lines().first(), u"Výpis strojů bez druhu údržby [Prohlidka]"_s);
        EXPECT_TRUE(listing.lines().contains(u"M3 - Pila"_s));
        EXPECT_FALSE(listing.lines().contains(u"M2 - Vrtačka"_s));
        EXPECT_EQ(listing.lines().last(), u"Celkem strojů bez druhu údržby [Prohlidka] - 1"_s);
        // Emptied so that the preview that follows can be counted by itself.
        listing.clear();

        prompt.clear();
        // The preview is written before the question, so declining still leaves its four lines in
        // the log while the machines stay unchanged.
        prompt.queueAnswer(Answer::No);
        tab->SmazUdrzbuZeStroju();
        EXPECT_EQ(listing.lines().size(), 4) << "two main slots, a non-stepped row, a series";
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf"_s), 1) << "No changes nothing";
        listing.clear();

        prompt.clear();
        prompt.queueAnswer(Answer::Yes);
        tab->SmazUdrzbuZeStroju();
        EXPECT_EQ(prompt.lastText(), u"OK. Přeplánujte."_s);
    });
    // The main slots are columns of the machine, so they are emptied and the machine remains. The
    // non-stepped assignment is a row of its own and is deleted.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE NazevUdrzba1 = 'Prohlidka'"
                    " OR NazevUdrzba3 = 'Prohlidka'"_s),
              0);
    EXPECT_EQ(value(u"SELECT Interval1 + PCUdrzba1 FROM Stroje WHERE EvidCislo = 'M1'"_s), 0);
    EXPECT_TRUE(db().scalar(u"SELECT DatumUdrzba1 FROM Stroje WHERE EvidCislo = 'M1'"_s).isNull());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf"_s), 0);
    EXPECT_TRUE(db().scalar(u"SELECT NazevUdrzba2 FROM StrojeRadyStup"_s).isNull());
    // The series loses the kind from its second slot but remains as a series with its name.
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM StrojeRadyStup"_s).toString(), u"Řada B"_s);
}

TEST_P(KindAcrossMachinesTest, ARemovalWithoutTheAdministratorsRightChangesNothing)
{
    // The second argument says whether the caller has the administrator's right. The removal
    // checks it itself, so this holds without the button that normally leads to it.
    EXPECT_THROW(maintenance::kinds::KindRemoval(db()).run(u"Prohlidka"_s, false),
                 std::runtime_error);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf"_s), 1);
}

// "DGP" kinds must match their main kind, and a main kind carries one.
TEST_P(KindAcrossMachinesTest, TheDiagnosticConsistencyCheckListsEveryMismatch)
{
    // Hlavni names Pod1 as its partner. Pod1 differs from it in period and tolerance, Pod2 agrees
    // but is one partner too many, and Sirotek is linked to nothing.
    addKind(u"Hlavni"_s, u"Nestupnovita"_s, 0,
            {{u"RidU"_s, u"DG"_s},
             {u"PeriodaDg"_s, 100.0},
             {u"TolerDg"_s, 5.0},
             {u"SpojenyDruhUdrzby"_s, u"Pod1"_s}});
    addKind(u"Pod1"_s, u"Nestupnovita"_s, 0,
            {{u"RidU"_s, u"DGP"_s},
             {u"PeriodaDg"_s, 90.0},
             {u"TolerDg"_s, 4.0},
             {u"SpojenyDruhUdrzby"_s, u"Hlavni"_s}});
    addKind(u"Pod2"_s, u"Nestupnovita"_s, 0,
            {{u"RidU"_s, u"DGP"_s},
             {u"PeriodaDg"_s, 100.0},
             {u"TolerDg"_s, 5.0},
             {u"SpojenyDruhUdrzby"_s, u"Hlavni"_s}});
    addKind(u"Sirotek"_s, u"Nestupnovita"_s, 0, {{u"RidU"_s, u"DGP"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        prompt.clear();
        r.checkDiagnosticKinds();
        EXPECT_EQ(prompt.lastText(), u"Hotovo!"_s);
    });
    const QStringList &lines = listing.lines();
    EXPECT_EQ(lines.size(), 5) << lines.join(u" | "_s).toStdString();
    // The numbers are written with a decimal comma and three places: this is 90 against 100, not
    // ninety thousand.
    EXPECT_TRUE(lines.contains(
        u"Pod1 - rozdílná PeriodaDg u spojeného druhu údržby Hlavni [90,000 x 100,000]"_s))
        << lines.join(u" | "_s).toStdString();
    // The name of the missing partner would stand at the end. Sirotek has none, so the text ends
    // with the blank, which belongs to the comparison.
    EXPECT_TRUE(lines.contains(u"Sirotek - nenašel se spojený druh údržby "_s));
    EXPECT_TRUE(lines.contains(u"Hlavni - na tento hlavní druh údržby navázáno více DGP : Pod2"_s));
}

// The parts of the machines holding the kind, each code and module once; the
// ticked ones the kind lacks become its material, as the catalogue writes
// their codes.
TEST_P(KindAcrossMachinesTest, ThePartsOfHoldersAreOfferedOnceAndBecomeTheKindsMaterial)
{
    for (const QString &code : {u"K1"_s, u"K2"_s})
        insertRow(u"MatCis"_s, {{u"KodMat"_s, code}, {u"NazevMat"_s, QString(u"Díl "_s + code)}});
    // Adds a part to a machine. A part without a module is given an empty value, which shows later
    // as nothing behind the slash.
    const auto part = [&](const QString &machine, const QString &code, const QVariant &module) {
        insertRow(u"Soucasti"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"EvidCislo"_s, code},
                   {u"Nazev"_s, u"Díl"_s},
                   {u"KodModul"_s, module}});
    };
    part(u"M1"_s, u"K1"_s, u"A"_s);
    part(u"M1"_s, u"X9"_s, {});
    part(u"M2"_s, u"K1"_s, u"A"_s); // the same part on another holder
    part(u"M2"_s, u"k2"_s, {});
    part(u"M3"_s, u"K3"_s, {}); // M3 does not hold the kind
    // The kind has K1 with module A already, so ticking the same part must not add it a second
    // time.
    insertRow(u"StupneUdrzbyMat"_s,
              {{u"IDprof"_s, u"Prohlidka"_s}, {u"KodMat"_s, u"K1"_s}, {u"KodModul"_s, u"A"_s}});
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        r.showTab(u"tabMaterial"_s);
        auto *parts = r.findChild<maintenance::forms::KindPartsPanel *>();
        ASSERT_TRUE(parts);
        parts->offerButton()->click();
        ASSERT_TRUE(parts->panel()->isVisibleTo(&r));
        QStringList offered;
        for (int at = 0; at < parts->parts()->topLevelItemCount(); ++at)
            offered << parts->parts()->topLevelItem(at)->text(0) + u'/'
                    + parts->parts()->topLevelItem(at)->text(1);
        // M1 and M2 both have K1 in module A, which gives one entry. K3 is missing because its
        // machine does not hold the kind, and k2 is still written as the part has it.
        EXPECT_EQ(offered, (QStringList{u"K1/A"_s, u"X9/"_s, u"k2/"_s}));
        // Stands for a click on the link that ticks the whole list.
        r.findChild<QLabel *>(u"lblOznacitVse"_s)->linkActivated(u"#"_s);
        prompt.clear();
        r.findChild<QPushButton *>(u"btnDilyOK"_s)->click();
        EXPECT_FALSE(parts->panel()->isVisibleTo(&r));
        // X9 is not in the catalogue. It is named in the message and left out, and the other parts
        // are taken over in spite of it.
        EXPECT_EQ(prompt.lastText(), u"Kód materiálu není v číselníku.\nX9"_s);
        EXPECT_EQ(dm2().fftStupneUdrzbyMat.recordCount(), 2) << "the tab shows the new row";
    });
    QStringList material;
    QSqlQuery rows = db().exec(u"SELECT KodMat, KodModul FROM StupneUdrzbyMat WHERE IDprof = "
                               "'Prohlidka' ORDER BY KodMat"_s);
    while (rows.next())
        material << rows.value(0).toString() + u'/' + rows.value(1).toString();
    // K2 was entered in the spelling of the catalogue, not as the k2 of the part, and K1 is still
    // there once.
    EXPECT_EQ(material, (QStringList{u"K1/A"_s, u"K2/"_s}));
}

// "Seznam" writes the grid's columns, "Soubor" every field of the kinds.
TEST_P(KindRegisterTest, TheKindsListIsExportedWithTheGridsColumnsOrEveryField)
{
    QTemporaryDir folder;
    QMap<QString, QStringList> written;
    fromMenu([&](TfrmStupneUdrzby &r) {
        for (const QString &entry : {u"Seznam2"_s, u"Soubor2"_s}) {
            SCOPED_TRACE(entry.toStdString());
            const QString file = folder.filePath(entry + u".txt"_s);
            // The wizard is led through its pages as a user would do it: text format, two pages
            // on, the file, and finish. The handler must be ready before the menu entry is
            // triggered.
            whenModalShows([&](QWidget &modal) {
                auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
                ASSERT_TRUE(wizard);
                wizard->textFormat()->setChecked(true);
                wizard->next();
                wizard->next();
                wizard->fileEdit()->setText(file);
                wizard->openBox()->setChecked(false);
                wizard->button(QWizard::FinishButton)->click();
            });
            r.findChild<QAction *>(entry)->trigger();
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << prompt.texts().join(u'|').toStdString();
            written[entry] = QString::fromUtf8(text.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
    });
    const QStringList list = written.value(u"Seznam2"_s);
    const QStringList fields = written.value(u"Soubor2"_s);
    // Both lists must have their four lines before the lines are addressed by number below.
    ASSERT_EQ(list.size(), 4) << "a title line and the three kinds";
    ASSERT_EQ(fields.size(), 4);
    EXPECT_TRUE(list.at(1).startsWith(u"Mazani;"_s)) << list.at(1).toStdString();
    // Each column after the first adds a semicolon to the title line, so more semicolons mean more
    // columns.
    EXPECT_GT(fields.at(0).count(u';'), list.at(0).count(u';')) << "every field, not the grid's";
}

// The archive sorts by a title, finds in the versions' descriptions and
// jumps to a machine of a version.
TEST_P(KindAcrossMachinesTest, TheArchiveSortsFindsAndOpensAMachineOfAVersion)
{
    const auto version = [&](const QString &kind, const QDateTime &at, const QString &user,
                             const QString &description) {
        insertRow(u"StupneUdrzbyA"_s,
                  {{u"Nazev"_s, kind},
                   {u"CasArch"_s, at},
                   {u"KdoArch"_s, user},
                   {u"TypUdr"_s, u"Stupnovita"_s},
                   {u"Interval"_s, 30},
                   {u"Popis"_s, description}});
        // Belongs to the version through the name of the kind and the time of archiving, so both
        // rows are written with the same two values.
        insertRow(u"StupneUdrzbyS"_s,
                  {{u"IDprof"_s, kind},
                   {u"CasArch"_s, at},
                   {u"EvCis"_s, u"M1"_s},
                   {u"NazevS"_s, u"Lis"_s}});
    };
    // The letter of the user names the version: B is Mazani in March, A and C are Prohlidka in
    // January and February. By name and time that gives B, A, C, and by time alone A, C, B.
    version(u"Mazani"_s, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), u"B"_s, u"mazat ložiska"_s);
    version(u"Prohlidka"_s, QDateTime(QDate(2024, 1, 1), QTime(8, 0)), u"A"_s, u"nic"_s);
    version(u"Prohlidka"_s, QDateTime(QDate(2024, 2, 1), QTime(8, 0)), u"C"_s, u"ložiska"_s);
    bool shown = false;
    openFromMenu(u"DruhydrebARCHV1"_s, [&](QWidget &modal) {
        auto *viewer = qobject_cast<maintenance::forms::TfrmDruhyUdrA *>(&modal);
        ASSERT_TRUE(viewer);
        shown = true;
        core::data::Dataset &versions = viewer->versionsGrid()->dataset();
        const auto users = [&] {
            QStringList all;
            for (versions.first(); !versions.eof(); versions.next())
                all << versions[u"KdoArch"_s].asString();
            // Reading the list leaves the dataset at its end. It goes back to the first version
            // because the search below starts from the current place.
            versions.first();
            return all;
        };
        EXPECT_EQ(users(), (QStringList{u"B"_s, u"A"_s, u"C"_s})) << "by name, then time";
        Q_EMIT viewer->versionsGrid()->titleClicked(
            viewer->versionsGrid()->columns().indexOfField(u"CasArch"_s));
        EXPECT_EQ(users(), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
        EXPECT_EQ(viewer->finder()->DataField(), u"CasArch"_s);

        // Each press goes on after the last hit; past the last it ends.
        prompt.clear();
        // In the order by time A comes first and has other words, so the first hit is C and the
        // next B.
        viewer->findInDescriptions(u"ložiska"_s, false);
        EXPECT_EQ(versions[u"KdoArch"_s].asString(), u"C"_s);
        EXPECT_EQ(viewer->description()->textCursor().selectedText(), u"ložiska"_s);
        viewer->findInDescriptions(u"ložiska"_s, false);
        EXPECT_EQ(versions[u"KdoArch"_s].asString(), u"B"_s);
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        // A text that occurs in no version ends with the message for a failed search.
        viewer->findInDescriptions(u"převodovka"_s, false);
        EXPECT_EQ(prompt.lastText(), u"Nenalezeno!"_s);

        viewer->pages()->setCurrentIndex(3);
        // Row 0 is the machine of the version the viewer stands on. The double-click accepts the
        // viewer and moves the shared machines dataset to that machine, which is checked after
        // closing.
        Q_EMIT viewer->machinesGrid()->rowDoubleClicked(0);
        EXPECT_EQ(viewer->result(), QDialog::Accepted) << "the viewer closes on the machine";
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"M1"_s);
}

// Every machine's kinds carry the looked-up names; the type filters light
// the lamp, which drops them; a title points the locate field.
TEST_P(KindAcrossMachinesTest, TheKindsOfMachinesShowTheirLookupsAndFollowTheFilters)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(u"PovUdajeDrUdr"_s,
              {{u"DrUdr"_s, u"Prohlidka"_s}, {u"Field"_s, u"A"_s}, {u"Caption"_s, u"Hodiny"_s}});
    insertRow(u"PovUdajeDrUdr"_s,
              {{u"DrUdr"_s, u"Prohlidka"_s}, {u"Field"_s, u"B"_s}, {u"Caption"_s, u"Teplota"_s}});
    // The responsible person and the description belong to the kind, while the department and the
    // cost centre set below belong to the machine. The list has to bring them together in one row.
    db().exec(
        u"UPDATE StupneUdrzby SET ZodOsoba = 7, Popis = 'Celý postup' WHERE Nazev = 'Prohlidka'"_s);
    db().exec(
        u"UPDATE Stroje SET ZodOsobaStroj = 7, Str02 = 'Hala 2', NaklStredisko = 'NS1' WHERE EvidCislo = 'M1'"_s);
    bool shown = false;
    openFromMenu(u"Evidencedruhdreb1"_s, [&](QWidget &modal) {
        auto *list = qobject_cast<maintenance::forms::TfrmEvidUdrStroje *>(&modal);
        ASSERT_TRUE(list);
        shown = true;
        core::data::MemDataset &rows = list->rows();
        // The kind sits in the first slot of M1, which the list calls P1. The two values together
        // find the one row.
        ASSERT_TRUE(rows.locate(u"EvidCisloStroje;Udrzba"_s, {u"M1"_s, u"P1"_s}));
        EXPECT_EQ(rows[u"PrijmeniZodOsobyLookUp"_s].asString(), u"Novák"_s);
        // The captions of the required fields are joined, each followed by a semicolon, the last
        // one too.
        EXPECT_EQ(rows[u"ReguiredFields"_s].asString(), u"Hodiny;Teplota;"_s);
        EXPECT_EQ(rows[u"Str02Calc"_s].asString(), u"Hala 2"_s);
        EXPECT_EQ(rows[u"ZodOsobaStrojJmenoCalc"_s].asString(), u"Novák Jan"_s);
        EXPECT_EQ(rows[u"NaklStrediskoCalc"_s].asString(), u"NS1"_s);
        EXPECT_EQ(list->pages()->description()->toPlainText(), u"Celý postup"_s);

        list->findChild<QAction *>(u"Oprava1"_s)->trigger();
        EXPECT_TRUE(list->filterButtons()->lit());
        // The kind in the four rows is stepped. The row of M2 says non-stepped in its own table,
        // but the filter does not go by that, and a filter for repairs finds none.
        EXPECT_EQ(rows.recordCount(), 0) << "the kinds' own type decides";
        list->filterButtons()->lamp()->click();
        EXPECT_FALSE(list->filterButtons()->lit());
        // Two main slots of M1, the non-stepped row of M2 and the series of M1 are back once the
        // lamp drops the filter.
        EXPECT_EQ(rows.recordCount(), 4);

        Q_EMIT list->grid()->titleClicked(list->grid()->columns().indexOfField(u"Interval"_s));
        EXPECT_EQ(list->finder()->DataField(), u"Interval"_s);
    });
    EXPECT_TRUE(shown);
}

VELMARIS_INSTANTIATE_BACKENDS(KindAcrossMachinesTest);

// "Revize" fills "Prohlidka", which machines hold: settings overwritten,
// child rows merged by their keys, the kind's own rows and defaults kept.
class KindCopyTest : public KindAcrossMachinesTest
{
protected:
    // In each child table one row is shared by source and target, while others exist on one side.
    // This lets the tests see an overwritten, an added and a kept row in one copy.
    void SetUp() override
    {
        KindAcrossMachinesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addKind(u"Revize"_s, u"Stupnovita"_s, 45,
                {{u"Popis"_s, u"Nový postup"_s}, {u"Te"_s, 3}, {u"Zamek"_s, false}});
        // Revize has no value in these two fields. They show what the copy leaves alone when the
        // source is empty or the field is not copied.
        db().exec(u"UPDATE StupneUdrzby SET NapocHod = ?, Frekvence = 'rocne' WHERE Nazev = "
                  "'Prohlidka'"_s,
                  {QTime(6, 0)});
        const auto profession = [&](const QString &kind, const QString &code, double hours,
                                    int count, bool responsible) {
            insertRow(u"StupneUdrzbyProfs"_s,
                      {{u"IDprof"_s, kind},
                       {u"KodProfs"_s, code},
                       {u"Hodiny"_s, hours},
                       {u"PocPrac"_s, count},
                       {u"Minuty"_s, int(hours * 60)},
                       {u"ZodProfese"_s, responsible}});
        };
        // ELE is on both sides with different values, MEC comes only from the source and SVA
        // belongs to the target.
        profession(u"Revize"_s, u"ELE"_s, 2, 1, true);
        profession(u"Revize"_s, u"MEC"_s, 1, 1, false);
        profession(u"Prohlidka"_s, u"ELE"_s, 5, 3, false);
        profession(u"Prohlidka"_s, u"SVA"_s, 4, 1, false);
        const auto worker = [&](const QString &kind, const QString &code, int number, double hours,
                                const QVariant &note) {
            insertRow(u"StupneUdrzbyPrac"_s,
                      {{u"IDprof"_s, kind},
                       {u"KodProfs"_s, code},
                       {u"OsobniCislo"_s, number},
                       {u"Hodiny"_s, hours},
                       {u"Popis"_s, note}});
        };
        worker(u"Revize"_s, u"ELE"_s, 101, 2, {});
        worker(u"Revize"_s, u"ELE"_s, 102, 1, u"nový"_s);
        worker(u"Revize"_s, u"XXX"_s, 103, 1, {}); // under no profession of the kind
        worker(u"Prohlidka"_s, u"ELE"_s, 101, 9, u"starý"_s);
        worker(u"Prohlidka"_s, u"SVA"_s, 200, 4, {});
        const auto material = [&](const QString &kind, const QString &code, double quantity,
                                  const QVariant &module, const QVariant &group) {
            insertRow(u"StupneUdrzbyMat"_s,
                      {{u"IDprof"_s, kind},
                       {u"KodMat"_s, code},
                       {u"Mnozstvi"_s, quantity},
                       {u"KodModul"_s, module},
                       {u"SkMod"_s, group}});
        };
        // One material in two modules. If the copy went by the code alone, the second row would
        // overwrite the first.
        material(u"Revize"_s, longCode, 2, u"A"_s, {});
        material(u"Revize"_s, longCode, 3, u"B"_s, {});
        material(u"Revize"_s, u"M2"_s, 1, {}, {});
        material(u"Prohlidka"_s, longCode, 7, u"A"_s, u"G1"_s);
        material(u"Prohlidka"_s, u"M9"_s, 1, {}, {});
        // A number of 0 counts as no default in the source, so it must not replace the 5 of the
        // target.
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, u"Revize"_s},
                   {u"KodUkon"_s, taskCode},
                   {u"NazevUkon"_s, taskName},
                   {u"Format"_s, u"Num"_s},
                   {u"hNum"_s, 0.0}});
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, u"Revize"_s},
                   {u"KodUkon"_s, u"T2"_s},
                   {u"NazevUkon"_s, u"Datum"_s},
                   {u"Format"_s, u"Date"_s},
                   {u"hDate"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
        insertRow(u"UkonyDrUdr"_s,
                  {{u"IDprof"_s, u"Prohlidka"_s},
                   {u"KodUkon"_s, taskCode},
                   {u"NazevUkon"_s, u"starý"_s},
                   {u"Format"_s, u"Num"_s},
                   {u"hNum"_s, 5.0}});
    }

    // The rows of a child table of Prohlidka, as "key=values" in key order.
    QStringList rowsOf(const QString &table, const QString &fields)
    {
        QStringList rows;
        // Sorted by the first two columns asked for, so callers put the key of the table first to
        // get a fixed order.
        QSqlQuery query = db().exec(u"SELECT "_s + fields + u" FROM "_s + table
                                    + u" WHERE IDprof = 'Prohlidka' ORDER BY 1, 2"_s);
        while (query.next()) {
            QStringList values;
            // A NULL is written as a dash, which keeps it apart from an empty text.
            for (int at = 0; at < query.record().count(); ++at)
                values << (query.value(at).isNull() ? u"-"_s : query.value(at).toString());
            rows << values.join(u'|');
        }
        return rows;
    }

    // Picks the source in the open panel and presses "Kopírovat".
    void copyFrom(TfrmStupneUdrzby &r, const QString &source)
    {
        maintenance::forms::KindCopyPanel *panel = r.copyPanel();
        ASSERT_TRUE(panel->isVisibleTo(&r));
        // The panel has its own dataset of possible sources. Choosing there does not move the
        // register away from the target kind.
        ASSERT_TRUE(panel->sources().locate(u"Nazev"_s, {source}));
        panel->copyButton()->click();
    }

    // Members are set before SetUp runs, so the seeding can use them although they stand last.
    // Their length matters: a copy that shortened a code or a name would no longer give the rows
    // compared later.
    const QString longCode = QString(40, u'K');
    const QString taskCode = u"ABCDEFGHIJKLMN"_s;
    const QString taskName = QString(255, u'n');
};

TEST_P(KindCopyTest, ACopyOverwritesTheSettingsAndMergesTheRowsWithoutTouchingMachines)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        r.findChild<QPushButton *>(u"btnKopie"_s)->click();
        EXPECT_TRUE(r.copyPanel()->isCopying());
        prompt.clear();
        // One answer is enough, because the copy asks a single question.
        prompt.queueAnswer(Answer::Yes);
        copyFrom(r, u"Revize"_s);
        EXPECT_EQ(prompt.texts(),
                  QStringList{u"Chcete opravdu zkopírovat druh údržby\n\r\"Revize\" do druhu "
                              "údržby \"Prohlidka\" ?"_s});
        EXPECT_FALSE(r.copyPanel()->isVisibleTo(&r));
        EXPECT_FALSE(r.copyPanel()->isCopying());
        EXPECT_EQ(kinds()[u"Nazev"_s].asString(), u"Prohlidka"_s);
        EXPECT_EQ(kinds()[u"Interval"_s].asInt(), 45);
        // Neither an archive offer nor the check follows, now or on moving on.
        QApplication::processEvents();
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Mazani"_s}));
        QApplication::processEvents();
        EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u'|').toStdString();
    });
    EXPECT_TRUE(listing.isEmpty());
    EXPECT_EQ(count(u"StupneUdrzbyA"_s), 0);
    // The kind now has 45 and the machine still 90: the copy changes the kind without carrying the
    // interval on to its holders.
    EXPECT_EQ(value(u"SELECT Interval1 FROM Stroje WHERE EvidCislo = 'M1'"_s), 90);

    EXPECT_EQ(value(u"SELECT Interval FROM StupneUdrzby WHERE Nazev = 'Prohlidka'"_s), 45);
    EXPECT_EQ(value(u"SELECT Te FROM StupneUdrzby WHERE Nazev = 'Prohlidka'"_s), 3);
    EXPECT_EQ(stored(u"Popis"_s, u"Prohlidka"_s).toString(), u"Nový postup"_s);
    EXPECT_EQ(stored(u"Frekvence"_s, u"Prohlidka"_s).toString(), u"rocne"_s) << "not copied";
    EXPECT_EQ(stored(u"NapocHod"_s, u"Prohlidka"_s).toTime(), QTime(6, 0))
        << "an empty time of the source keeps the kind's";

    // ELE takes the source's 2 hours, one worker and 120 minutes in place of 5 and 3. MEC is
    // added, and SVA keeps its 4 hours and 240 minutes.
    EXPECT_EQ(rowsOf(u"StupneUdrzbyProfs"_s, u"KodProfs, Hodiny, PocPrac, Minuty"_s),
              (QStringList{u"ELE|2|1|120"_s, u"MEC|1|1|60"_s, u"SVA|4|1|240"_s}));
    EXPECT_TRUE(db().scalar(u"SELECT ZodProfese FROM StupneUdrzbyProfs WHERE IDprof = "
                            "'Prohlidka' AND KodProfs = 'ELE'"_s)
                    .toBool());
    // Worker 101 loses the note "starý", because here an empty value of the source does overwrite.
    // 102 is added and 200 stays. 103 stands under XXX, which the source does not have as a
    // profession, and is not copied.
    EXPECT_EQ(rowsOf(u"StupneUdrzbyPrac"_s, u"KodProfs, OsobniCislo, Hodiny, Popis"_s),
              (QStringList{u"ELE|101|2|-"_s, u"ELE|102|1|nový"_s, u"SVA|200|4|-"_s}))
        << "merged by personal number; a worker under no profession is not the source's";
    // The quantity of the first row goes from 7 to 2, but its group G1 stays because the source
    // has none. The row for module B is added beside it.
    EXPECT_EQ(rowsOf(u"StupneUdrzbyMat"_s, u"KodMat, KodModul, Mnozstvi, SkMod"_s),
              (QStringList{longCode + u"|A|2|G1"_s, longCode + u"|B|3|-"_s, u"M2|-|1|-"_s,
                           u"M9|-|1|-"_s}))
        << "both modules of a material; the kind's module group stays";
    // The name of the shared task is replaced in its full length, while the 5 survives the 0 of
    // the source. T2 is new and has no number.
    EXPECT_EQ(rowsOf(u"UkonyDrUdr"_s, u"KodUkon, NazevUkon, hNum"_s),
              (QStringList{taskCode + u'|' + taskName + u"|5"_s, u"T2|Datum|-"_s}))
        << "a source without a numeric default keeps the kind's";
    EXPECT_EQ(db().scalar(u"SELECT hDate FROM UkonyDrUdr WHERE IDprof = 'Prohlidka' AND "
                          "KodUkon = 'T2'"_s)
                  .toDate(),
              QDate(2025, 1, 2));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StupneUdrzbyProfs WHERE IDprof = 'Revize'"_s), 2)
        << "the source stays as it was";
}

// Both ways out leave the panel open and the copying mode on, so another source can be chosen
// straight away. It ends when the panel is closed by its own button.
TEST_P(KindCopyTest, ACopyBetweenTypesOrDeclinedChangesNothingAndTheListStaysOpen)
{
    fromMenu([&](TfrmStupneUdrzby &r) {
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
        r.findChild<QPushButton *>(u"btnKopie"_s)->click();
        prompt.clear();
        // Mazani is non-stepped and Prohlidka stepped. The difference is reported without a
        // question, so no answer is queued for it.
        copyFrom(r, u"Mazani"_s);
        EXPECT_EQ(prompt.texts(),
                  QStringList{u"Nelze kopírovat odlišné typy údržby\n\r\"Nestupnovita\" do typu "
                              "údržby \"Stupnovita\" ?"_s});
        EXPECT_TRUE(r.copyPanel()->isVisibleTo(&r));

        prompt.clear();
        prompt.queueAnswer(Answer::No);
        copyFrom(r, u"Revize"_s);
        EXPECT_TRUE(r.copyPanel()->isVisibleTo(&r));
        EXPECT_TRUE(r.copyPanel()->isCopying());
        r.findChild<QPushButton *>(u"BitBtn2"_s)->click();
        EXPECT_FALSE(r.copyPanel()->isVisibleTo(&r));
        EXPECT_FALSE(r.copyPanel()->isCopying());
    });
    // Interval 90 and two professions are the seeded values, so neither the refused nor the
    // declined copy wrote anything.
    EXPECT_EQ(value(u"SELECT Interval FROM StupneUdrzby WHERE Nazev = 'Prohlidka'"_s), 90);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StupneUdrzbyProfs WHERE IDprof = 'Prohlidka'"_s), 2);
}

// A statement failing after the kind was saved takes the kind's save back too.
TEST_P(KindCopyTest, AFailedCopyLeavesTheKindAsItWas)
{
    // No register is open in this test, so the dataset has to be opened by hand before the copy
    // can use its current kind.
    if (!kinds().isActive())
        kinds().open();
    ASSERT_TRUE(kinds().locate(u"Nazev"_s, {u"Prohlidka"_s}));
    // Without the table the step for the tasks fails, and by then the kind has been saved.
    db().exec(u"DROP TABLE UkonyDrUdr"_s);
    EXPECT_ANY_THROW(maintenance::kinds::KindCopy(db(), kinds()).copy(u"Revize"_s));
    // The exception must not leave a transaction open, since whatever is written next would end up
    // in it.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(value(u"SELECT Interval FROM StupneUdrzby WHERE Nazev = 'Prohlidka'"_s), 90);
    // Rolling back the database does not change what the dataset holds in memory. It has to read
    // the row again, or it would go on showing the 45 of the failed copy.
    EXPECT_EQ(kinds()[u"Interval"_s].asInt(), 90) << "the cursor reads the kind again";
    EXPECT_EQ(rowsOf(u"StupneUdrzbyProfs"_s, u"KodProfs, Hodiny"_s),
              (QStringList{u"ELE|5"_s, u"SVA|4"_s}));
}

VELMARIS_INSTANTIATE_BACKENDS(KindCopyTest);

} // namespace
