/*
 * Works the parameter screens through their own widgets, then runs the stock operations that
 * depend on the chosen kinds and stores, and checks the outcome in the database. Each modal window
 * is handled by a callback given to whenModalShows before the click that opens it, and questions
 * are answered from a queue filled beforehand. The order inside a test matters: an operation is
 * first refused, then the settings are saved by accepting the screen, then the same operation is
 * tried again.
 */
#include "ScreenFixture.h"
#include "StockRows.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/TfrmInventura.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmPrijemka.h"
#include "stock/forms/TfrmVyberDrP.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// A new installation: the settings row the start-up makes, stores "01" and
// "02", 30 of LOZ in "01", and the movement kinds of every sign. Every kind
// a stock road needs is chosen by the user on the parameters screens.
class StockKindSettingsScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Fatal assertions in the base SetUp return from that function alone, so both a skip and a
        // failure are checked before the first statement.
        if (IsSkipped() || HasFatalFailure())
            return;
        // As the start-up's schema check leaves a database it made.
        db().exec(u"INSERT INTO Param (Verze) VALUES ('1')"_s);
        // Without a WHERE this grants both stock-taking rights on each Rights row, whichever user
        // the screen test runs as.
        db().exec(u"UPDATE Rights SET Inventura = ?, InventuraIni = ?"_s, {true, true});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 30, 12));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 30, 12));
        // Signs P and V get two kinds each, so a picker's list can show that it is filtered, and
        // choosing the second one, such as V9, shows that the clicked row counts and not simply
        // the first.
        for (const auto &[sign, code, name] :
             {std::tuple{u"P"_s, u"P1"_s, u"Nákup"_s}, std::tuple{u"P"_s, u"P9"_s, u"Přebytek"_s},
              std::tuple{u"V"_s, u"V1"_s, u"Spotřeba"_s}, std::tuple{u"V"_s, u"V9"_s, u"Manko"_s},
              std::tuple{u"M"_s, u"M1"_s, u"Přesun"_s}})
            insertRow(u"DruhyPoh"_s, {{u"Zn"_s, sign}, {u"DrP"_s, code}, {u"NazevDrP"_s, name}});
        // Only the name is set here; the personal documents test creates the file itself.
        path = folder.filePath(u"QvxPrij.csv"_s);
    }
    // Clicks a setting's picker button and, in the kinds' picker, clicks the
    // row of code and OK; answers the codes the picker listed.
    QStringList chooseKind(QWidget &screen, const QString &field, const QString &code)
    {
        // Picker buttons are found by object name, the field's name with "Picker" added:
        // "DrPmanko" gives "DrPmankoPicker".
        auto *button = screen.findChild<QPushButton *>(field + u"Picker"_s);
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed
        // by an explicit return of an empty list.
        EXPECT_TRUE(button && button->isEnabled()) << field.toStdString();
        if (!button || !button->isEnabled())
            return {};
        QStringList listed;
        // Must be set up before the click below, which opens the picker. The callback fills
        // `listed` by reference, and it is returned once the click is over.
        whenModalShows([&](QWidget &shown) {
            auto *picker = dynamic_cast<stock::TfrmVyberDrP *>(&shown);
            ASSERT_TRUE(picker) << shown.metaObject()->className();
            QAbstractItemModel &rows = *picker->grid()->model();
            const int column = picker->grid()->columnOf(u"DrP"_s);
            for (int row = 0; row < rows.rowCount(); ++row) {
                const QString shownCode = rows.index(row, column).data().toString();
                listed.append(shownCode);
                // The loop goes on after a match so that the list is complete. If the code is not
                // listed, the current row stays where the picker put it and OK is still clicked;
                // the caller's comparison of the list then shows the difference.
                if (shownCode == code)
                    picker->grid()->setCurrentIndex(rows.index(row, column));
            }
            picker->okButton()->click();
        });
        button->click();
        return listed;
    }

    // Differs from chooseKind in moving the picker's dataset instead of the grid's current row. A
    // store that is not there fails at locate, before OK is clicked.
    void chooseStore(QWidget &screen, const QString &field, const QString &store)
    {
        auto *button = screen.findChild<QPushButton *>(field + u"Picker"_s);
        ASSERT_TRUE(button && button->isEnabled()) << field.toStdString();
        whenModalShows([&](QWidget &shown) {
            auto *picker = dynamic_cast<stock::TfrmVyberSklad *>(&shown);
            ASSERT_TRUE(picker) << shown.metaObject()->className();
            ASSERT_TRUE(picker->dataset().locate(u"Cislo"_s, {store}));
            picker->okButton()->click();
        });
        button->click();
    }

    // Reads without a WHERE, relying on the one Param row that SetUp inserts.
    QString param(const QString &field)
    {
        return db().scalar(u"SELECT %1 FROM Param"_s.arg(field)).toString();
    }
    QString userParam(const QString &field)
    {
        // User 1's row is the one the user parameters screen writes in these tests.
        return db().scalar(u"SELECT %1 FROM UisParam WHERE KodUIS = 1"_s.arg(field)).toString();
    }
    double stock(const QString &store)
    {
        // Looks at LOZ alone, the one material the fixture puts in stock.
        return db()
            .scalar(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = ?"_s,
                    {store})
            .toDouble();
    }

    // Selected in the file dialog, expected back in OsPrijemPath, and later filled with the rows
    // of the receipt.
    QString path;
};

