/*
 * Shows the documents of a job in a grid with a navigator and a row of buttons for adding,
 * linking, opening, unlinking and finding them, and for creating a sub-assembly from one. The
 * constructor only builds and connects the widgets; showEvent() opens the dataset and adjusts the
 * buttons to the job's state. The button handlers are thin: they gather user, role, paths or input
 * and pass them to a short-lived RecordDocuments or JobDocuments object working on the shared
 * module. Most of them run inside runShowingErrors(), so that an error is shown to the user.
 */
#include "jobs/forms/JobDocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/Connection.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobDocuments.h"
#include "ui/kit/RecordDocuments.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RowLook.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

core::modules::TDMzak &jobsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>();
}

} // namespace

JobDocumentsTab::JobDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                                 QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_opener(opener)
{
    // The dataset is only bound here; opening it waits until the tab is first shown, so building
    // the form does not read the documents.
    core::data::TableDataset &documents = jobsModule(context).fftDokumentyZak;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(documents, context.prompt, this);
    m_grid->setObjectName(u"RxDBGrid5"_s);
    m_grid->setColumns({{u"FileName"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Soubor"), 25},
                        {u"FilePath"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Cesta"), 40},
                        {u"FilePopis"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Popis souboru"), 30},
                        {u"CisVykres"_s, QT_TRANSLATE_NOOP("TfrmZakazky", "Č.výkresu"), 16}},
                       "TfrmZakazky");
    // Name and path are locked in the grid, so they are not typed over by hand, while description
    // and drawing number are not locked here. indexOfField() gives a negative index for a column
    // that is absent, and such a field is skipped.
    for (const QString &field : {u"FileName"_s, u"FilePath"_s})
        if (const int index = m_grid->columns().indexOfField(field); index >= 0)
            m_grid->columns()[index].readOnly = true;
    // Web links look like links.
    ui::forms::drawWebLinks(*m_grid);
    layout->addWidget(m_grid);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &JobDocumentsTab::openDocument);

    auto *row = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(documents, context.prompt, this);
    navigator->setObjectName(u"DBNavigator5"_s);
    row->addWidget(navigator);
    // Each call appends to the row, so the order of the calls below is the order of the buttons on
    // screen.
    const auto button = [this, row](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        row->addWidget(b);
        return b;
    };
    QPushButton *add = button(tr("Přidat"), u"btnAddFiles"_s);
    QPushButton *web = button(tr("Odkaz na web"), u"btnWeb"_s);
    web->setToolTip(tr("Vloží se odkaz na web z clipboardu"));
    QPushButton *open = button(tr("Otevřít"), u"btnFileOpen"_s);
    QPushButton *unlink = button(tr("Vymazat"), u"btnCancelFile"_s);
    QPushButton *find = button(tr("Najít"), u"LMDButton39"_s);
    find->setToolTip(tr("Najít"));
    QPushButton *subAssembly = button(tr("Založit podsestavu"), u"LMDButton5"_s);
    subAssembly->setToolTip(tr("Založit podsestavu podle  čísla výkresu"));
    row->addStretch();
    layout->addLayout(row);
    // These buttons are disabled for a read-only job. Opening and finding are left out of the list
    // and stay available.
    m_writing = {add, web, unlink, subAssembly};
    connect(add, &QPushButton::clicked, this, &JobDocumentsTab::addFiles);
    connect(web, &QPushButton::clicked, this, &JobDocumentsTab::addLink);
    connect(open, &QPushButton::clicked, this, &JobDocumentsTab::openDocument);
    connect(unlink, &QPushButton::clicked, this, &JobDocumentsTab::unlinkDocument);
    connect(find, &QPushButton::clicked, this, &JobDocumentsTab::findDocuments);
    connect(subAssembly, &QPushButton::clicked, this, &JobDocumentsTab::addSubAssembly);
    // addFiles() and addLink() get their input only through these two functions. The clipboard is
    // read when the link is added, not when the tab is built.
    m_chooseFiles = [this] { return QFileDialog::getOpenFileNames(this); };
    m_linkText = [] { return QGuiApplication::clipboard()->text(); };
}

JobDocumentsTab::~JobDocumentsTab() = default;

// Runs each time the tab is shown, so a job that has become read-only or writable since the last
// time is picked up. The state is taken from the job header dataset, not from the documents.
void JobDocumentsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::modules::TDMzak &dm = jobsModule(m_context);
    const bool readOnly = dm.fftZakH.isReadOnly();
    for (QPushButton *b : m_writing)
        b->setEnabled(!readOnly);
    // Errors are shown inside the handler because Qt does not support exceptions passing through
    // its event handling.
    core::data::runShowingErrors(&m_context.prompt, [&dm] {
        if (!dm.fftDokumentyZak.isActive())
            dm.fftDokumentyZak.open();
        // The sub-assembly dataset must be open and hold a row before its field is read. With no
        // drawing number the grid stays on its current record; otherwise it moves to a document of
        // that drawing, if there is one.
        const QString drawing = dm.fftZakR.isActive() && !dm.fftZakR.isEmpty()
            ? dm.fftZakR[u"CisVykres"_s].asString()
            : QString();
        if (!drawing.isEmpty())
            dm.fftDokumentyZak.locate(u"CisVykres"_s, {drawing});
    });
}

void JobDocumentsTab::addFiles()
{
    const QStringList files = m_chooseFiles();
    // A cancelled dialog gives an empty list, and nothing is then read from the database.
    if (files.isEmpty())
        return;
    core::db::Connection &connection = m_context.connection;
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Both folders, the user's own and the system-wide one, are read at every call, so a
        // changed setting applies to the next files added. They are passed on separately, and
        // JobDocuments gets the choice between them.
        const QString own =
            connection.scalar(u"SELECT DocPath FROM UisParam WHERE KodUIS = ?"_s, {user})
                .toString();
        const QString system = connection.scalar(u"SELECT DocPath FROM Param"_s).toString();
        JobDocuments(jobsModule(m_context), m_opener, m_context.prompt)
            .addFiles(files, own, system);
    });
}

