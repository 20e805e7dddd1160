#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"
#include "stock/forms/RequisitionWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class MasterImportFormsTest : public apptest::ScreenTest
{
protected:
    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(core::text::encodeCp1250(QString(lines.join(u"\r\n"_s) + u"\r\n"_s)));
        return path;
    }

    // Opens the menu item's dialog, types the file's path and runs the button
    // as a user does, confirming the question. Log windows are closed; then
    // runs afterRun on the dialog.
    void runFromMenu(const QString &item, const QString &path,
                     const QString &button = u"btnImport"_s,
                     std::function<void(QWidget &)> afterRun = {})
    {
        prompt.clear();
        prompt.queueAnswer(Answer::Yes); // the caution question, where asked
        prompt.queueAnswer(Answer::Yes);
        openFromMenu(item, [&](QWidget &dialog) {
            auto *file = dialog.findChild<QLineEdit *>(u"OpenDg"_s);
            ASSERT_TRUE(file);
            file->selectAll();
            QTest::keyClicks(file, path);
            auto *run = dialog.findChild<QPushButton *>(button);
            ASSERT_TRUE(run);
            QTimer::singleShot(0, [] {
                if (QWidget *log = QApplication::activeModalWidget(); log
                    && log->objectName() != u"TfrmImportSkladu"_s
                    && log->objectName() != u"TfrmImportStroju"_s
                    && log->objectName() != u"TfrmImportPartneru"_s)
                    log->close();
            });
            run->click();
            if (afterRun)
                afterRun(dialog);
        });
        QCoreApplication::processEvents();
    }

    QVariant value(const QString &sql, const QVariantList &binds = {})
    {
        return db().scalar(sql, binds);
    }
    double money(const QString &sql, const QVariantList &binds = {})
    {
        return core::services::Money::fromSqlValue(value(sql, binds)).toDouble();
    }
    QString listing()
    {
        auto *log = context->modules->context().listing;
        return log ? log->text() : QString();
    }
};

TEST_P(MasterImportFormsTest, MachinesAreAddedOnceWithTheirValuesRead)
{
    const QString path =
        writeFile(u"ImportS.csv"_s,
                  {u"EvidCislo;Nazev;VyrCislo;DatumInstalace;DatumVyroby;Cena;Vyrobce;ZarucniDoba;"
                   "JineEvidCislo"_s,
                   u"M-01;Lis;;01.02.2020;;1 250,50 Kč;Šmeral;12;X1;dál"_s, u"M-02;;V2;;;;;;"_s,
                   u"M-03;Vrtačka;V3;;;-100;;;"_s, u"M-01;Jiný lis;;;;;;;"_s});
    runFromMenu(u"ImportzExcelu1"_s, path);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s)
        << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(count(u"Stroje"_s), 2);
    EXPECT_EQ(value(u"SELECT Nazev FROM Stroje WHERE EvidCislo = 'M-01'"_s).toString(), u"Lis"_s);
    EXPECT_DOUBLE_EQ(money(u"SELECT Cena FROM Stroje WHERE EvidCislo = 'M-01'"_s), 1250.50);
    EXPECT_DOUBLE_EQ(money(u"SELECT Cena FROM Stroje WHERE EvidCislo = 'M-03'"_s), -100.0);
    EXPECT_EQ(value(u"SELECT Vyrobce FROM Stroje WHERE EvidCislo = 'M-01'"_s).toString(),
              u"Šmeral"_s);
    EXPECT_EQ(value(u"SELECT ZarucniDoba FROM Stroje WHERE EvidCislo = 'M-01'"_s).toInt(), 12);
    // The machine file's last column ends at the next semicolon.
    EXPECT_EQ(value(u"SELECT JineEvidCislo FROM Stroje WHERE EvidCislo = 'M-01'"_s).toString(),
              u"X1"_s);
    EXPECT_EQ(value(u"SELECT DatumInstalace FROM Stroje WHERE EvidCislo = 'M-01'"_s).toDate(),
              QDate(2020, 2, 1));

    runFromMenu(u"ImportzExcelu1"_s, path);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s)
        << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(count(u"Stroje"_s), 2);
}

