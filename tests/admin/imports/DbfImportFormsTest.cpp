#include "ScreenFixture.h"

#include "admin/imports/forms/TfrmImportDbf.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/log/VypisLog.h"
#include "core/services/Money.h"
#include "core/text/CodePage1250.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <shapefil.h>

#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// A column of a test file: its name, 'C' text or 'N' number.
struct Column
{
    const char *name;
    DBFFieldType type;
};

class DbfImportFormsTest : public apptest::ScreenTest
{
protected:
    // Writes a dBASE file with shapelib; an empty value is left null.
    QString writeDbf(const QString &name, const std::vector<Column> &columns,
                     const QList<QStringList> &rows, bool utf8 = false)
    {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
        EXPECT_TRUE(dbf);
        for (const Column &column : columns)
            DBFAddField(dbf, column.name, column.type, column.type == FTString ? 60 : 12,
                        column.type == FTString ? 0 : 2);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < int(columns.size()); ++c) {
                const QString value = rows.at(r).value(c);
                if (value.isEmpty())
                    DBFWriteNULLAttribute(dbf, r, c);
                else if (columns[size_t(c)].type == FTString)
                    DBFWriteStringAttribute(
                        dbf, r, c,
                        (utf8 ? value.toUtf8() : core::text::encodeCp1250(value)).constData());
                else
                    DBFWriteDoubleAttribute(dbf, r, c, value.toDouble());
            }
        DBFClose(dbf);
        return path;
    }

    // Opens the menu item, picks the file in the file dialog and runs
    // "Import" as a user does, with beforeRun and afterRun on the dialog;
    // answers the new records' lines of the log.
    QStringList runFromMenu(const QString &item, const QString &path,
                            std::function<void(QWidget &)> beforeRun = {},
                            std::function<void(QWidget &)> afterRun = {})
    {
        prompt.clear();
        prompt.queueAnswer(Answer::Yes); // the caution question, where asked
        prompt.queueAnswer(Answer::Yes);
        openFromMenu(item, [&](QWidget &chooser) {
            auto *files = qobject_cast<QFileDialog *>(&chooser);
            ASSERT_TRUE(files);
            whenModalShows([&](QWidget &dialog) {
                auto *import = dialog.findChild<QPushButton *>(u"btnImport"_s);
                ASSERT_TRUE(import);
                QTimer::singleShot(0, [] {
                    if (QWidget *log = QApplication::activeModalWidget();
                        log && !log->objectName().startsWith(u"TfrmImport"_s))
                        log->close();
                });
                if (beforeRun)
                    beforeRun(dialog);
                import->click();
                if (afterRun)
                    afterRun(dialog);
            });
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept();
        });
        QCoreApplication::processEvents();
        // Without the main window's log window the lines come in one message.
        QStringList logged;
        for (const QString &text : prompt.texts())
            for (const QString &line : text.split(u'\n'))
                if (line.startsWith(u" importován"_s))
                    logged << line;
        return logged;
    }

    QVariant value(const QString &sql) { return db().scalar(sql); }
};