void JobDocumentsTab::addLink()
{
    // The link text is fetched inside the guarded part, so an error in reading it is shown in the
    // same way as one in storing it.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        ui::kit::RecordDocuments(jobsModule(m_context).fftDokumentyZak, m_opener, m_context.prompt)
            .addLink(m_linkText());
    });
}

void JobDocumentsTab::openDocument()
{
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    // Serves both the button and a double click on a row. The store is worked out for the
    // logged-in user at each opening.
    ui::kit::RecordDocuments(jobsModule(m_context).fftDokumentyZak, m_opener, m_context.prompt)
        .open(ui::kit::RecordDocuments::storeOf(m_context.connection, user));
}

void JobDocumentsTab::unlinkDocument()
{
    const int role = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserRole();
    // The right is loaded at each click, so it follows the current role. Lacking it does not stop
    // the call: unlink() still runs and is told through mayDelete that DeleteDoc is not granted.
    const bool mayDelete =
        core::login::RoleRights::load(m_context.connection, role).right(u"DeleteDoc"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::kit::RecordDocuments(jobsModule(m_context).fftDokumentyZak, m_opener, m_context.prompt)
            .unlink(mayDelete);
    });
}

void JobDocumentsTab::findDocuments()
{
    // m_searched belongs to the tab because the RecordDocuments object is a temporary, gone when
    // the call ends, and could not keep anything for the next search.
    ui::kit::RecordDocuments(jobsModule(m_context).fftDokumentyZak, m_opener, m_context.prompt)
        .findAsking(m_searched);
}

void JobDocumentsTab::addSubAssembly()
{
    // Goes through JobDocuments with the whole job module, as addFiles() does, whereas the other
    // handlers give RecordDocuments just the documents dataset.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        JobDocuments(jobsModule(m_context), m_opener, m_context.prompt).addSubAssembly();
    });
}

} // namespace jobs::forms