TEST_P(MasterImportFormsTest, AnUnreadableValueStopsTheRunKeepingEarlierLines)
{
    const QString path = writeFile(u"ImportS.csv"_s,
                                   {u"hlavička"_s, u"M1;Lis;;01.01.2020;;;;;"_s,
                                    u"M2;Frézka;;31/12/2020;;;;;"_s, u"M3;Vrtačka;;;;;;;"_s});
    runFromMenu(u"ImportzExcelu1"_s, path);
    EXPECT_TRUE(prompt.texts().contains(u"Import neproběhl v pořádku!"_s));
    EXPECT_EQ(count(u"Stroje"_s), 1);
    EXPECT_EQ(value(u"SELECT EvidCislo FROM Stroje"_s).toString(), u"M1"_s);
}

TEST_P(MasterImportFormsTest, ATextLongerThanItsFieldIsRefused)
{
    const QString path =
        writeFile(u"ImportS.csv"_s, {u"h"_s, u"M1;%1;;;;;;;"_s.arg(QString(51, u'x'))});
    runFromMenu(u"ImportzExcelu1"_s, path);
    EXPECT_TRUE(prompt.texts().contains(u"Import neproběhl v pořádku!"_s));
    EXPECT_EQ(count(u"Stroje"_s), 0);
}

TEST_P(MasterImportFormsTest, PartnersAreMatchedByNameAndKeepTheirWholeNote)
{
    const QString path =
        writeFile(u"ImportP.csv"_s,
                  {u"Nazev;Ulice;Mesto;PSC;Mail;KontOsoba;Tel;Fax;Zeme;ICO;DIC;www;KodABRA;Pozn"_s,
                   u"Dodavatel s.r.o.;Hlavní 1;Brno;60200;;Novák;;;CZ;123;;;;pozn; s; středníky"_s,
                   u";Bez jména;;;;;;;;;;;;"_s});
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu2"_s, path);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s)
        << prompt.texts().join(u"|"_s).toStdString();
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu2"_s, path);
    EXPECT_EQ(count(u"Partneri"_s), 1);
    EXPECT_EQ(value(u"SELECT Pozn FROM Partneri"_s).toString(), u"pozn; s; středníky"_s);
    EXPECT_EQ(value(u"SELECT Mesto FROM Partneri"_s).toString(), u"Brno"_s);
}

TEST_P(MasterImportFormsTest, NewMaterialWithALocationIsEnteredIntoStock)
{
    const QString path =
        writeFile(u"ImportM.csv"_s,
                  {u"Kod;Nazev;Mnozstvi;Cena;Jednotka;MinLimit;ObjDoba;Skupina;Umisteni;JinyKod"_s,
                   u"MAT1;Šroub;5;10;ks;1;7;;L1;J1"_s, u"MAT2;Matice;2,5;4;ks;;;;L1;"_s,
                   u"MAT3;Podložka;1;1;ks;;;;;"_s});
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu1"_s, path);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s) << listing().toStdString();
    EXPECT_EQ(count(u"MatCis"_s), 3);
    EXPECT_EQ(value(u"SELECT Cislo FROM CisSklad"_s).toString(), u"UDRZBA"_s);
    EXPECT_EQ(value(u"SELECT Nazev FROM CisSklad"_s).toString(), u"Hlavní sklad údržby"_s);
    EXPECT_EQ(count(u"CisSklUmist"_s), 1);
    EXPECT_EQ(value(u"SELECT Nazev FROM CisSklUmist WHERE Kod = 'L1'"_s).toString(),
              u"Umístění L1"_s);
    EXPECT_EQ(count(u"SkladStav"_s), 2);
    EXPECT_DOUBLE_EQ(money(u"SELECT PrijemKc FROM SkladStav WHERE KodMat = 'MAT1'"_s), 50.0);
    EXPECT_DOUBLE_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'MAT1'"_s).toDouble(),
                     5.0);
    EXPECT_DOUBLE_EQ(money(u"SELECT PrijemKc FROM MatCis WHERE KodMat = 'MAT1'"_s), 50.0);
    EXPECT_EQ(value(u"SELECT CisSklad FROM SkladStav WHERE KodMat = 'MAT2'"_s).toString(),
              u"UDRZBA"_s);

    // An existing material is neither added again nor entered into stock.
    const QString second = writeFile(u"ImportM2.csv"_s, {u"h"_s, u"MAT1;Šroub;5;10;ks;;;;L2;"_s});
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu1"_s, second);
    EXPECT_EQ(count(u"SkladStav"_s), 2);
    EXPECT_EQ(count(u"CisSklUmist"_s), 1);
}

