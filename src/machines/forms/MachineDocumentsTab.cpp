/*
 * Builds the document grid with its row of buttons and turns clicks, double clicks and dropped
 * paths into operations on the current machine's documents. Adding, opening and removing pass
 * through run(), which checks the shared TDM datasets and builds a card::MachineDocuments for that
 * one action; the search and the manager screen work without it. The rows stay in
 * TDM.fftDokumenty, so the grid and the operations see the same current record. Files, folders and
 * link text come from replaceable functions that the constructor first points at the dialogs and
 * the clipboard.
 */
#include "machines/forms/MachineDocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "machines/card/MachineDocuments.h"
#include "machines/forms/TfrmDoc.h"
#include "ui/kit/RecordDocuments.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

MachineDocumentsTab::MachineDocumentsTab(core::AppContext &context, core::ScreenRegistry &screens,
                                         core::services::DesktopOpener &opener, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_opener(&opener)
{
    setObjectName(u"MachineDocumentsTab"_s);
    // The grid and the style function below keep using this dataset by reference, so the data
    // module has to outlive the tab.
    core::data::Dataset &documents = tdm(context).fftDokumenty;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(documents, context.prompt, this);
    m_grid->setObjectName(u"RxDBGrid5"_s);
    m_grid->setColumns({{u"EvidCisloStroje"_s, QT_TR_NOOP("Evidenční číslo"), 15, {}, false},
                        {u"FileName"_s, QT_TR_NOOP("Soubor"), 25},
                        {u"FilePath"_s, QT_TR_NOOP("Cesta"), 50},
                        {u"FilePopis"_s, QT_TR_NOOP("Popis souboru"), 40}},
                       "machines::MachineDocumentsTab");
    // Resolved once, because the style function runs for each painted cell and role. The index is
    // tied to the dataset's field order.
    const int nameField = documents.field(u"FileName"_s).index();
    // The cell number is left unnamed on purpose: the style depends on the row's FileName alone,
    // so a web link is coloured and underlined across all its columns. Other roles and plain files
    // get an empty QVariant.
    m_grid->setCellStyle([&documents, nameField](int row, int, int role) -> QVariant {
        if (role != Qt::ForegroundRole && role != Qt::FontRole)
            return {};
        const card::MachineDocuments::Kind kind =
            card::MachineDocuments::kindOf(documents.valueAt(row, nameField).toString());
        if (kind == card::MachineDocuments::Kind::File)
            return {};
        if (role == Qt::FontRole) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return kind == card::MachineDocuments::Kind::Web
            ? QApplication::palette().color(QPalette::Link)
            : QColor(Qt::darkCyan);
    });
    column->addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MachineDocumentsTab::btnFileOpenClick);

    auto *buttons = new QHBoxLayout;
    // One entry per button, in the order shown from left to right. QT_TR_NOOP only marks a caption
    // for translation; the text is translated by tr() when the button is made.
    const struct
    {
        const char *name;
        const char *caption;
        void (MachineDocumentsTab::*click)();
    } commands[] = {
        {"btnAddFiles", QT_TR_NOOP("Přidat soubor"), &MachineDocumentsTab::btnAddFilesClick},
        {"btnAddDir", QT_TR_NOOP("Adresář"), &MachineDocumentsTab::btnAddDirClick},
        {"btnWeb", QT_TR_NOOP("Odkaz na web"), &MachineDocumentsTab::btnWebClick},
        {"btnFileOpen", QT_TR_NOOP("Otevřít"), &MachineDocumentsTab::btnFileOpenClick},
        {"btnCancelFile", QT_TR_NOOP("Vymazat"), &MachineDocumentsTab::btnCancelFileClick},
        {"LMDButton39", QT_TR_NOOP("Najít"), &MachineDocumentsTab::LMDButton39Click},
        {"btnSpravceDok", QT_TR_NOOP("Dokumenty - správce"),
         &MachineDocumentsTab::btnSpravceDokClick},
    };
    for (const auto &command : commands) {
        auto *button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QString::fromLatin1(command.name));
        connect(button, &QPushButton::clicked, this, command.click);
        buttons->addWidget(button);
        if (qstrcmp(command.name, "btnWeb") == 0)
            button->setToolTip(tr("Vloží se odkaz na web z clipboardu"));
        if (qstrcmp(command.name, "LMDButton39") == 0)
            button->setToolTip(tr("Najít"));
        // This is the one place that sets m_manager, and it is dereferenced after the loop.
        // Renaming the button in the table alone would leave it null there.
        if (qstrcmp(command.name, "btnSpravceDok") == 0)
            m_manager = button;
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    // The document manager comes with its screen.
    m_manager->setEnabled(m_screens.contains(u"TfrmDoc"_s));

    m_chooseFiles = [this] { return QFileDialog::getOpenFileNames(this); };
    m_chooseFolder = [this] { return QFileDialog::getExistingDirectory(this); };
    m_linkText = [] { return QApplication::clipboard()->text(); };
}

void MachineDocumentsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::data::Dataset &documents = tdm(m_context).fftDokumenty;
    // The first show opens the dataset and later ones refresh it. A failure is reported through
    // the prompt instead of leaving the event handler as an exception.
    core::data::runShowingErrors(&m_context.prompt, [&documents] {
        documents.isActive() ? documents.refresh() : documents.open();
    });
}

// Common path of the document commands. It does nothing, and says nothing, unless a machine is
// current and the document list is open, so an action may rely on both.
void MachineDocumentsTab::run(const std::function<void(card::MachineDocuments &)> &action)
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || dm.fftStroje.isEmpty() || !dm.fftDokumenty.isActive())
        return;
    // The MachineDocuments object is built inside the guarded call, so errors from reading the
    // user or EvidCislo are shown as well. It lives only until the action returns; an action must
    // not keep the reference.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        card::MachineDocuments documents(
            dm.fftDokumenty, *m_opener, m_context.prompt,
            ui::kit::RecordDocuments::storeOf(m_context.connection, dm.loggedUserCode()),
            dm.fftStroje[u"EvidCislo"_s].asString());
        action(documents);
    });
}

void MachineDocumentsTab::btnAddFilesClick()
{
    // The dialog comes before the checks in run(). A cancelled dialog gives an empty list and ends
    // here.
    const QStringList files = m_chooseFiles();
    if (!files.isEmpty())
        run([&](card::MachineDocuments &documents) { documents.addFiles(files); });
}

void MachineDocumentsTab::btnAddDirClick()
{
    const QString folder = m_chooseFolder();
    if (!folder.isEmpty())
        run([&](card::MachineDocuments &documents) { documents.addFolder(folder); });
}

void MachineDocumentsTab::btnWebClick()
{
    // The link text is fetched inside the action, so the source is read only when there is a
    // machine to add the link to.
    run([this](card::MachineDocuments &documents) { documents.addLink(m_linkText()); });
}

void MachineDocumentsTab::btnCancelFileClick()
{
    // The right is loaded at each click, so a changed role counts without rebuilding the tab. It
    // is handed on as a flag: without it the click still reaches unlink().
    const bool mayDelete =
        core::login::RoleRights::load(m_context.connection, tdm(m_context).loggedUserRole())
            .right(u"DeleteDoc"_s);
    run([mayDelete](card::MachineDocuments &documents) { documents.unlink(mayDelete); });
}

void MachineDocumentsTab::btnFileOpenClick()
{
    // Also the target of a double click on a grid row, so both ways of opening behave alike.
    run([](card::MachineDocuments &documents) { documents.open(); });
}

void MachineDocumentsTab::filesDropped(const QStringList &paths)
{
    run([&](card::MachineDocuments &documents) { documents.addDropped(paths); });
}

void MachineDocumentsTab::LMDButton39Click()
{
    // Searching needs just the document dataset, so it skips run() and its check for a current
    // machine. m_searched belongs to the tab and outlasts this temporary object.
    core::modules::TDM &dm = tdm(m_context);
    ui::kit::RecordDocuments documents(dm.fftDokumenty, *m_opener, m_context.prompt);
    documents.findAsking(m_searched);
}

void MachineDocumentsTab::btnSpravceDokClick()
{
    // Checked again although the button is disabled without the screen, because this method is
    // public and can be called directly.
    if (!m_screens.contains(u"TfrmDoc"_s))
        return;
    core::modules::TDM &dm = tdm(m_context);
    m_screens.open(u"TfrmDoc"_s,
                   TfrmDoc::Request::machineOverview(dm.fftStroje, dm.fftDokumenty).toArgument());
}

} // namespace machines