TEST_P(DbfImportFormsTest, MachinesAreAddedThenUpdatedKeepingNullColumns)
{
    const std::vector<Column> columns{{"EVIDCISLO", FTString}, {"NAZEV", FTString},
                                      {"VYROBCE", FTString},   {"NAZEVUDRZB", FTString},
                                      {"CENA", FTDouble},      {"CIZI", FTString}};
    const QStringList first =
        runFromMenu(u"ImportstrojzDBF1"_s,
                    writeDbf(u"stroje.dbf"_s, columns,
                             {{u"M1"_s, u"Lis"_s, u"Šmeral"_s, u"Revize"_s, u"1250.5"_s, u"x"_s},
                              {u"M2"_s, u"Vrtačka"_s, u""_s, u""_s, u""_s, u""_s}}));
    EXPECT_TRUE(prompt.texts().contains(u"Import proběhl v pořádku."_s))
        << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(
        first,
        (QStringList{u" importován nový stroj č. - M1"_s, u" importován nový stroj č. - M2"_s}));
    EXPECT_EQ(count(u"Stroje"_s), 2);
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_EQ(value(u"SELECT NazevUdrzba%1 FROM Stroje WHERE EvidCislo = 'M1'"_s.arg(kind))
                      .toString(),
                  u"Revize"_s);
    EXPECT_DOUBLE_EQ(core::services::Money::fromSqlValue(
                         value(u"SELECT Cena FROM Stroje WHERE EvidCislo = 'M1'"_s))
                         .toDouble(),
                     1250.5);

    const QStringList second =
        runFromMenu(u"ImportstrojzDBF1"_s,
                    writeDbf(u"stroje2.dbf"_s, columns,
                             {{u"M1"_s, u"Lis nový"_s, u""_s, u""_s, u""_s, u""_s}}));
    EXPECT_TRUE(second.isEmpty()) << second.join(u'|').toStdString();
    EXPECT_EQ(count(u"Stroje"_s), 2);
    EXPECT_EQ(value(u"SELECT Nazev FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Lis nový"_s);
    EXPECT_EQ(value(u"SELECT Vyrobce FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Šmeral"_s);
}

TEST_P(DbfImportFormsTest, APartnerWithoutItsOutsideCodeIsNotAddedTwice)
{
    const QString path = writeDbf(
        u"partneri.dbf"_s, {{"NAZEV", FTString}, {"MESTO", FTString}, {"KODABRA", FTString}},
        {{u"Dodavatel"_s, u"Brno"_s, u""_s}, {u"Odběratel"_s, u"Zlín"_s, u"A1"_s}});
    EXPECT_EQ(runFromMenu(u"imp1"_s, path).size(), 2);
    EXPECT_TRUE(runFromMenu(u"imp1"_s, path).isEmpty());
    EXPECT_EQ(count(u"Partneri"_s), 2);
}

TEST_P(DbfImportFormsTest, ANewMaterialWithALocationIsEnteredIntoStock)
{
    const std::vector<Column> columns{{"KODMAT", FTString},
                                      {"NAZEVMAT", FTString},
                                      {"MNOZSTVI", FTDouble},
                                      {"CENA", FTDouble},
                                      {"UMISTENI", FTString}};
    const QStringList logged = runFromMenu(
        u"ImportselnkumateriluzexternhoDBFsouboruMSExcelu1"_s,
        writeDbf(u"mat.dbf"_s, columns, {{u"MAT1"_s, u"Šroub"_s, u"5"_s, u"10"_s, u"L1"_s}}));
    EXPECT_EQ(logged, QStringList{u" importován nový kód materiálu - MAT1"_s});
    EXPECT_EQ(value(u"SELECT Cislo FROM CisSklad"_s).toString(), u"UDRZBA"_s);
    EXPECT_EQ(count(u"SkladStav"_s), 1);
    EXPECT_DOUBLE_EQ(core::services::Money::fromSqlValue(
                         value(u"SELECT PrijemKc FROM SkladStav WHERE KodMat = 'MAT1'"_s))
                         .toDouble(),
                     50.0);
    // Updating it enters nothing.
    runFromMenu(u"ImportselnkumateriluzexternhoDBFsouboruMSExcelu1"_s,
                writeDbf(u"mat2.dbf"_s, columns, {{u"MAT1"_s, u""_s, u"7"_s, u""_s, u"L2"_s}}));
    EXPECT_EQ(count(u"SkladStav"_s), 1);
    EXPECT_EQ(value(u"SELECT NazevMat FROM MatCis"_s).toString(), u"Šroub"_s);
}

TEST_P(DbfImportFormsTest, TheCodePageChosenOnACsvDialogReadsTheDbfFilesToo)
{
    openFromMenu(u"ImportzExcelu1"_s, [](QWidget &dialog) {
        auto *codePage = dialog.findChild<QComboBox *>(u"cbKodovani"_s);
        ASSERT_TRUE(codePage);
        codePage->setFocus();
        QTest::keyClick(codePage, Qt::Key_Down);
        EXPECT_EQ(codePage->currentText(), u"UTF-8"_s);
    });
    QCoreApplication::processEvents();
    runFromMenu(u"ImportstrojzDBF1"_s,
                writeDbf(u"stroje.dbf"_s, {{"EVIDCISLO", FTString}, {"NAZEV", FTString}},
                         {{u"M1"_s, u"Šmeralův lis"_s}}, true));
    EXPECT_EQ(value(u"SELECT Nazev FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Šmeralův lis"_s);
}

TEST_P(DbfImportFormsTest, TheFileAndTheTargetAreBrowsedByTheirNavigators)
{
    using Button = ui::forms::DatasetNavigator::Button;
    const QString path =
        writeDbf(u"stroje.dbf"_s, {{"EVIDCISLO", FTString}, {"NAZEV", FTString}},
                 {{u"M1"_s, u"Lis"_s}, {u"M2"_s, u"Vrtačka"_s}, {u"M3"_s, u"Bruska"_s}});
    runFromMenu(
        u"ImportstrojzDBF1"_s, path,
        [](QWidget &dialog) {
            auto *form = qobject_cast<admin::imports::TfrmImportDbf *>(&dialog);
            ASSERT_TRUE(form);
            core::data::MemDataset &file = form->fileRecords();
            EXPECT_EQ(file[u"EVIDCISLO"_s].asString(), u"M1"_s);
            auto *navigator =
                dialog.findChild<ui::forms::DatasetNavigator *>(u"gridDbfNavigator"_s);
            ASSERT_TRUE(navigator);
            EXPECT_FALSE(navigator->button(Button::Insert)->isVisible()) << "the file is only read";
            navigator->button(Button::Last)->click();
            EXPECT_EQ(file[u"EVIDCISLO"_s].asString(), u"M3"_s);
            EXPECT_EQ(file[u"NAZEV"_s].asString(), u"Bruska"_s);
            ASSERT_TRUE(dialog.findChild<ui::forms::DatasetNavigator *>(u"gridCilNavigator"_s));
        },
        [](QWidget &dialog) {
            // The target grid, held during the run, shows the new machines.
            auto *target = dialog.findChild<ui::forms::DatasetGrid *>(u"gridCil"_s);
            ASSERT_TRUE(target);
            QCoreApplication::processEvents();
            EXPECT_EQ(target->model()->rowCount(), 3);
        });
    EXPECT_EQ(count(u"Stroje"_s), 3);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DbfImportFormsTest);