TEST_P(MasterImportFormsTest, RefreshUpdatesExistingMaterialOnly)
{
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu1"_s,
                writeFile(u"ImportM.csv"_s, {u"h"_s, u"MAT1;Šroub;5;10;ks;;;;;"_s}));
    const QString refresh =
        writeFile(u"Refresh.csv"_s,
                  {u"h"_s, u";Bez kódu;1;1;;;;;;"_s, u"MAT1;;7;1 250,50 Kč;;;;;L9;"_s,
                   u"NOVY;Nový;1;1;ks;;;;L1;"_s});
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu1"_s, refresh, u"btnRefresh"_s);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s)
        << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(count(u"MatCis"_s), 1);
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis"_s).toString(), u"Šroub"_s);
    EXPECT_DOUBLE_EQ(money(u"SELECT Cena FROM MatCis"_s), 1250.50);
    EXPECT_EQ(value(u"SELECT Umisteni FROM MatCis"_s).toString(), u"L9"_s);
    EXPECT_EQ(count(u"SkladStav"_s), 0);
}

TEST_P(MasterImportFormsTest, TheMaterialImportAsksFirst)
{
    QAction *action = window->menuAction(u"ImportstrojzexterndatabzeMSExcelu1"_s);
    ASSERT_TRUE(action);
    prompt.queueAnswer(Answer::No);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Import číselníku materiálu byste měli použít"_s));
}

TEST_P(MasterImportFormsTest, TheFeltronaConfirmationOpensOnlyForAConfirmingUser)
{
    const auto shownConfirmation = [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == u"TfrmZadankySklad"_s)
                return widget;
        return static_cast<QWidget *>(nullptr);
    };
    QAction *action = window->menuAction(u"FeltronaZadanky"_s);
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownConfirmation());
    EXPECT_TRUE(prompt.texts().isEmpty());

    db().exec(u"UPDATE UisParam SET ZadankySklad = ? WHERE KodUIS = 1"_s, {true});
    action->trigger();
    QCoreApplication::processEvents();
    QWidget *shown = shownConfirmation();
    ASSERT_TRUE(shown);
    shown->close();
    QCoreApplication::processEvents();
}

TEST_P(MasterImportFormsTest, AKeyRepeatedLaterInTheFileInAnyCaseIsAddedOnce)
{
    // Once in the same batch of lines, once in a later one.
    QStringList lines{u"h"_s, u"MAT1;Šroub;1;1;ks;;;;;"_s, u"Mat1;Kopie;1;1;ks;;;;;"_s};
    for (int n = 0; n < 600; ++n)
        lines.append(u"F%1;Výplň;1;1;ks;;;;;"_s.arg(n));
    lines.append(u"mat1;Jiný šroub;1;1;ks;;;;;"_s);
    lines.append(u"F7;Znovu;1;1;ks;;;;;"_s);
    runFromMenu(u"ImportstrojzexterndatabzeMSExcelu1"_s, writeFile(u"ImportM.csv"_s, lines));
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s) << listing().toStdString();
    EXPECT_EQ(count(u"MatCis"_s), 601);
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'MAT1'"_s).toString(), u"Šroub"_s);
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis WHERE KodMat = 'F7'"_s).toString(), u"Výplň"_s);
}

TEST_P(MasterImportFormsTest, TheCodePageChosenOnTheDialogReadsTheNextImports)
{
    const QString path = folder.filePath(u"ImportS.csv"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(u"h\r\nM-01;Šmeralův lis;;;;;;;\r\n"_s).toUtf8());
    }
    prompt.clear();
    openFromMenu(u"ImportzExcelu1"_s, [](QWidget &dialog) {
        auto *codePage = dialog.findChild<QComboBox *>(u"cbKodovani"_s);
        ASSERT_TRUE(codePage);
        EXPECT_EQ(codePage->currentText(), u"Windows-1250"_s);
        codePage->setFocus();
        QTest::keyClick(codePage, Qt::Key_Down);
        EXPECT_EQ(codePage->currentText(), u"UTF-8"_s);
    });
    QCoreApplication::processEvents();

    runFromMenu(u"ImportzExcelu1"_s, path, u"btnImport"_s, [](QWidget &dialog) {
        auto *codePage = dialog.findChild<QComboBox *>(u"cbKodovani"_s);
        ASSERT_TRUE(codePage);
        EXPECT_EQ(codePage->currentText(), u"UTF-8"_s) << "kept on the workstation";
    });
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s)
        << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(value(u"SELECT Nazev FROM Stroje WHERE EvidCislo = 'M-01'"_s).toString(),
              u"Šmeralův lis"_s);
}

