#include "maintenance/forms/KindDocumentsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "maintenance/forms/KindNameHeader.h"
#include "maintenance/forms/KindsData.h"
#include "core/data/ErrorDisplay.h"
#include "core/login/RoleRights.h"
#include "maintenance/kinds/KindDocuments.h"
#include "ui/forms/DatasetGrid.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

KindDocumentsTab::KindDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_opener(opener)
{
    setObjectName(u"tsDokumenty"_s);
    core::modules::TDM &dm = kindsModule(context);
    auto *column = new QVBoxLayout(this);
    m_kind = addKindNameHeader(this, column);
    m_kind->setObjectName(u"lblDruhUdrzbyDok"_s);

    m_grid = new ui::forms::DatasetGrid(dm.nxDokumentyUdr, context.prompt, this);
    m_grid->setObjectName(u"dbgDokumenty"_s);
    m_grid->setColumns({{u"FileName"_s, QT_TR_NOOP("Soubor"), 25},
                        {u"FilePath"_s, QT_TR_NOOP("Cesta"), 50},
                        {u"FilePopis"_s, QT_TR_NOOP("Popis souboru"), 40}},
                       "maintenance::forms::KindDocumentsTab");
    column->addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &KindDocumentsTab::openDocument);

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
    connect(m_add, &QPushButton::clicked, this, &KindDocumentsTab::addFiles);
    connect(m_link, &QPushButton::clicked, this, &KindDocumentsTab::addLink);
    connect(open, &QPushButton::clicked, this, &KindDocumentsTab::openDocument);
    connect(m_unlink, &QPushButton::clicked, this, &KindDocumentsTab::unlinkDocument);
    connect(find, &QPushButton::clicked, this, &KindDocumentsTab::findDocuments);

    m_chooseFiles = [this] { return QFileDialog::getOpenFileNames(this); };
    m_linkText = [] { return QGuiApplication::clipboard()->text(); };
    connect(&dm.fftStupneUdrzby, &core::data::Dataset::currentChanged, this,
            &KindDocumentsTab::showKind);
}

void KindDocumentsTab::showKind()
{
    m_kind->setText(kindsModule(m_context).fftStupneUdrzby[u"Nazev"_s].asString());
}

void KindDocumentsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    core::modules::TDM &dm = kindsModule(m_context);
    const bool readOnly = dm.fftStupneUdrzby[u"Zamek"_s].asBool() || dm.loggedUserReadOnly();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        dm.nxDokumentyUdr.close();
        dm.nxDokumentyUdr.setReadOnly(readOnly);
        dm.nxDokumentyUdr.open();
    });
    for (QPushButton *button : {m_add, m_link, m_unlink})
        button->setEnabled(!readOnly);
    showKind();
}

void KindDocumentsTab::hideEvent(QHideEvent *event)
{
    kindsModule(m_context).nxDokumentyUdr.close();
    QWidget::hideEvent(event);
}

void KindDocumentsTab::addFiles()
{
    core::modules::TDM &dm = kindsModule(m_context);
    const QStringList files = m_chooseFiles();
    if (files.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        kinds::KindDocuments(dm.nxDokumentyUdr, m_opener, m_context.prompt)
            .addFiles(files,
                      kinds::KindDocuments::storeOf(m_context.connection, dm.loggedUserCode()),
                      dm.fftStupneUdrzby[u"Nazev"_s].asString());
    });
}

void KindDocumentsTab::addLink()
{
    core::modules::TDM &dm = kindsModule(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        kinds::KindDocuments(dm.nxDokumentyUdr, m_opener, m_context.prompt).addLink(m_linkText());
    });
}

void KindDocumentsTab::openDocument()
{
    kinds::KindDocuments(kindsModule(m_context).nxDokumentyUdr, m_opener, m_context.prompt).open();
}

void KindDocumentsTab::unlinkDocument()
{
    core::modules::TDM &dm = kindsModule(m_context);
    const bool mayDelete = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                               .right(u"DeleteDoc"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        kinds::KindDocuments(dm.nxDokumentyUdr, m_opener, m_context.prompt).unlink(mayDelete);
    });
}

void KindDocumentsTab::findDocuments()
{
    kinds::KindDocuments documents(kindsModule(m_context).nxDokumentyUdr, m_opener,
                                   m_context.prompt);
    bool fromCurrent = false;
    while (const std::optional<QString> text =
               m_context.prompt.input(tr("Najít"), tr("Hledaný text:"), m_searched)) {
        m_searched = *text;
        if (!documents.find(m_searched, fromCurrent))
            m_context.prompt.message(tr("Nenalezeno!"));
        fromCurrent = true;
    }
}

} // namespace maintenance::forms
