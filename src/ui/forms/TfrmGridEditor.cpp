/*
 * Builds a dialog that copies grid layout files to the users ticked in a list. The constructor
 * lays out a file tree beside a checkable user list, then fills the list from the database.
 * Pressing the copy button turns the tree selection into file paths and the ticked rows into
 * logins, and GridLayoutCopier gets both together with m_root. The folder field steers only what
 * the tree displays: m_root is set once and does not follow it.
 */
#include "ui/forms/TfrmGridEditor.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "ui/grid/GridLayoutCopier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

// The connection is used only while the constructor runs, by fillUsers. The prompt is kept by
// reference for later copies, so it must outlive the dialog.
TfrmGridEditor::TfrmGridEditor(core::db::Connection &connection, core::Prompt &prompt,
                               QString layoutRoot, QWidget *parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_root(std::move(layoutRoot))
{
    setWindowTitle(tr("Kopírování nastavení mřížek"));
    // The folder has to exist before the model is asked for its index below: a missing path gives
    // an invalid index, and the tree would then start at the top of the file system.
    QDir().mkpath(m_root);
    auto *layout = new QVBoxLayout(this);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Adresář"), this));
    LMDBrowseEdit3 = new QLineEdit(m_root, this);
    folderRow->addWidget(LMDBrowseEdit3);
    auto *browse = new QToolButton(this);
    browse->setText(u"..."_s);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString folder =
            QFileDialog::getExistingDirectory(this, tr("Adresář"), LMDBrowseEdit3->text());
        // Cancelling the folder dialog returns an empty string, which leaves the field as it was.
        // Otherwise setText fires textChanged, and that moves the tree.
        if (!folder.isEmpty())
            LMDBrowseEdit3->setText(folder);
    });
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);

    auto *panes = new QHBoxLayout;
    m_files = new QFileSystemModel(this);
    m_files->setNameFilters({u"*.grd"_s});
    // Files that fail the name filter are hidden instead of greyed out. AllDirs keeps folders
    // listed although their names do not match "*.grd".
    m_files->setNameFilterDisables(false);
    m_files->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_files->setRootPath(m_root);
    cxShellTreeView1 = new QTreeView(this);
    cxShellTreeView1->setModel(m_files);
    cxShellTreeView1->setRootIndex(m_files->index(m_root));
    cxShellTreeView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxShellTreeView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    panes->addWidget(cxShellTreeView1, 1);

    auto *users = new QVBoxLayout;
    lblUsers = new QLabel(this);
    users->addWidget(lblUsers);
    cxCheckListBox1 = new QListWidget(this);
    cxCheckListBox1->setSortingEnabled(true);
    cxCheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxCheckListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(tr("Označit vše"), this, &TfrmGridEditor::SelectAll1Click);
        menu.addAction(tr("Odznačit vše"), this, &TfrmGridEditor::UnselectALL1Click);
        // The requested point is in viewport coordinates, so the viewport does the mapping. exec
        // blocks until the menu closes, which lets the menu live on the stack.
        menu.exec(cxCheckListBox1->viewport()->mapToGlobal(at));
    });
    users->addWidget(cxCheckListBox1);
    panes->addLayout(users, 1);
    layout->addLayout(panes);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->hide();
    layout->addWidget(ProgressBar);
    LMDButton3 = new QPushButton(tr("Kopírovat"), this);
    layout->addWidget(LMDButton3, 0, Qt::AlignRight);
    connect(LMDButton3, &QPushButton::clicked, this, &TfrmGridEditor::LMDButton3Click);
    // Connected after the field got its first text, so the slot runs only for later changes; the
    // tree was already rooted above.
    connect(LMDBrowseEdit3, &QLineEdit::textChanged, this, &TfrmGridEditor::LMDBrowseEdit3Change);

    fillUsers(connection);
    resize(760, 520);
}

void TfrmGridEditor::fillUsers(core::db::Connection &connection)
{
    QSqlQuery query = connection.exec(u"SELECT JMENOUIS, CELEJMENO FROM Uis"_s);
    while (query.next()) {
        auto *item = new QListWidgetItem(u'[' + query.value(0).toString() + u"] "_s
                                             + query.value(1).toString(),
                                         cxCheckListBox1);
        // The login is stored apart from the label, so checkedLogins need not parse it: login "u1"
        // with name "Test" is shown as "[u1] Test", while the role holds "u1".
        item->setData(Qt::UserRole, query.value(0).toString());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state; the flag alone is not enough.
        item->setCheckState(Qt::Unchecked);
    }
    lblUsers->setText(tr("Uživatelé") + u" ("_s + QString::number(cxCheckListBox1->count()) + u')');
}

void TfrmGridEditor::SelectAll1Click()
{
    // The list sorts by text, which ticking does not alter, so rows keep their index during the
    // loop.
    for (int i = 0; i < cxCheckListBox1->count(); ++i)
        cxCheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void TfrmGridEditor::UnselectALL1Click()
{
    for (int i = 0; i < cxCheckListBox1->count(); ++i)
        cxCheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

QStringList TfrmGridEditor::checkedLogins() const
{
    QStringList logins;
    for (int i = 0; i < cxCheckListBox1->count(); ++i) {
        if (cxCheckListBox1->item(i)->checkState() == Qt::Checked)
            logins.append(cxCheckListBox1->item(i)->data(Qt::UserRole).toString());
    }
    return logins;
}

void TfrmGridEditor::LMDBrowseEdit3Change(const QString &folder)
{
    // Only the tree moves; targets stay below the layout root.
    if (QDir(folder).exists())
        cxShellTreeView1->setRootIndex(m_files->setRootPath(folder));
}

void TfrmGridEditor::LMDButton3Click()
{
    // Paths are collected as strings before copying, because model indexes may go stale once the
    // copy changes folders the model is watching.
    QStringList selected;
    for (const QModelIndex &index : cxShellTreeView1->selectionModel()->selectedRows())
        selected.append(m_files->filePath(index));
    ProgressBar->show();
    grid::GridLayoutCopier(m_root, m_prompt).copy(selected, checkedLogins(), [this](int percent) {
        ProgressBar->setValue(percent);
    });
    ProgressBar->hide();
}

} // namespace ui::forms
