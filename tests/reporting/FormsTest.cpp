/*
 * Drives the print dialog, template picker, designer and list preview as real widgets and checks
 * what they leave in the shared print state, the database or a PDF. Modal windows block the
 * caller, so a test first hands whenModal() a step that works the window and closes it, then makes
 * the blocking call. Answers to questions are queued on the prompt in the same way, ahead of the
 * action that asks. The fixture builds ReportingServices on its own state and captions, which lets
 * tests read results directly.
 */
#include "PdfText.h"
#include "ReportingDatabase.h"

#include "core/data/DatasetFilter.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmDesigner.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/forms/TfrmVyberTemplate.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/TemplatePicker.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;
using core::schema::FieldType;

namespace {

// Runs the step as soon as the modal window it expects is up.
void whenModal(std::function<void(QWidget *)> step)
{
    // The timer fires once an event loop runs, normally the modal window's own, so whenModal()
    // must be called before the blocking call. If no modal window is up yet, the step queues
    // itself again. It is captured by value because whenModal() returns long before it runs.
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModal(step);
            return;
        }
        step(modal);
    });
}

class FormsTest : public reportingtest::ReportingDatabase
{
protected:
    void SetUp() override
    {
        ReportingDatabase::SetUp();
        services =
            std::make_unique<reporting::ReportingServices>(*dm, state, captions, clock, nullptr);
        services->setUser(1);
    }
    void TearDown() override
    {
        // The services were built on dm and the fixture's other objects, so they go before the
        // base class tears its part down.
        services.reset();
        ReportingDatabase::TearDown();
    }