// A stock-taking ended before the installation's kinds are set is refused;
// chosen on the parameters' "Sklad" page, each picker showing only the kinds
// of its sign, they end it with its documents.
TEST_P(StockKindSettingsScreenTest, KindsChosenInTheParametersEndAStockTaking)
{
    insertRow(u"ZamekG"_s, {{u"KdoZamkKod"_s, 1}});
    // With `start` it begins a stock-taking, counts LOZ and tries to end it; without, it only ends
    // the one already begun. The first ending is refused and leaves the stock-taking open, which
    // is why the second call passes false.
    const auto endStockTaking = [&](bool start) {
        openRegisterFromMenu(u"Startinventury1"_s, [&](QWidget &shown) {
            auto &form = dynamic_cast<stock::TfrmInventura &>(shown);
            if (start) {
                // Both answers are queued before the click, since the questions come up while it
                // is being handled.
                prompt.queueAnswer(Prompt::Answer::Yes);
                prompt.queueAnswer(Prompt::Answer::Yes);
                form.button(u"btnStart"_s)->click();
                ASSERT_TRUE(form.rows().locate(u"KodMat"_s, {u"LOZ"_s}));
                form.rows().edit();
                // Counted 27 against 30 in stock, a shortage of 3, so ending has to issue under
                // the shortage kind.
                form.rows()[u"InvStav"_s].setValue(27.0);
                form.rows().post();
            }
            // Drops what the start left behind, so the texts checked after the call belong to the
            // ending.
            prompt.clear();
            prompt.queueAnswer(Prompt::Answer::Yes);
            // The ending variants are entries of the button's menu. The wanted one is matched by
            // the beginning of its text, and the assertion keeps the end iterator from being
            // dereferenced.
            const QList<QAction *> items = form.button(u"btnKonec"_s)->menu()->actions();
            const auto withDocuments = std::find_if(items.begin(), items.end(), [](QAction *item) {
                return item->text().startsWith(u"ukončení inventury s vystavením dokladů"_s);
            });
            ASSERT_NE(withDocuments, items.end());
            (*withDocuments)->trigger();
        });
    };
    endStockTaking(true);
    EXPECT_EQ(prompt.lastText(), u"V PARAM není zadán Druh pohybu manko a přebytek! Zadejte."_s);

    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        // Both V kinds are expected for DrPmanko and ImplDruhPohybu and both P kinds for
        // DrPprebytek; M1 may appear in none of them.
        const QStringList issues = {u"V1"_s, u"V9"_s};
        EXPECT_EQ(chooseKind(screen, u"DrPmanko"_s, u"V9"_s), issues);
        EXPECT_EQ(chooseKind(screen, u"DrPprebytek"_s, u"P9"_s), (QStringList{u"P1"_s, u"P9"_s}));
        EXPECT_EQ(chooseKind(screen, u"ImplDruhPohybu"_s, u"V1"_s), issues);
        // Accepting the screen saves the choices, so the Param checks come after it.
        static_cast<QDialog &>(screen).accept();
    });
    EXPECT_EQ(param(u"DrPmanko"_s), u"V9"_s);
    EXPECT_EQ(param(u"DrPprebytek"_s), u"P9"_s);
    EXPECT_EQ(param(u"ImplDruhPohybu"_s), u"V1"_s);

    // Opened again, a picker stands on the stored kind.
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        // Declared outside the callback so that it can be compared after the picker has closed. It
        // holds the dataset's current record, not a chosen one, because the picker is rejected.
        QString shownOn;
        whenModalShows([&](QWidget &shown) {
            auto &picker = dynamic_cast<stock::TfrmVyberDrP &>(shown);
            shownOn = picker.dataset().field(u"DrP"_s).asString();
            picker.reject();
        });
        screen.findChild<QPushButton *>(u"DrPmankoPicker"_s)->click();
        EXPECT_EQ(shownOn, u"V9"_s);
        static_cast<QDialog &>(screen).reject();
    });
    EXPECT_EQ(param(u"DrPmanko"_s), u"V9"_s) << "cancel changes nothing";

    endStockTaking(false);
    EXPECT_TRUE(prompt.texts().contains(u"Inventura ukončena!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // The 3 missing pieces make exactly one issue document of kind V9.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SklDokH WHERE Zn = 'V' AND DrP = 'V9'"_s).toInt(),
              1);
    // The stock now equals the counted quantity: 30 - 3 = 27.
    EXPECT_EQ(stock(u"01"_s), 27);
}

