#include "ui/forms/DocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FolderBoundFileDialog.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/DocumentsFolder.h"
#include "ui/kit/RecordDocuments.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return dataModules(context).get<core::modules::TDM>();
}

} // namespace

DocumentsTab::DocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                           Owner owner, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_owner(std::move(owner))
    , m_opener(opener)
{
    setObjectName(u"tsDokumenty"_s);
    auto *column = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(m_owner.caption, this));
    m_ownerName = new QLabel(this);
    m_ownerName->setObjectName(u"lblDruhUdrzbyDok"_s);
    header->addWidget(m_ownerName, 1);
    column->addLayout(header);

    m_grid = new DatasetGrid(m_owner.documents, context.prompt, this);
    m_grid->setObjectName(u"dbgDokumenty"_s);
    m_grid->setColumns({{u"FileName"_s, QT_TR_NOOP("Soubor"), 25},
                        {u"FilePath"_s, QT_TR_NOOP("Cesta"), 50},
                        {u"FilePopis"_s, QT_TR_NOOP("Popis souboru"), 40}},
                       "ui::forms::DocumentsTab");
    column->addWidget(m_grid, 1);
    connect(m_grid, &DatasetGrid::rowDoubleClicked, this, &DocumentsTab::openDocument);

    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Přidat"), this);
    m_add->setObjectName(u"btnPridatDok"_s);
    m_link = new QPushButton(tr("Odkaz na web"), this);
    m_link->setObjectName(u"btnOdkazWeb"_s);
    m_link->setToolTip(tr("Vloží se odkaz na web z clipboardu"));
    auto *open = new QPushButton(tr("Otevřít"), this);
    open->setObjectName(u"btnOtevritDok"_s);
    m_unlink = new QPushButton(tr("Vymazat"), this);
    m_unlink->setObjectName(u"btnVymazatDok"_s);
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"btnNajitDok"_s);
    find->setToolTip(tr("Najít"));
    for (QPushButton *button : {m_add, m_link, open, m_unlink, find})
        buttons->addWidget(button);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &DocumentsTab::addFiles);
    connect(m_link, &QPushButton::clicked, this, &DocumentsTab::addLink);
    connect(open, &QPushButton::clicked, this, &DocumentsTab::openDocument);
    connect(m_unlink, &QPushButton::clicked, this, &DocumentsTab::unlinkDocument);
    connect(find, &QPushButton::clicked, this, &DocumentsTab::findDocuments);

    m_chooseFiles = [this] {
        return FolderBoundFileDialog::wanted(m_context.connection)
            ? FolderBoundFileDialog::openFiles(this, kit::documentsPath())
            : QFileDialog::getOpenFileNames(this);
    };
    m_linkText = [] { return QGuiApplication::clipboard()->text(); };
    connect(&m_owner.master, &core::data::Dataset::currentChanged, this, &DocumentsTab::showOwner);
}

kit::RecordDocuments DocumentsTab::documents() const
{
    return kit::RecordDocuments({m_owner.documents, m_owner.area, m_owner.askBeforeReplacing},
                                m_opener, m_context.prompt);
}

void DocumentsTab::showOwner()
{
    const core::data::Dataset &master = m_owner.master;
    m_ownerName->setText(
        master.isActive() && !master.isEmpty() ? master[m_owner.nameField].asString() : QString());
}

void DocumentsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const bool readOnly = m_owner.readOnly && m_owner.readOnly();
    core::data::Dataset &rows = m_owner.documents;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.close();
        rows.setReadOnly(readOnly);
        rows.open();
    });
    for (QPushButton *button : {m_add, m_link, m_unlink})
        button->setEnabled(!readOnly);
    showOwner();
}

void DocumentsTab::hideEvent(QHideEvent *event)
{
    m_owner.documents.close();
    QWidget::hideEvent(event);
}

void DocumentsTab::addFiles()
{
    core::modules::TDM &dm = tdm(m_context);
    const QStringList files = m_chooseFiles();
    if (files.isEmpty() || m_owner.master.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        documents().addFiles(
            files, kit::RecordDocuments::storeOf(m_context.connection, dm.loggedUserCode()),
            m_owner.master[m_owner.ownerField].asString());
    });
}

void DocumentsTab::addLink()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { documents().addLink(m_linkText()); });
}

void DocumentsTab::openDocument()
{
    documents().open(
        kit::RecordDocuments::storeOf(m_context.connection, tdm(m_context).loggedUserCode()));
}

void DocumentsTab::unlinkDocument()
{
    core::modules::TDM &dm = tdm(m_context);
    const bool mayDelete = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                               .right(u"DeleteDoc"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] { documents().unlink(mayDelete); });
}

void DocumentsTab::findDocuments()
{
    documents().findAsking(m_searched);
}

} // namespace ui::forms