    // "Editace vlastní šablony" of the key; the designer window it opened.
    reporting::TfrmDesigner *openDesigner(const QString &key)
    {
        // editTemplate() hands back no window, so the designer is looked up among the top-level
        // widgets. The visibility test passes over one closed earlier in the same test. Callers
        // must check for nullptr, which means that no designer opened.
        services->frmTisky().editTemplate(key);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<reporting::TfrmDesigner *>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    // Builds an open in-memory dataset with rows M1 to M<count>, named "Stroj 1" and so on. The
    // caller owns it and must keep it alive while it is being printed.
    std::unique_ptr<core::data::MemDataset> machines(int count)
    {
        auto ds = std::make_unique<core::data::MemDataset>(u"Stroje"_s);
        ds->declareField(u"EvidCislo"_s, FieldType::String, 20);
        ds->declareField(u"Nazev"_s, FieldType::String, 60);
        ds->open();
        for (int i = 1; i <= count; ++i) {
            ds->append();
            ds->field(u"EvidCislo"_s) = u"M%1"_s.arg(i);
            ds->field(u"Nazev"_s) = u"Stroj %1"_s.arg(i);
            ds->post();
        }
        return ds;
    }

    // Declared before services so that they are destroyed after it, even when TearDown() has not
    // reset it.
    reporting::PrintState state;
    reporting::FilterCaptions captions;
    std::unique_ptr<reporting::ReportingServices> services;
};

TEST_P(FormsTest, PrintDialogRefusesAReversedPeriodAndClosesThroughItsButton)
{
    reporting::TfrmParamTisk window;
    auto &dialog = services->frmParamTisk();
    dialog.ParamTiskTlacFalse();
    dialog.showButton(u"btnObecnyVyber"_s);
    // Counts the clicks made, so the test can tell that the step ran through to its end.
    int attempts = 0;
    whenModal([&](QWidget *) {
        EXPECT_FALSE(window.datumOD()->isEnabled()); // "vše" at each show
        // isVisibleTo() asks about the button's own hidden flag relative to the window.
        EXPECT_FALSE(window.button(u"btnPlanAll"_s)->isVisibleTo(&window));
        window.odDo()->click();
        // 31 March to 1 March runs backwards, so the first click must leave the window open.
        // Moving the end to 30 April makes the period valid, and the second click closes the
        // window, which lets showModal() return.
        window.datumOD()->setDate(QDate(2026, 3, 31));
        window.datumDO()->setDate(QDate(2026, 3, 1));
        window.button(u"btnObecnyVyber"_s)->click();
        ++attempts;
        EXPECT_TRUE(window.isVisible()); // refused, still open
        window.datumDO()->setDate(QDate(2026, 4, 30));
        window.button(u"btnObecnyVyber"_s)->click();
        ++attempts;
    });
    window.showModal(dialog);
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(window.isVisible());
    // The accepted period lands in the state the services were built with: the start from the
    // first attempt and the corrected end.
    EXPECT_EQ(state.DatumTiskOd.date(), QDate(2026, 3, 31));
    EXPECT_EQ(state.DatumTiskDo.date(), QDate(2026, 4, 30));
    EXPECT_EQ(dialog.vyberObdobi(), 0);
    // Each change of a date was written to the user's row.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = 1"_s).toInt(), 1);
}

TEST_P(FormsTest, PickerListsByNameAndOkTakesTheSelectedRow)
{
    // Stored out of alphabetical order, so the sorted list expected below cannot come from
    // insertion order.
    for (const QString &name : {u"Zeta"_s, u"Alfa"_s, u"Beta"_s})
        storeLayout(u"KPI"_s, name, u"popis "_s + name,
                    reporting::ListLayout::build(u"KPI"_s, name, {}));
    reporting::TemplatePicker picker(modules->context(), 2);
    picker.open(u"KPI"_s);
    reporting::TfrmVyberTemplate window(picker, prompt);
    bool menuOpen = false;
    // The callback reads menuOpen by reference, so setting the flag later takes effect without
    // registering it again.
    window.setDoubleClickBlocked([&] { return menuOpen; });
    QStringList shown;
    whenModal([&](QWidget *) {
        auto *model = window.grid()->model();
        const int nameColumn = window.grid()->columnOf(u"Name"_s);
        for (int r = 0; r < model->rowCount(); ++r)
            shown.append(model->index(r, nameColumn).data().toString());
        // Rows count from 0 in the sorted list: 0 Alfa, 1 Beta, 2 Zeta.
        window.grid()->setCurrentIndex(window.grid()->model()->index(2, nameColumn)); // as a click
        // A double click does nothing while a code list from the menu is open.
        menuOpen = true;
        // Had the double click been accepted, the window would have closed and the visibility
        // check would fail.
        Q_EMIT window.grid()->rowDoubleClicked(2);
        EXPECT_TRUE(window.isVisible());
        window.okButton()->click();
    });
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(shown, (QStringList{u"Alfa"_s, u"Beta"_s, u"Zeta"_s}));
    EXPECT_EQ(picker.choose(), u"Zeta"_s);
}

TEST_P(FormsTest, DesignerEditsAndSavesTheLayoutUnderTheKey)
{
    // Held by reference, so layout() at the end shows what saving did to this same report object.
    auto &report = services->frmTisky().report(u"rKPI"_s);
    reporting::TfrmDesigner *window = openDesigner(u"KPI"_s);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->saveName()->text(), u"KPI"_s);
    ASSERT_TRUE(window->select(u"lblTitulek"_s));
    window->textEdit()->setText(u"Přesnost plánu – upraveno"_s);
    // QLineEdit::setText() does not emit textEdited, which is sent only for user edits, so the
    // signal is raised by hand.
    Q_EMIT window->textEdit()->textEdited(window->textEdit()->text());
    // Must come while lblTitulek is still selected, since the selection decides the band: the
    // title band then has one element more than the built-in layout.
    window->addElement(reporting::ElementKind::Label);
    ASSERT_TRUE(window->select(u"Stránka"_s));
    window->orientation()->setCurrentIndex(0); // the catalogue prints it landscape
    ASSERT_TRUE(window->select(u"PageFooter"_s));
    window->bandHeight()->setValue(12);
    // Queued before close(), because closing with changes asks whether to save.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    window->close();