// A kind of another sign (one added in the picker itself) is refused with a
// message, and the setting keeps its kind.
TEST_P(StockKindSettingsScreenTest, AKindOfTheWrongSignIsRefused)
{
    openFromMenu(u"Parametry2"_s, [&](QWidget &screen) {
        // A valid kind is set first, so there is a value for the refused choice to leave
        // untouched.
        chooseKind(screen, u"DrPprebytek"_s, u"P9"_s);
        whenModalShows([&](QWidget &shown) {
            auto &picker = dynamic_cast<stock::TfrmVyberDrP &>(shown);
            core::data::Dataset &kinds = picker.dataset();
            // The appended record becomes the current one, so OK picks V7. It is not posted here;
            // the last check shows that it was nevertheless stored in DruhyPoh.
            kinds.append();
            kinds[u"Zn"_s] = u"V"_s;
            kinds[u"DrP"_s] = u"V7"_s;
            picker.okButton()->click();
        });
        prompt.clear();
        screen.findChild<QPushButton *>(u"DrPprebytekPicker"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Vyberte druh pohybu příjmu (P)!"_s);
        static_cast<QDialog &>(screen).accept();
    });
    EXPECT_EQ(param(u"DrPprebytek"_s), u"P9"_s);
    EXPECT_EQ(db().scalar(u"SELECT Zn FROM DruhyPoh WHERE DrP = 'V7'"_s).toString(), u"V"_s)
        << "the kind added stays in the list";
}

// The user's own "Sklad" page: the personal receipt's and transfer's stores
// and kinds, the file by its dialog; then the receipt from the file and the
// transfer by the scanner open from the stock menu and fix.
TEST_P(StockKindSettingsScreenTest, KindsChosenInTheUsersParametersMakePersonalDocuments)
{
    // Triggered directly and not through openFromMenu, because without the settings no form is
    // expected, just the message.
    window->menuAction(u"Osobnpjemka1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné údaje pro osobní příjemku v uživ.param!"_s);
    openFromMenu(u"mniUISparam"_s, [&](QWidget &screen) {
        EXPECT_EQ(chooseKind(screen, u"DrPprijem"_s, u"P1"_s), (QStringList{u"P1"_s, u"P9"_s}));
        EXPECT_EQ(chooseKind(screen, u"DrPprevod"_s, u"M1"_s), QStringList{u"M1"_s});
        EXPECT_EQ(chooseKind(screen, u"DrPvydej"_s, u"V1"_s), (QStringList{u"V1"_s, u"V9"_s}));
        chooseStore(screen, u"SkladKamPrijem"_s, u"01"_s);
        chooseStore(screen, u"SkladOdPrevod"_s, u"01"_s);
        chooseStore(screen, u"SkladKamPrevod"_s, u"02"_s);
        auto *file = screen.findChild<QLineEdit *>(u"OsPrijemPath"_s);
        ASSERT_TRUE(file);
        // The file dialog opens from the click below, so its callback is set first. Accept is
        // called through QDialog because QFileDialog declares its own as protected.
        whenModalShows([&](QWidget &shown) {
            auto &dialog = dynamic_cast<QFileDialog &>(shown);
            dialog.selectFile(path);
            static_cast<QDialog &>(dialog).accept();
        });
        // Creates an empty file so that the path exists when the dialog is accepted; its rows are
        // written later.
        QFile(path).open(QIODevice::WriteOnly);
        // The browse button is taken as the first push button under the line edit's parent, so
        // adding another one there could change which is clicked.
        file->parentWidget()->findChild<QPushButton *>()->click();
        // No print question after the fix.
        auto *print = screen.findChild<ui::forms::FieldEditor *>(u"TiskSklDokl"_s);
        ASSERT_TRUE(print);
        auto *box = qobject_cast<QCheckBox *>(print->editor());
        // The box has to start checked, since the click toggles it and the setting is expected to
        // end up false.
        ASSERT_TRUE(box && box->isChecked());
        // A check box reacts only over its indicator and label, so the click lands near the left
        // edge; the middle of a wide box could miss.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        static_cast<QDialog &>(screen).accept();
    });
    EXPECT_EQ(userParam(u"DrPprijem"_s), u"P1"_s);
    EXPECT_EQ(userParam(u"DrPprevod"_s), u"M1"_s);
    EXPECT_EQ(userParam(u"DrPvydej"_s), u"V1"_s);
    EXPECT_EQ(userParam(u"SkladKamPrevod"_s), u"02"_s);
    EXPECT_EQ(userParam(u"OsPrijemPath"_s), path);
    EXPECT_FALSE(db().scalar(u"SELECT TiskSklDokl FROM UisParam WHERE KodUIS = 1"_s).toBool());

    {
        // The inner block closes the file, and so flushes it, before the receipt form is opened.
        QFile csv(path);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write("kod;nazev;mj;mnozstvi;cena;\nLOZ;Ložisko;ks;3;12;\n");
    }
    openFromMenu(u"Osobnpjemka1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << prompt.texts().join(u" | "_s).toStdString();
        // Answers the question asked when the receipt is fixed; afterwards the form is expected to
        // have closed itself.
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    // 30 in stock plus the 3 from the file.
    EXPECT_EQ(stock(u"01"_s), 33);
    EXPECT_EQ(db().scalar(u"SELECT DrP FROM SklDokH WHERE Zn = 'P'"_s).toString(), u"P1"_s);

    // The earlier refusal texts must not count in the check on the transfer below.
    prompt.clear();
    openFromMenu(u"Osobnpevodkasnma1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form) << prompt.texts().join(u" | "_s).toStdString();
        // The transfer is opened and closed again without being fixed, so this part shows just
        // that the stored settings are enough to open it.
        form->reject();
    });
    EXPECT_FALSE(
        prompt.texts().contains(u"Nejsou vyplněné údaje pro osobní převodku v uživ.param!"_s));
}

// Parameterised tests need an instantiation to run; this one supplies the backends.
VELMARIS_INSTANTIATE_BACKENDS(StockKindSettingsScreenTest);

} // namespace
