/*
 * Drives the failure register through its windows: a case inserts rows, opens the register on a
 * report, triggers actions or timers, and then compares datasets, labels, files and tables with
 * what it expects. The fixture gives the common data and the helpers for that path. Cases lean on
 * shared state, namely the main window, the recorded prompts, the temporary folder and the clock,
 * so prompts are cleared before a step whose messages count. Answers and handlers for modal
 * windows are set before the action that needs them.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "failures/forms/MaterialImportWizard.h"
#include "failures/forms/ReportMaterialPage.h"
#include "failures/forms/ReportPanelPlus.h"
#include "failures/forms/ReportPrintMenu.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniPanel.h"
#include "PdfText.h"
#include "shell/forms/TfrmMain.h"
#include "stock/forms/TfrmCisMat.h"
#include "shell/jobs/BackgroundJobs.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using failures::TfrmHlaseniPanel;

namespace {

// What a failure report cost and needs, as a user of the register meets it:
// the machine L-01 with report 1 (two maintenance records) and report 2
// (none), the catalogue with material M-1 at 8.00.
class ReportCostsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns to this function, so it has to
        // stop here before it uses the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A Param row is added only when the table is empty, so a row that is already there is
        // kept and not doubled.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        for (int number : {1, 2})
            insertRow(u"Hlaseni"_s,
                      {{u"PorHlas"_s, number},
                       {u"EvidCislo"_s, u"L-01"_s},
                       {u"Kdo"_s, u"MASTER"_s},
                       {u"Popis"_s, u"Report %1"_s.arg(number)}});
        // The code M-1 and the other code J-1 differ on purpose: a test can tell by which of the
        // two a material was found, and that the missing one was filled in.
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"M-1"_s},
                   {u"JinyKodMat"_s, u"J-1"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Jednotka"_s, u"ks"_s},
                   {u"Cena"_s, money(8.0)}});
        // The one worker in the register. Tests use numbers such as 7 and 99 for people who cannot
        // be found.
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 1042}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    }

    // Prices are bound in the form that Money gives for SQL, not as a raw double.
    static QVariant money(double amount)
    {
        return core::services::Money::fromDouble(amount).toSqlValue();
    }
    // The record belongs to report 1 whatever its number, so report 2 stays without maintenance.
    // Machine L-01, kind OPR and pc form the key that worker() and material() repeat to attach
    // their rows.
    void maintenance(int pc, double internal, const QString &note)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, 1},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"IntNaklady"_s, internal},
                   {u"Poznamka"_s, note}});
    }
    // The person need not exist in Pracovnici, and the same person may stand under several
    // records.
    void worker(int pc, int person, double hours)
    {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"OsobniCislo"_s, person},
                   {u"Hodiny"_s, hours},
                   {u"KodProfs"_s, u"E"_s}});
    }
    // A price of 0 stands for no recorded price: the panel then takes the catalogue's 8.00.
    void material(int pc, const QString &code, double quantity, double price)
    {
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"CenaMJ"_s, money(price)}});
    }

    // Opens the register from the menu, fetches its window from the host and moves the shared
    // dataset to the wanted report. It returns null if the window is not of the expected type, so
    // callers assert the result. EXPECT is used inside because ASSERT needs a function returning
    // void.
    TfrmHlaseni *openRegister(int current)
    {
        window->menuAction(u"Hlen1"_s)->trigger();
        auto *r = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
        if (r)
            EXPECT_TRUE(reports().locate(u"PorHlas"_s, {current}));
        return r;
    }
    // The dataset the open register works on; moving its cursor changes the report that the pages
    // and the panel show.
    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseniAll; }

    // Reads from the first record to the end and leaves the cursor there, so a test that needs a
    // current record must locate it again. Values stay variants, which keeps a null apart from 0
    // or an empty text.
    static QList<QVariantList> rows(core::data::Dataset &list, const QStringList &fields)
    {
        QList<QVariantList> all;
        for (list.first(); !list.eof(); list.next()) {
            QVariantList row;
            for (const QString &field : fields)
                row << list[field].value();
            all << row;
        }
        return all;
    }
    // A workbook of text cells by row (row 1 first), columns A on.
    QString workbook(const QString &name, const QList<QStringList> &cells)
    {
        // A name used again overwrites the earlier file, which the loop over failing imports
        // relies on.
        const QString path = folder.filePath(name);
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        for (qsizetype r = 0; r < cells.size(); ++r)
            for (qsizetype c = 0; c < cells[r].size(); ++c) {
                const QString &cell = cells[r][c];
                bool number = false;
                const double value = cell.toDouble(&number);
                // An empty string leaves the cell unwritten, so an empty list makes a wholly blank
                // row that still takes up its row number.
                if (cell.isEmpty())
                    continue;
                if (number)
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value, nullptr);
                else
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                           cell.toUtf8().constData(), nullptr);
            }
        // Closing is what writes the file and frees the workbook; before it there is nothing at
        // the path to import.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }
    // "Import XLSX" from the material page's pop-up, of the file.
    void importFile(TfrmHlaseni &r, const QString &path)
    {
        r.showTab(u"tabHlaseniMat"_s);
        failures::ReportMaterialPage &page = r.materialPage();
        // The chooser is replaced before the action is triggered, so the import gets its path
        // without a file dialog. The path is captured by value and stays valid in the page after
        // this helper returns.
        page.setFileChooser([path] { return path; });
        QAction *item = page.grid()->findChild<QAction *>(u"ImportXLSX"_s);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(item);
        item->trigger();
    }
    // The rows as text; null is empty.
    QList<QStringList> stored(const QString &sql)
    {
        QList<QStringList> all;
        QSqlQuery query = db().exec(sql);
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i).toString();
            all << row;
        }
        return all;
    }

    static void doubleClick(QWidget *on)
    {
        // Only the double-click event is made, without the presses and releases around it.
        // sendEvent delivers it at once, so the effect can be checked on the next line.
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5),
                          on->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(on, &click);
    }
};

TEST_P(ReportCostsTest, PanelPlusListsEveryRecordsWorkersAndValuesTheMaterial)
{
    maintenance(1, 100.0, u"první"_s);
    maintenance(2, 20.0, u"druhá"_s);
    worker(1, 1042, 1.5);
    worker(2, 1042, 2.0);
    // Person 7 is not in Pracovnici; the row must stay in the list with a null name instead of
    // dropping out.
    worker(2, 7, 0.5);
    // The two materials cover both price sources: 2 × 12.5 = 25 from the recorded price, and 3 ×
    // 8.00 = 24 from the catalogue because the recorded one is 0.
    material(1, u"M-1"_s, 2.0, 12.5);
    material(2, u"M-1"_s, 3.0, 0.0);
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    r->resize(1200, 700);
    auto *label = r->findChild<QLabel *>(u"lblPanelPlus"_s);
    ASSERT_TRUE(label);
    // Emits the signal that a click on the link would send, so no position inside the label is
    // needed.
    Q_EMIT label->linkActivated(u"panel"_s);
    TfrmHlaseniPanel *panel = r->panelPlus().panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), r);
    // QRect::right() is left + width - 1, hence the + 1 before it is compared with a distance from
    // the register's right edge.
    EXPECT_EQ(panel->geometry().right() + 1, r->width() - TfrmHlaseniPanel::rightGap);
    EXPECT_EQ(panel->y(), 0);

    // Not merged: 1042 twice, with the hours of each record, in number order.
    EXPECT_EQ(rows(panel->summary().rxPrac, {u"OsobniCislo"_s, u"Hodiny"_s, u"PrijmeniCalc"_s}),
              (QList<QVariantList>{
                  {7, 0.5, QVariant()}, {1042, 1.5, u"Novák"_s}, {1042, 2.0, u"Novák"_s}}));
    // The recorded price, else the catalogue's.
    core::data::Dataset &material = panel->summary().rxMat;
    QList<double> totals;
    for (material.first(); !material.eof(); material.next()) {
        totals << material[u"CenaCelkemCalc"_s].asFloat();
        EXPECT_EQ(material[u"NazevMatCalc"_s].asString(), u"Ložisko"_s);
    }
    // The order of the material rows is not part of the expectation, so the totals are sorted
    // before comparing.
    std::sort(totals.begin(), totals.end());
    EXPECT_EQ(totals, (QList<double>{24.0, 25.0}));
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblPocet"_s)->text(), u"2"_s);
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblIntNaklady"_s)->text(),
              r->details().ffqNaklady[u"IntNaklady"_s].asString());
    // Without this, the comparison above would also hold if the label and the dataset were both
    // empty.
    EXPECT_FALSE(panel->findChild<QLabel *>(u"lblIntNaklady"_s)->text().isEmpty());

    // The strip switches the note; the choice is the user's next time.
    auto *note = panel->findChild<QTextEdit *>(u"RxDBRichEdit"_s);
    // The starting state is read, not assumed, and the checks after the double click expect its
    // opposite.
    const bool noteShown = !note->isHidden();
    EXPECT_EQ(panel->height(),
              noteShown ? TfrmHlaseniPanel::highHeight : TfrmHlaseniPanel::lowHeight);
    doubleClick(panel->findChild<QLabel *>(u"LMDDockLabel1"_s));
    EXPECT_EQ(panel->height(),
              noteShown ? TfrmHlaseniPanel::lowHeight : TfrmHlaseniPanel::highHeight);
    EXPECT_EQ(note->isHidden(), noteShown);

    // The report without maintenance: zero counts, empty lists.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    // The open panel follows the register's dataset: it was neither closed nor reopened after the
    // move to report 2.
    EXPECT_TRUE(panel->summary().rxPrac.isEmpty());
    EXPECT_TRUE(panel->summary().rxMat.isEmpty());
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblPocet"_s)->text(), u"0"_s);

    // The list's pop-up opens the same one panel; a double click closes it.
    QAction *item = r->SMDBGrid8()->findChild<QAction *>(u"PanelPlus1"_s);
    ASSERT_TRUE(item);
    item->trigger();
    // The panel is already open, so a second one here would mean that the action makes a new panel
    // at each call.
    EXPECT_EQ(r->findChildren<TfrmHlaseniPanel *>().size(), 1);
    doubleClick(panel);
    // The closed panel is deleted through a posted DeferredDelete event. It is delivered here by
    // hand, since the test does not return to an event loop before panel() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r->panelPlus().panel(), nullptr);
    r->close();
}

TEST_P(ReportCostsTest, ImportXlsxAddsUnknownCodesOnceAndMultipliesByTheLength)
{
    // The six columns in the order the import reads them: module, quantity, name, other code,
    // length and unit.
    const QStringList header{u"Modul"_s,    u"Množství"_s, u"Název"_s,
                             u"Jiný kód"_s, u"Délka"_s,    u"MJ"_s};
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);

    importFile(*r, workbook(u"header.xlsx"_s, {header}));
    EXPECT_EQ(count(u"HlaseniMat"_s), 0) << "a header alone imports nothing";

    // The prompts are counted further down, so those of the header-only import must not be among
    // them.
    prompt.clear();
    // Row 2 gives 3 × 2.5 = 7.5 and keeps the sum as its note. Row 3 has no code and is left out.
    // Row 4 repeats X-9 without a length, so its quantity stays 1 with no note. Row 5 has no
    // quantity and is stored with 0, its material found by the other code J-1.
    importFile(*r,
               workbook(u"parts.xlsx"_s,
                        {header,
                         {u"M1"_s, u"3"_s, u"Nový díl"_s, u"X-9"_s, u"2.5"_s, u"m"_s},
                         {u"M1"_s, u"4"_s, u"Bez kódu"_s, QString(), u"2"_s, u"ks"_s},
                         {u"M2"_s, u"1"_s, u"Nový díl"_s, u"X-9"_s, QString(), u"kg"_s},
                         {QString(), QString(), u"Ložisko"_s, u"J-1"_s}}));
    EXPECT_EQ(stored(u"SELECT KodMat, JinyKodMat, Mnozstvi, KodModul, Pozn FROM HlaseniMat "
                     "WHERE PorHlas = 1 ORDER BY KodMat, KodModul"_s),
              (QList<QStringList>{{u"M-1"_s, u"J-1"_s, u"0"_s, QString(), QString()},
                                  {u"X-9"_s, u"X-9"_s, u"7.5"_s, u"M1"_s, u"3 * 2,5"_s},
                                  {u"X-9"_s, u"X-9"_s, u"1"_s, u"M2"_s, QString()}}));
    // The unknown code went into both code columns. The unit is m from row 2, so the kg of row 4
    // did not change the material.
    EXPECT_EQ(stored(u"SELECT KodMat, JinyKodMat, NazevMat, Jednotka FROM MatCis "
                     "WHERE KodMat = 'X-9'"_s),
              (QList<QStringList>{{u"X-9"_s, u"X-9"_s, u"Nový díl"_s, u"m"_s}}))
        << "added once, with the unit of the row that added it";
    // X-9 stands in two rows, but the user is told once.
    EXPECT_EQ(prompt.texts().filter(u"doplněn do číselníku materiálu"_s).size(), 1);
    EXPECT_EQ(module<core::modules::TDMdiag>().nxHlaseniMat.recordCount(), 3)
        << "the page shows them";
    r->close();
}

TEST_P(ReportCostsTest, TheHiddenImportWizardTakesTheMappedColumnsAndAddsNoMaterial)
{
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    r->showTab(u"tabHlaseniMat"_s);
    // The action is hidden in the pop-up, so the test finds it by name and triggers it directly.
    QAction *item = r->materialPage().grid()->findChild<QAction *>(u"Import1"_s);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isVisible()) << "designed hidden";
    const QString mappingFile = folder.filePath(u"mapovani.ini"_s);
    // Clears the field and then sends key by key, so the edit takes the text as typed input. A
    // missing field ends only this lambda.
    const auto type = [](QWidget &wizard, const QString &name, const QString &text) {
        auto *edit = wizard.findChild<QLineEdit *>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        edit->clear();
        QTest::keyClicks(edit, text);
    };
    const auto button = [](QWidget &wizard, const QString &name) {
        return wizard.findChild<QPushButton *>(name);
    };
    const auto boxButton = [](QWidget &wizard, QDialogButtonBox::StandardButton which) {
        return wizard.findChild<QDialogButtonBox *>()->button(which);
    };
    // The user's file and columns typed into the wizard, the mapping saved, then OK.
    const auto runWizard = [&](const QString &path, const QList<std::pair<QString, QString>> &map) {
        // The handler has to be set before trigger(), which opens the wizard. The handler leaves
        // it with OK or Cancel, so the modal window does not stay open.
        whenModalShows([&](QWidget &wizard) {
            // The cast to a reference throws if another window came up, so the steps below cannot
            // run against the wrong one.
            dynamic_cast<failures::MaterialImportWizard &>(wizard).setMappingFileChooser(
                [&](bool) { return mappingFile; });
            QPushButton *ok = boxButton(wizard, QDialogButtonBox::Ok);
            // OK is tried twice too early, first without a file and then with "1" as a column,
            // which is not a column letter. Each time the wizard must stay open for the rest of
            // the steps.
            ok->click();
            EXPECT_TRUE(wizard.isVisible()) << "no file chosen yet";
            type(wizard, u"edtSoubor"_s, path);
            type(wizard, u"edtKodMat"_s, u"1"_s);
            ok->click();
            EXPECT_TRUE(wizard.isVisible()) << "no such column";
            type(wizard, u"edtKodMat"_s, QString());
            for (const auto &[field, column] : map)
                type(wizard, u"edt"_s + field, column);
            // Saved before OK closes the wizard; the next wizard in this test loads this file.
            button(wizard, u"btnUlozitMapovani"_s)->click();
            ok->click();
        });
        item->trigger();
    };
    // Row 2 is found by its code, with "2,5" as text; row 3 by its other code. Rows 4 and 5 name
    // codes the catalogue lacks, and row 6 is blank and passes without a message. Row 7 has a
    // known code but an unknown other code, and that alone leaves it out, which is why X-0 is
    // reported twice.
    const QString parts = workbook(u"wizard.xlsx"_s,
                                   {{u"Kód"_s, u"Jiný"_s, u"Množství"_s, u"Modul"_s},
                                    {u"M-1"_s, QString(), u"2,5"_s, u"M1"_s},
                                    {QString(), u"J-1"_s, u"1"_s, u"M2"_s},
                                    {u"NEZNÁMÝ"_s, QString(), u"1"_s, u"M3"_s},
                                    {QString(), u"X-0"_s, u"1"_s, u"M4"_s},
                                    {},
                                    {u"M-1"_s, u"X-0"_s, u"4"_s, u"M5"_s}});
    prompt.clear();
    // The first column is typed as a small "a"; the mapping loaded later shows "A", so letters are
    // accepted in either case and kept as capitals.
    runWizard(parts,
              {{u"KodMat"_s, u"a"_s},
               {u"JinyKodMat"_s, u"B"_s},
               {u"Mnozstvi"_s, u"C"_s},
               {u"KodModul"_s, u"D"_s}});
    EXPECT_EQ(stored(u"SELECT KodMat, JinyKodMat, Mnozstvi, KodModul FROM HlaseniMat "
                     "WHERE PorHlas = 1 ORDER BY KodModul"_s),
              (QList<QStringList>{{u"M-1"_s, u"J-1"_s, u"2.5"_s, u"M1"_s},
                                  {u"M-1"_s, u"J-1"_s, u"1"_s, u"M2"_s}}))
        << "the header skipped; a code or other code the catalogue lacks leaves its row out";
    EXPECT_EQ(count(u"MatCis"_s), 1) << "nothing added to the catalogue";
    EXPECT_TRUE(
        prompt.texts().contains(u"Kód materiálu (KodMat) \"NEZNÁMÝ\" není v číselníku materiálu!\n"
                                "Jiný kód (JinyKodMat) \"X-0\" není v číselníku materiálu!\n"
                                "Jiný kód (JinyKodMat) \"X-0\" není v číselníku materiálu!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    // The page's dataset must hold the imported rows without being reopened by the test.
    EXPECT_EQ(module<core::modules::TDMdiag>().nxHlaseniMat.recordCount(), 2);

    // The saved mapping loaded into a new wizard; cancelled, nothing is imported.
    whenModalShows([&](QWidget &wizard) {
        dynamic_cast<failures::MaterialImportWizard &>(wizard).setMappingFileChooser(
            [&](bool) { return mappingFile; });
        // Typed before loading to show that a loaded mapping replaces all fields: Pozn was not
        // saved, so its "F" is emptied.
        type(wizard, u"edtPozn"_s, u"F"_s);
        button(wizard, u"btnNacistMapovani"_s)->click();
        const auto text = [&](const QString &name) {
            return wizard.findChild<QLineEdit *>(name)->text();
        };
        EXPECT_EQ(text(u"edtKodMat"_s), u"A"_s);
        EXPECT_EQ(text(u"edtKodModul"_s), u"D"_s);
        EXPECT_EQ(text(u"edtPozn"_s), QString()) << "not in the mapping";
        boxButton(wizard, QDialogButtonBox::Cancel)->click();
    });
    item->trigger();
    EXPECT_EQ(count(u"HlaseniMat"_s), 2);

    // A quantity that is no number undoes the whole file and names its row.
    prompt.clear();
    // Row 2 is valid and would be stored alone, so the unchanged count of 2 shows that it was
    // undone with row 3. Rows are numbered as in the sheet, the header being row 1. Column Z lies
    // beyond the data, and the message still names the quantity's row.
    runWizard(workbook(u"wrong.xlsx"_s,
                       {{u"Kód"_s, u"Množství"_s}, {u"M-1"_s, u"1"_s}, {u"M-1"_s, u"tři"_s}}),
              {{u"KodMat"_s, u"A"_s}, {u"Mnozstvi"_s, u"B"_s}, {u"KodModul"_s, u"Z"_s}});
    EXPECT_EQ(count(u"HlaseniMat"_s), 2);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba importu: Řádek 3"_s))
        << prompt.lastText().toStdString();
    r->close();
}

TEST_P(ReportCostsTest, TheCodesEllipsisPicksFromTheMaterialCardUnlessOneIsOpen)
{
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    r->showTab(u"tabHlaseniMat"_s);
    failures::ReportMaterialPage &page = r->materialPage();
    bool opened = false;
    // Only OK is pressed in the card, so its current material is taken; the catalogue holds just
    // M-1.
    whenModalShows([&](QWidget &modal) {
        auto &card = dynamic_cast<stock::TfrmCisMat &>(modal);
        opened = true;
        card.okButton()->click();
    });
    page.GridHlaseniMatEditButtonClick();
    EXPECT_TRUE(opened);
    // The pick makes a new row for the current report and fills both codes from the catalogue.
    EXPECT_EQ(stored(u"SELECT PorHlas, KodMat, JinyKodMat FROM HlaseniMat"_s),
              (QList<QStringList>{{u"1"_s, u"M-1"_s, u"J-1"_s}}));

    // A card open elsewhere: nothing opens, nothing changes.
    context->shellValues.JeOtevrenCisMat = true;
    opened = false;
    // A guard against hanging: if a card did open, the call below would wait for it, and this
    // timer closes it and records the fact so that the test fails instead.
    QTimer::singleShot(0, r, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    page.GridHlaseniMatEditButtonClick();
    // With no card open the timer is still pending. It runs here, while the variable it refers to
    // exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    // The flag belongs to the shared shell values and is reset before the register is used
    // further.
    context->shellValues.JeOtevrenCisMat = false;
    EXPECT_EQ(count(u"HlaseniMat"_s), 1);
    r->close();
}

TEST_P(ReportCostsTest, TheHiddenExcelExportWritesTheListOrSaysItIsEmpty)
{
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    auto *menu = r->findChild<failures::ReportPrintMenu *>();
    ASSERT_TRUE(menu);
    QAction *excel = r->findChild<QAction *>(u"ExportExcel1"_s);
    ASSERT_TRUE(excel);
    EXPECT_FALSE(excel->isVisible()) << "designed hidden";
    const QString path = folder.filePath(u"seznam"_s);
    // The chosen path has no extension; the export adds .xlsx, as the check on the file shows.
    menu->setExportFileChooser([path] { return path; });
    prompt.queueAnswer(core::Prompt::Answer::No); // not opened afterwards
    excel->trigger();
    EXPECT_GT(QFileInfo(path + u".xlsx"_s).size(), 0);

    // No report has number 99, so the filter empties the list without deleting anything. The
    // export then tells this in a single message.
    r->ManazPrehledFiltr(u"PorHlas = 99"_s);
    prompt.clear();
    excel->trigger();
    EXPECT_EQ(prompt.texts(), QStringList{u"Žádná hlášení pro export!"_s});
    r->close();
}

TEST_P(ReportCostsTest, TheReportsEwoSheetsNameTheirPeopleByExactKeys)
{
    // Two kinds of people are named by number: ZodOsoba is a user's KODUIS, OpaProtiKdo1 to 3 are
    // workers' OsobniCislo. A lookup in the wrong table would give another name or none.
    insertRow(u"EWO"_s,
              {{u"EvidCisloStroje"_s, u"L-01"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"PorHlas"_s, 1},
               {u"ZodOsoba"_s, 1},
               {u"OpaProtiKdo1"_s, 1042},
               {u"OpaProtiKdo2"_s, 99}});
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    core::data::TableDataset &sheets = r->details().tblEWO;
    sheets.open();
    ASSERT_EQ(sheets.recordCount(), 1);
    // Checked first, because the comparison below would also hold for two empty texts.
    EXPECT_FALSE(sheets[u"UdrzbarLookUp"_s].asString().isEmpty()) << "the logged user's name";
    EXPECT_EQ(sheets[u"UdrzbarLookUp"_s].asString(),
              db().scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = 1"_s).toString());
    // Surname first, then the first name, joined by a space.
    EXPECT_EQ(sheets[u"OpaProtiKdo1LookUp"_s].asString(), u"Novák Petr"_s);
    EXPECT_EQ(sheets[u"OpaProtiKdo2LookUp"_s].asString(), QString()) << "no such worker";
    EXPECT_EQ(sheets[u"OpaProtiKdo3LookUp"_s].asString(), QString()) << "none given";
    sheets.close();
    r->close();
}

TEST_P(ReportCostsTest, TheReportsEwoSheetsShowTheirRecordAndTheTimeBetweenFailures)
{
    maintenance(1, 10.0, u"první"_s);
    // maintenance() leaves these two columns out, so they are filled here for the sheet to show.
    db().exec(u"UPDATE Udrzby SET NazevModul = ?, Trvani = ? WHERE ProfPC = 1"_s,
              {u"Hydraulika"_s, 2.5});
    for (int pc : {1, 7}) // the second sheet's record does not exist
        insertRow(u"EWO"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, 1}});
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    core::data::TableDataset &sheets = r->details().tblEWO;
    // The values sit on both sides of each limit: up to 60 stays minutes, up to 1440 becomes
    // hours, above that days. Fractions are cut off: 61 / 60 gives 1h and 4000 / 1440 = 2.78 gives
    // 2d. Null reads as 0, a negative time as empty text.
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), u"0"_s}, {0, u"0"_s},     {60, u"60m"_s},  {61, u"1h"_s},
        {1440, u"24h"_s},     {1441, u"1d"_s}, {4000, u"2d"_s}, {-5, QString()},
    };
    for (const auto &[minutes, text] : cases) {
        SCOPED_TRACE(minutes.toString().toStdString());
        // A null is bound with the type Int, as QVariant() alone carries no type for the column.
        db().exec(u"UPDATE EWO SET TBF = ?"_s,
                  {minutes.isNull() ? QVariant(QMetaType(QMetaType::Int)) : minutes});
        // The update goes past the dataset, so it is reopened to read the new value; that loses
        // the position, and the sheet has to be located again.
        sheets.close();
        sheets.open();
        ASSERT_EQ(sheets.recordCount(), 2);
        ASSERT_TRUE(sheets.locate(u"ProfPC"_s, {1}));
        EXPECT_EQ(sheets[u"TBFcalc"_s].asString(), text);
    }
    EXPECT_EQ(sheets[u"NazevModulCalc"_s].asString(), u"Hydraulika"_s);
    EXPECT_DOUBLE_EQ(sheets[u"TrvaniCalc"_s].asFloat(), 2.5);
    ASSERT_TRUE(sheets.locate(u"ProfPC"_s, {7}));
    EXPECT_EQ(sheets[u"NazevModulCalc"_s].asString(), QString()) << "no such record";
    // Without a maintenance record the duration is null and not 0, which would read as a repair
    // that took no time.
    EXPECT_TRUE(sheets[u"TrvaniCalc"_s].isNull());
    sheets.close();
    r->close();
}

TEST_P(ReportCostsTest, AFailingImportStoresNothingOfItsFile)
{
    // These titles differ from those of the successful import, yet the rows are read in the same
    // way: the position of a column counts, not its title.
    const QStringList header{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};
    struct Case
    {
        const char *what;
        QList<QStringList> rows;
        bool mayEditCatalogue;
        QString message;
    };
    // Each case has a good row before the bad one, so something has to be undone. In the first,
    // row 4 repeats N-1 under another module, which is allowed; row 5 repeats both material and
    // module of row 2 and fails. The message text is the row number, or the code that may not be
    // added.
    const std::vector<Case> cases = {
        {"the same material and module twice: row 5 breaks the key",
         {header,
          {u"M1"_s, u"1"_s, u"Nový"_s, u"N-1"_s},
          {u"M1"_s, u"1"_s, u"Druhý"_s, u"N-2"_s},
          {u"M2"_s, u"1"_s, u"Nový"_s, u"N-1"_s},
          {u"M1"_s, u"2"_s, u"Nový"_s, u"N-1"_s}},
         true,
         u"Řádek 5"_s},
        {"a quantity that is no number",
         {header, {u"M1"_s, u"1"_s, u"Nový"_s, u"N-1"_s}, {u"M1"_s, u"tři"_s, u"x"_s, u"J-1"_s}},
         true,
         u"Řádek 3"_s},
        {"an unknown code for a user who may not add to the catalogue",
         {header,
          {u"M1"_s, u"1"_s, u"Ložisko"_s, u"J-1"_s},
          {u"M1"_s, u"1"_s, u"Nový"_s, u"N-1"_s}},
         false,
         u"N-1"_s},
    };
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set for every case, as the value would otherwise carry over from the one before.
        db().exec(u"UPDATE Rights SET EditMatCis = ?"_s, {c.mayEditCatalogue});
        prompt.clear();
        importFile(*r, workbook(u"broken.xlsx"_s, c.rows));
        EXPECT_EQ(count(u"HlaseniMat"_s), 0);
        // New materials and the report's rows are undone together: N-1 may already have been added
        // when a later row fails.
        EXPECT_EQ(count(u"MatCis"_s), 1) << "no material added";
        const QStringList shown = prompt.texts();
        ASSERT_FALSE(shown.isEmpty());
        // The last message is checked, because an import may report added materials before it
        // fails.
        EXPECT_TRUE(shown.last().startsWith(u"Chyba importu: "_s)) << shown.last().toStdString();
        EXPECT_TRUE(shown.last().contains(c.message)) << shown.last().toStdString();
    }

    // Not a workbook at all: refused before anything is stored.
    QFile junk(folder.filePath(u"junk.xlsx"_s));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a workbook");
    // Closed before the import so that the bytes are on disk and the file can be opened again.
    junk.close();
    prompt.clear();
    importFile(*r, junk.fileName());
    EXPECT_EQ(count(u"HlaseniMat"_s), 0);
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().startsWith(u"Chyba importu: "_s));
    r->close();
}

TEST_P(ReportCostsTest, TheReportTimerSavesThePictureOfTheListAndRemovesTheEarlierOnes)
{
    QDir pictures(folder.filePath(u"wall"_s));
    ASSERT_TRUE(pictures.mkpath(u"."_s));
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ?"_s, {pictures.path()});
    const auto touch = [&](const QString &name) {
        QFile file(pictures.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // Two of these must go: the prefix matches in any letter case, and a name that continues after
    // .jpg still counts. The other picture, the .txt with the same prefix and the folder with a
    // picture's name must stay.
    touch(u"nahledhlaseniqvx_20250303_0704.jpg"_s);
    touch(u"NahledHlaseniQVX_20250303_0650.jpg.bak"_s);
    touch(u"Jiny.jpg"_s);
    touch(u"NahledHlaseniQVX_poznamka.txt"_s);
    ASSERT_TRUE(pictures.mkpath(u"NahledHlaseniQVX_slozka.jpg"_s));
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    // The window is closed but its object lives on; the tick is expected to show this same
    // register again.
    r->close();
    // The picture's name takes hour and minute from this clock and drops the seconds: 7:05:40
    // gives 0705.
    clock.set(QDateTime(QDate(2025, 3, 3), QTime(7, 5, 40)));
    QTimer *timer = window->TimerHlas();
    ASSERT_TRUE(timer);
    // The main window's jobs on its timers, as the start-up attaches them.
    shell::jobs::BackgroundJobs jobs(*context, window->shell());
    jobs.attach(*timer, *window->TimerMail());
    const auto tick = [&] {
        // The timeout signal of QTimer is private and cannot be emitted from here, so it is
        // invoked by name. This runs the job at once instead of waiting for the interval.
        ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
        QCoreApplication::processEvents();
    };
    tick();
    EXPECT_TRUE(r->isVisible()) << "opened to be pictured";
    // Hidden folder entries for the directory itself and its parent are left out, and sorting by
    // name gives a fixed order to compare.
    QStringList left = pictures.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left,
              (QStringList{u"Jiny.jpg"_s, u"NahledHlaseniQVX_20250303_0705.jpg"_s,
                           u"NahledHlaseniQVX_poznamka.txt"_s, u"NahledHlaseniQVX_slozka.jpg"_s}));
    EXPECT_FALSE(QImage(pictures.filePath(u"NahledHlaseniQVX_20250303_0705.jpg"_s)).isNull());

    // A minute on, the picture is replaced; not while a report is edited.
    clock.set(QDateTime(QDate(2025, 3, 3), QTime(7, 6)));
    // While the dataset is in edit state a tick must neither save a picture nor remove the old
    // one; after cancel() the next tick does both.
    reports().edit();
    tick();
    EXPECT_TRUE(pictures.exists(u"NahledHlaseniQVX_20250303_0705.jpg"_s));
    EXPECT_FALSE(pictures.exists(u"NahledHlaseniQVX_20250303_0706.jpg"_s));
    reports().cancel();
    tick();
    EXPECT_FALSE(pictures.exists(u"NahledHlaseniQVX_20250303_0705.jpg"_s));
    EXPECT_TRUE(pictures.exists(u"NahledHlaseniQVX_20250303_0706.jpg"_s));

    // A folder that is gone is told, and nothing else happens.
    db().exec(u"UPDATE UisParam SET PrintToFilePath = ?"_s, {folder.filePath(u"gone"_s)});
    prompt.clear();
    // The folder is read again at this tick, so the changed path takes effect without restarting
    // the job.
    tick();
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().last().contains(folder.filePath(u"gone"_s)));
    r->close();
}

TEST_P(ReportCostsTest, TheCostPrintListsTheMaintenanceAndItsLayoutGoesBackAlone)
{
    maintenance(1, 100.0, u"první"_s);
    worker(1, 1042, 1.5);
    material(1, u"M-1"_s, 2.0, 12.5);
    context->services.set<reporting::ReportingServices>(prints.get());
    // Takes the services out of the context on every way out, including an ASSERT that returns
    // early.
    const auto restore =
        qScopeGuard([&] { context->services.set<reporting::ReportingServices>(nullptr); });
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    // The old file is removed first, so a file found afterwards comes from this print. If none was
    // made the words are empty, and the checks for expected words fail.
    const auto print = [&] {
        QFile::remove(printFile);
        r->findChild<QAction *>(u"Aktulnhlennklady2"_s)->trigger();
        return QFile::exists(printFile) ? reportingtest::PdfText(printFile).words() : QString();
    };
    const QString withCosts = print();
    EXPECT_TRUE(withCosts.contains(u"Report 1"_s) || withCosts.contains(u"L-01"_s))
        << withCosts.toStdString();
    // The worker and the material stand for the rows, the other two words for the titles of their
    // tables.
    for (const QString &expected : {u"Novák"_s, u"Ložisko"_s, u"Pracovníci"_s, u"Materiál"_s})
        EXPECT_TRUE(withCosts.contains(expected)) << expected.toStdString();
    EXPECT_EQ(r->panelPlus().panel(), nullptr) << "the hidden panel made for it is gone";

    // A report without maintenance: the tables' titles over empty lists.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    const QString empty = print();
    EXPECT_TRUE(empty.contains(u"Pracovníci"_s) && empty.contains(u"Externí faktury"_s))
        << empty.toStdString();
    EXPECT_FALSE(empty.contains(u"Novák"_s));

    // The way back deletes only the cost report's own layout and says when it shows.
    for (const QString &key : {u"HlasNakl"_s, u"Hlaseni"_s})
        insertRow(u"Template"_s, {{u"Report"_s, key}, {u"Name"_s, key}});
    prompt.clear();
    // The answer is queued before the action, which asks before it deletes. Of the two layouts
    // only HlasNakl goes.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    r->findChild<QAction *>(u"Nastavitzptpvodnablonu3"_s)->trigger();
    EXPECT_EQ(stored(u"SELECT Name FROM Template ORDER BY Name"_s),
              (QList<QStringList>{{u"Hlaseni"_s}}));
    EXPECT_TRUE(prompt.texts().contains(u"Změna se projeví až při dalším spuštění programu."_s));

    // Without the right to edit layouts nothing goes.
    db().exec(u"UPDATE Rights SET EditTemplate = ?"_s, {false});
    prompt.clear();
    r->findChild<QAction *>(u"Nastavitzptpvodnablonu1"_s)->trigger();
    // The one layout left is still there, so the refusal came before any deletion.
    EXPECT_EQ(count(u"Template"_s), 1);
    EXPECT_TRUE(prompt.texts().contains(u"Nemáte právo!"_s));
    r->close();
}

TEST_P(ReportCostsTest, TheFileTheReportOrTheListIsPrintedToIsTheProgramsLastPrintFile)
{
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    // An older path is set first, so the check shows that the print replaced it and did not merely
    // find it right.
    prints->setReportPrintFile(folder.filePath(u"older.pdf"_s));
    r->findChild<QAction *>(u"Skladovkarta1"_s)->trigger();
    EXPECT_TRUE(QFile::exists(printFile));
    EXPECT_EQ(prints->reportPrintFile(), printFile);

    // The cost print is neither.
    prints->setReportPrintFile({});
    // This print also writes a file, but the remembered path must stay empty as set above.
    r->findChild<QAction *>(u"Aktulnhlennklady2"_s)->trigger();
    EXPECT_EQ(prints->reportPrintFile(), QString());
    // The cost print wrote to the same path; without removing it the next check would pass even if
    // the list print made nothing.
    QFile::remove(printFile);
    r->findChild<QAction *>(u"selnkmaterilu1"_s)->trigger();
    EXPECT_TRUE(QFile::exists(printFile));
    EXPECT_EQ(prints->reportPrintFile(), printFile);
    r->close();
}

} // namespace

// Stands outside the unnamed namespace, in the same source file as the fixture it names, and
// covers every TEST_P on that fixture, so a new case needs no entry of its own.
VELMARIS_INSTANTIATE_BACKENDS(ReportCostsTest);