    EXPECT_EQ(prompt.texts().first(), u"Chcete uložit změny v šabloně?"_s);
    EXPECT_EQ(scalar(u"SELECT Text FROM Template WHERE Name = 'KPI'"_s).toString(), u"Default"_s);
    const auto stored = reporting::LayoutJson::read(
        scalar(u"SELECT Template FROM Template WHERE Name = 'KPI'"_s).toByteArray());
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->element(u"lblTitulek"_s)->text, u"Přesnost plánu – upraveno"_s);
    EXPECT_EQ(stored->page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(stored->pageFooter.height, 12);
    // The label went into the band of the selected element.
    EXPECT_EQ(stored->title.elements.size(), report.builtInLayout().title.elements.size() + 1);
    // The saved layout is also in use by the live report, without reopening anything.
    EXPECT_EQ(report.layout().element(u"lblTitulek"_s)->text, u"Přesnost plánu – upraveno"_s);

    // The designers of the main window's reports open too.
    prompt.clear();
    reporting::TfrmDesigner *second = openDesigner(u"UdrzbySum"_s);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->designer().key(), u"UdrzbySum"_s);
    prompt.queueAnswer(core::Prompt::Answer::No);
    second->close();
    // The one row is the KPI template saved above.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), 1); // No saves nothing

    // Without the right the designer does not open.
    logIn(2);
    // Drops the earlier questions, so the exact comparison below sees just the refusal.
    prompt.clear();
    services->frmTisky().editTemplate(u"KPI"_s);
    EXPECT_EQ(prompt.texts(), QStringList{u"Nemáte právo!"_s});
}

TEST_P(FormsTest, ListPrintPreviewsAndSavesAPdfAndPutsTheDatasetBack)
{
    // Sixty rows are enough to run past one page, which the page checks below need.
    const auto ds = machines(60);
    // Positions count from 0, so this is row M11, the one that must be current again after
    // printing.
    ds->moveTo(10);
    const QString file = pdfPath(u"seznam.pdf"_s);
    bool previewed = false;
    int previewPages = 0;
    whenModal([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        // A failed ASSERT leaves only this lambda, not the test, so previewed tells the test body
        // that the preview was reached.
        ASSERT_NE(preview, nullptr);
        previewed = true;
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth) << "a readable size";
        // Read while the preview still exists; later compared with the PDF, which must break into
        // the same number of pages.
        previewPages = pages->pageCount();
        QAction *save = preview->findChild<QAction *>(u"actSavePdf"_s);
        ASSERT_NE(save, nullptr);
        save->trigger();
        // Closes the preview so that printList() can return; the PDF has been saved by then.
        preview->reject();
    });
    // The file name a mail sender would give; the user's file dialog otherwise.
    services->setPdfFileNamer([&](const reporting::Report &) { return file; });
    services->printList(
        *ds, u"SeznamS"_s, u"Seznam strojů"_s,
        {{u"EvidCislo"_s, u"Evid. číslo"_s, 30, {}}, {u"Nazev"_s, u"Název"_s, 80, {}}});
    EXPECT_TRUE(previewed);
    EXPECT_EQ(state.printFile, file);
    const reportingtest::PdfText text(file);
    EXPECT_GE(text.pages(), 2);
    EXPECT_EQ(previewPages, text.pages());
    EXPECT_TRUE(text.words(1).contains(u"Seznam strojů"_s));
    // The last row is in the PDF although printing started with the dataset on M11.
    EXPECT_TRUE(text.words().contains(u"M60 Stroj 60"_s));
    EXPECT_EQ(ds->field(u"EvidCislo"_s).asString(), u"M11"_s);
}

TEST_P(FormsTest, AListUnderItsOwnFilterCompilerKeepsIt)
{
    // A list whose compiler adds a condition of its own, as the record filters do.
    const auto ds = machines(5);
    const auto base = core::data::DatasetFilter::compiler(db().dialect(), clock);
    // Ignores the filter text it is given and always compiles EvidCislo = 'M2', so one of the five
    // rows passes. The base compiler is captured by value and stays with the lambda.
    ds->setFilterCompiler(
        [base](const QString &, const core::data::Dataset &d, const core::data::FilterOptions &o) {
            return base(u"EvidCislo = 'M2'"_s, d, o);
        });
    // This text is no condition by itself; it works only through the compiler set above, so losing
    // that compiler during printing would show in the checks below.
    ds->setFilterText(u"vlastni"_s);
    ds->setFiltered(true);
    services->setPdfFileNamer([&](const reporting::Report &) { return pdfPath(u"m.pdf"_s); });
    whenModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    services->printList(*ds, u"SeznamS"_s, u"Seznam"_s, {{u"EvidCislo"_s, u"Č."_s, 30, {}}});
    // Checked after printing: the dataset must still be filtered down to M2.
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->field(u"EvidCislo"_s).asString(), u"M2"_s);
}

// Widgets are tested on SQLite; the data layer under them on both backends.
INSTANTIATE_TEST_SUITE_P(Sqlite, FormsTest, ::testing::Values(core::db::Backend::Sqlite),
                         ::testsupport::backendName);

} // namespace
