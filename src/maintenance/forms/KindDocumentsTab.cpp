/*
 * Shows the documents attached to the current row of a master dataset, with buttons for adding,
 * linking, opening, removing and finding them. The Owner passed at construction supplies the
 * datasets, the field names and an optional read-only test. The rows stay open only while the tab
 * is visible: showEvent reopens them under the current read-only state and hideEvent closes them.
 * The button slots work through a KindDocuments helper that documents() builds afresh, and the
 * slots that change rows run inside runShowingErrors.
 */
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

// Delegates to the general constructor with an Owner filled for the kinds register. The values are
// positional, so their order must match the order of the members of Owner.
KindDocumentsTab::KindDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                                   QWidget *parent)
    : KindDocumentsTab(
        context, opener,
        Owner{kindsModule(context).nxDokumentyUdr, kindsModule(context).fftStupneUdrzby, u"Nazev"_s,
              u"Nazev"_s, u"DrUdr"_s, false,
              [&context] {
                  // The module is looked up on each call, so the answer follows the row and the
                  // user current at that moment rather than those at construction.
                  core::modules::TDM &dm = kindsModule(context);
                  return dm.fftStupneUdrzby[u"Zamek"_s].asBool() || dm.loggedUserReadOnly();
              }},
        parent)
{
}

KindDocumentsTab::KindDocumentsTab(core::AppContext &context, core::services::DesktopOpener &opener,
                                   Owner owner, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_owner(std::move(owner))
    , m_opener(opener)
{
    setObjectName(u"tsDokumenty"_s);
    auto *column = new QVBoxLayout(this);
    m_kind = addKindNameHeader(this, column);
    m_kind->setObjectName(u"lblDruhUdrzbyDok"_s);

    m_grid = new ui::forms::DatasetGrid(m_owner.documents, context.prompt, this);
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

    // Both inputs are stored as callables and run only on a click, so the clipboard is read when
    // the link is added, not when the tab is built.
    m_chooseFiles = [this] { return QFileDialog::getOpenFileNames(this); };
    m_linkText = [] { return QGuiApplication::clipboard()->text(); };
    // Keeps the header in step when the master moves while the tab is open; showEvent calls
    // showKind itself for the first display.
    connect(&m_owner.master, &core::data::Dataset::currentChanged, this,
            &KindDocumentsTab::showKind);
}

// Returns a helper by value, set up with the owner's area and its choice about asking before a
// replacement. Slots should get it here, since one constructed directly would lack both settings.
kinds::KindDocuments KindDocumentsTab::documents() const
{
    kinds::KindDocuments documents(m_owner.documents, m_opener, m_context.prompt);
    documents.setArea(m_owner.area, m_owner.askBeforeReplacing);
    return documents;
}

void KindDocumentsTab::showKind()
{
    // A closed or empty master has no row to name, so the header is blanked instead of reading the
    // field.
    const core::data::Dataset &master = m_owner.master;
    m_kind->setText(master.isActive() && !master.isEmpty() ? master[m_owner.nameField].asString()
                                                           : QString());
}

void KindDocumentsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An Owner without a readOnly callable counts as writable; the first operand also keeps an
    // empty std::function from being called, which would throw.
    const bool readOnly = m_owner.readOnly && m_owner.readOnly();
    core::data::Dataset &rows = m_owner.documents;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The rows are closed first so that the read-only state is set on a closed dataset and
        // holds from the following open.
        rows.close();
        rows.setReadOnly(readOnly);
        rows.open();
    });
    // Opening and finding change no rows, so those two buttons stay enabled for a read-only owner.
    for (QPushButton *button : {m_add, m_link, m_unlink})
        button->setEnabled(!readOnly);
    showKind();
}

void KindDocumentsTab::hideEvent(QHideEvent *event)
{
    m_owner.documents.close();
    QWidget::hideEvent(event);
}

void KindDocumentsTab::addFiles()
{
    core::modules::TDM &dm = kindsModule(m_context);
    const QStringList files = m_chooseFiles();
    // A cancelled file dialog gives an empty list, and without a master row there is no owner
    // value to file the documents under.
    if (files.isEmpty() || m_owner.master.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        documents().addFiles(
            files, kinds::KindDocuments::storeOf(m_context.connection, dm.loggedUserCode()),
            m_owner.master[m_owner.ownerField].asString());
    });
}

void KindDocumentsTab::addLink()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { documents().addLink(m_linkText()); });
}

void KindDocumentsTab::openDocument()
{
    documents().open(kinds::KindDocuments::storeOf(m_context.connection,
                                                   kindsModule(m_context).loggedUserCode()));
}

void KindDocumentsTab::unlinkDocument()
{
    core::modules::TDM &dm = kindsModule(m_context);
    // The right is loaded at each click for the role of the logged user, and the result is handed
    // to unlink, which receives it as a plain flag.
    const bool mayDelete = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                               .right(u"DeleteDoc"_s);
    core::data::runShowingErrors(&m_context.prompt, [&] { documents().unlink(mayDelete); });
}

void KindDocumentsTab::findDocuments()
{
    documents().findAsking(m_searched);
}

} // namespace maintenance::forms