TEST_P(MasterImportFormsTest, AFailedMaterialRunNamesTheCodeAndTheLocationShowsTheStoreUsed)
{
    const QString path =
        writeFile(u"ImportM.csv"_s,
                  {u"h"_s, u"MAT1;Šroub;5;10;ks;1;7;;L1;"_s, u"MAT2;Matice;1;1;ks;hodně;;;;"_s});
    QStringList afterFailure;
    runFromMenu(
        u"ImportstrojzexterndatabzeMSExcelu1"_s, path, u"btnImport"_s, [&](QWidget &dialog) {
            EXPECT_TRUE(dialog.isVisible()) << "a failed run keeps the dialog";
            afterFailure = prompt.texts();
            auto *location = dialog.findChild<QLabel *>(u"Label2"_s);
            ASSERT_TRUE(location);
            EXPECT_TRUE(location->text().contains(u"Umisteni"_s)) << location->text().toStdString();
            QTest::mouseDClick(location, Qt::LeftButton);
        });
    EXPECT_TRUE(afterFailure.contains(u"Import neproběhl v pořádku!"_s))
        << afterFailure.join(u"|"_s).toStdString();
    EXPECT_TRUE(afterFailure.contains(u"Kód materiálu : MAT2"_s))
        << afterFailure.join(u"|"_s).toStdString();
    EXPECT_EQ(prompt.lastText(), u"UDRZBA"_s) << prompt.texts().join(u"|"_s).toStdString();
    EXPECT_EQ(count(u"MatCis"_s), 1);
}

TEST_P(MasterImportFormsTest, TheFeltronaConfirmationAppliesAStartFilterOfToday)
{
    db().exec(u"UPDATE UisParam SET ZadankySklad = ? WHERE KodUIS = 1"_s, {true});
    const QDateTime now = clock.now();
    insertRow(
        u"ZadankyH"_s,
        {{u"Rada"_s, u"Z"_s}, {u"DatVyst"_s, now.addDays(-1)}, {u"NazevZadanky"_s, u"včera"_s}});
    insertRow(u"ZadankyH"_s,
              {{u"Rada"_s, u"Z"_s}, {u"DatVyst"_s, now}, {u"NazevZadanky"_s, u"ráno"_s}});
    insertRow(u"ZadankyH"_s,
              {{u"Rada"_s, u"Z"_s},
               {u"DatVyst"_s, now.addSecs(3600)},
               {u"NazevZadanky"_s, u"poledne"_s}});
    db().exec(u"INSERT INTO UISFiltr ("_s + db().dialect().identifier(u"User"_s) + u", "_s
                  + db().dialect().identifier(u"File"_s)
                  + u", Popis, Filter, JeVstupni) VALUES (1, 'ZadankyH', 'vstup', ?, ?)"_s,
              {u"DatVyst >= '(TODAY)'"_s, true});
    core::data::TableDataset &entryFilters = module<core::modules::TDM>().UISfiltrVstupni;
    entryFilters.isActive() ? entryFilters.refresh() : entryFilters.open();

    QAction *action = window->menuAction(u"FeltronaZadanky"_s);
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    QCoreApplication::processEvents();
    stock::TfrmZadankySklad *shown = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<stock::TfrmZadankySklad *>(widget); form && form->isVisible())
            shown = form;
    ASSERT_TRUE(shown);
    core::data::TableDataset &heads = shown->heads();
    const QString current = heads[u"NazevZadanky"_s].asString();
    QStringList names;
    for (heads.first(); !heads.eof(); heads.next())
        names << heads[u"NazevZadanky"_s].asString();
    EXPECT_EQ(names, (QStringList{u"ráno"_s, u"poledne"_s}));
    EXPECT_EQ(current, u"poledne"_s) << "on the last requisition";
    shown->close();
    QCoreApplication::processEvents();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MasterImportFormsTest);
