#include "ScreenFixture.h"
#include "StockRows.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "shell/forms/TfrmMain.h"
#include "stock/forms/TfrmPrevodka.h"
#include "stock/forms/TfrmPrijemka.h"
#include "ui/forms/DatasetGrid.h"
#include "DefaultLocale.h"

#include <QAction>
#include <QColor>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// Stores "01" and "02", the material LOZ (10 in "01"), the kinds P1 and M1;
// the administrator's personal receipt goes into "01" by P1, the personal
// transfer from "01" to "02" by M1.
class PersonalStockScreenTest : public apptest::ScreenTest
{
protected:
    const testsupport::DefaultLocale czech{QLocale(QLocale::Czech, QLocale::Czechia)};
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec(u"INSERT INTO Param (CisSkladDokl, PovolMinusStav) VALUES (500, ?)"_s, {false});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"01"_s}, {u"Nazev"_s, u"Hlavní"_s}});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"02"_s}, {u"Nazev"_s, u"Dílna"_s}});
        insertRow(u"MatCis"_s, stocktest::materialRow(u"LOZ"_s, u"Ložisko"_s, 10, 100));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"LOZ"_s, u"01"_s, 10, 100));
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P1"_s}});
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"M"_s}, {u"DrP"_s, u"M1"_s}});
        path = folder.filePath(u"QvxPrij.csv"_s);
        db().exec(u"UPDATE UisParam SET TiskSklDokl = ?, SkladKamPrijem = '01', DrPprijem = 'P1', "
                  "OsPrijemPath = ?, OsPrijemDel = ?, SkladOdPrevod = '01', "
                  "SkladKamPrevod = '02', DrPprevod = 'M1', OsPrevodPath = ?, OsPrevodDel = ? "
                  "WHERE KodUIS = 1"_s,
                  {false, path, true, path, true});
    }

    void write(const QString &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    }
    QVariant value(const QString &sql) { return db().scalar(sql); }

    QString path;
};

// An unknown code is logged and the other lines still come; the new code
// gets a card marked new; the file stays after the unclean import.
TEST_P(PersonalStockScreenTest, APersonalReceiptFromTheMenuMakesCardsAndLines)
{
    write(u"kod;nazev;mj;mnozstvi;cena;\nNOV;Nový díl;ks;2;10;\nNIC;\n"
          "LOZ;Ložisko;ks;3;100;\n"_s);
    openFromMenu(u"Osobnpjemka1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrijemka *>(&shown);
        ASSERT_TRUE(form) << shown.objectName().toStdString() << " "
                          << prompt.texts().join(u" | "_s).toStdString();
        QStringList lines;
        QSqlQuery rows = db().exec(
            u"SELECT KodPol, Prijem, Por FROM SklDokR WHERE CDokl = 1000000000 ORDER BY Por"_s);
        while (rows.next())
            lines.append(rows.value(0).toString() + u' ' + rows.value(1).toString() + u' '
                         + rows.value(2).toString());
        EXPECT_EQ(lines.size(), 2) << lines.join(u" | "_s).toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_TRUE(value(u"SELECT JeNew FROM MatCis WHERE KodMat = 'NOV'"_s).toBool());
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'NOV'"_s).toDouble(), 2);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ'"_s).toDouble(),
                     13);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_P(PersonalStockScreenTest, APersonalTransferFromTheFileMovesItsLines)
{
    write(u"kod;mnozstvi\nLOZ;4\n"_s);
    openFromMenu(u"Osobnpevodka1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form) << prompt.texts().join(u" | "_s).toStdString();
        prompt.queueAnswer(Prompt::Answer::Yes);
        form->fixButton()->click();
        EXPECT_FALSE(form->isVisible()) << prompt.texts().join(u'\n').toStdString();
    });
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '02'"_s)
            .toDouble(),
        4);
    EXPECT_FALSE(QFile::exists(path)); // read cleanly, deleted at once
}

// By scanner the transfer opens in the scanner mode: the head and the grid
// closed, the scanner's panel waiting; a text the scanner left unread is
// cleared with a warning; the switch hands the grid back.
TEST_P(PersonalStockScreenTest, ThePersonalTransferByScannerSwitchesBetweenScannerAndTyping)
{
    openFromMenu(u"Osobnpevodkasnma1"_s, [&](QWidget &shown) {
        auto *form = dynamic_cast<stock::TfrmPrevodka *>(&shown);
        ASSERT_TRUE(form) << prompt.texts().join(u" | "_s).toStdString();
        auto *modeSwitch = form->findChild<QPushButton *>(u"btnSnimac"_s);
        ASSERT_TRUE(modeSwitch && modeSwitch->isVisible());
        EXPECT_EQ(modeSwitch->text(), u"snímač -> ruční zadání"_s);
        EXPECT_TRUE(form->scannerMode());
        EXPECT_FALSE(form->lines()->isEnabled());
        EXPECT_FALSE(form->findChild<QWidget *>(u"DBEditDatum"_s)->isEnabled());

        form->scannerModeField()->setPlainText(u"XQ-17"_s);
        prompt.clear();
        form->checkScannerLeftover();
        EXPECT_EQ(prompt.lastText(),
                  u"Snímač obsahoval neidentifikovatelný kód : XQ-17\n"
                  u"Obsah snímače byl smazán. Zkuste znovu."_s);
        EXPECT_TRUE(form->scannerModeField()->toPlainText().isEmpty());
        prompt.clear();
        form->checkScannerLeftover();
        EXPECT_TRUE(prompt.texts().isEmpty()) << "an empty field is left alone";

        // A material scanned twice stands out.
        core::data::TableDataset &lines = module<core::modules::TDMsklad>().fftSklDokR;
        for (const double quantity : {2.0, 1.0}) {
            lines.append();
            lines[u"KodPol"_s] = u"LOZ"_s;
            lines[u"Prevod"_s] = quantity;
            lines.post();
        }
        QAbstractItemModel &shownLines = *form->lines()->model();
        const auto background = [&](double quantity) {
            for (int row = 0; row < shownLines.rowCount(); ++row)
                if (lines.valueAt(row, lines.field(u"Prevod"_s).index()).toDouble() == quantity)
                    return shownLines.index(row, 0).data(Qt::BackgroundRole);
            return QVariant();
        };
        EXPECT_EQ(background(2.0), QVariant(QColor(Qt::yellow)));
        EXPECT_FALSE(background(1.0).isValid());

        modeSwitch->click();
        EXPECT_EQ(modeSwitch->text(), u"ruční zadání -> snímač"_s);
        EXPECT_FALSE(form->scannerMode());
        EXPECT_TRUE(form->lines()->isEnabled());
        form->reject();
    });
}

// Without the right to issue stock documents the personal items are off.
TEST_P(PersonalStockScreenTest, WithoutTheStockDocumentRightThePersonalItemsAreOff)
{
    if (db().exec(u"UPDATE Rights SET VystSklDokl = ? WHERE TYPUIS = 1"_s, {false})
            .numRowsAffected()
        == 0)
        db().exec(u"INSERT INTO Rights (TYPUIS, VystSklDokl) VALUES (1, ?)"_s, {false});
    window->shell().login(1, 1);
    for (const QString &item : {u"Osobnpjemka1"_s, u"Osobnpevodka1"_s, u"Osobnpevodkasnma1"_s}) {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action) << item.toStdString();
        EXPECT_FALSE(action->isEnabled()) << item.toStdString();
    }
}

VELMARIS_INSTANTIATE_BACKENDS(PersonalStockScreenTest);

} // namespace
