/*
 * Provides the common window for code trees: one tab edits the tree's items, another lists the
 * machines that carry the chosen code. The TreeTable names the fields and the Texts the captions,
 * so a derived form supplies just those and its own extra tabs. The tree panel's current id
 * decides what showMachines() selects; the filled table then serves as the source for opening a
 * machine card and for printing. Card, print and log are optional services of the caller. Closing
 * the window settles an unsaved change in the nodes dataset first.
 */
#include "machines/forms/TfrmCodeTree.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/log/VypisLog.h"
#include "machines/SubtreeMembers.h"
#include "machines/forms/CodeTreePanel.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Derived forms hand over their texts as marked but untranslated literals; the lookup happens
// here, at run time, always in this class's context.
QString translated(const char *text)
{
    return QCoreApplication::translate("machines::TfrmCodeTree", text);
}

} // namespace

// The table description is moved into its member, so the body must use m_table and not the emptied
// parameter.
TfrmCodeTree::TfrmCodeTree(core::data::TableDataset &nodes, codetrees::TreeTable table,
                           const Texts &texts, core::Prompt &prompt, Services services,
                           QWidget *parent)
    : QWidget(parent)
    , m_nodes(nodes)
    , m_table(std::move(table))
    , m_texts(texts)
    , m_prompt(prompt)
    , m_services(std::move(services))
{
    setWindowTitle(translated(texts.caption));
    m_tabs = new QTabWidget(this);
    m_treeTab = new QWidget(m_tabs);
    m_treeTab->setObjectName(u"tsStrom"_s);
    m_panel = new CodeTreePanel(nodes, m_table, prompt, m_treeTab);
    auto *editors = new ui::forms::FieldForm(nodes,
                                             {{m_table.code, QT_TR_NOOP("Kód")},
                                              {m_table.name, QT_TR_NOOP("Název")},
                                              {u"Popis"_s, QT_TR_NOOP("Popis")}},
                                             "machines::TfrmCodeTree", prompt, m_treeTab);
    // The item typed is stored by its own command, not only by the closing
    // question.
    auto *save = new QPushButton(tr("Uložit"), m_treeTab);
    save->setObjectName(u"btnUlozit"_s);
    // Text may still sit in an editor without having reached the dataset, so post() alone could
    // miss it. The first editor that refuses its value ends the save. The search covers the tree
    // tab, so editors on a derived form's tabs are not touched.
    connect(save, &QPushButton::clicked, this, [this] {
        // What is typed in any of the item's editors is written first.
        for (ui::forms::FieldEditor *editor : m_treeTab->findChildren<ui::forms::FieldEditor *>())
            if (!editor->commit())
                return;
        if (m_nodes.isEditing())
            core::data::runShowingErrors(&m_prompt, [this] { m_nodes.post(); });
    });
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(save);
    auto *treeLayout = new QVBoxLayout(m_treeTab);
    treeLayout->addWidget(m_panel, 1);
    treeLayout->addWidget(editors);
    treeLayout->addLayout(saveRow);
    m_tabs->addTab(m_treeTab, translated(texts.treeTab));

    auto *machinesTab = new QWidget(m_tabs);
    machinesTab->setObjectName(u"tsStroje"_s);
    m_header = new QLabel(machinesTab);
    m_node = new QRadioButton(translated(texts.machinesChoice), machinesTab);
    m_node->setObjectName(u"rbUzel"_s);
    m_subtree = new QRadioButton(tr("Stroje z celé struktury aktuální položky"), machinesTab);
    m_subtree->setObjectName(u"rbStruktura"_s);
    m_machines = new QTableWidget(0, 3, machinesTab);
    m_machines->setObjectName(u"gridStroje"_s);
    m_machines->setHorizontalHeaderLabels(
        {tr("Evid.č."), tr("Název"), translated(texts.machineColumn)});
    m_machines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_machines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_machines->setToolTip(tr("Dvojklikem lze odskočit na kartu stroje"));
    m_machines->horizontalHeader()->setStretchLastSection(true);
    m_card = new QPushButton(tr("Karta stroje"), machinesTab);
    m_card->setObjectName(u"btnKartaStroje"_s);
    m_card->setToolTip(tr("Odskok na kartu stroje"));
    // Without the service the button stays disabled, but a double-click still reaches
    // openMachineAt(), which therefore checks again.
    m_card->setEnabled(bool(m_services.openMachine));
    m_print = new QPushButton(tr("Tisk"), machinesTab);
    m_print->setObjectName(u"btnTiskStroju"_s);
    m_print->setEnabled(bool(m_services.print));
    auto *choices = new QHBoxLayout;
    choices->addWidget(m_node);
    choices->addWidget(m_subtree);
    choices->addStretch();
    choices->addWidget(m_card);
    choices->addWidget(m_print);
    auto *machinesLayout = new QVBoxLayout(machinesTab);
    machinesLayout->addWidget(m_header);
    machinesLayout->addLayout(choices);
    machinesLayout->addWidget(m_machines, 1);
    m_tabs->addTab(machinesTab, translated(texts.machinesChoice));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    resize(760, 560);

    // Each visit to the tab starts with the item's own machines. The explicit refresh is needed
    // because setChecked() emits no toggled signal when the button is already on, and the list
    // would then show the previous item.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, machinesTab](int) {
        if (m_tabs->currentWidget() == machinesTab) {
            m_node->setChecked(true);
            refreshMachines();
        }
    });
    // The two radio buttons share a parent and exclude each other, so one click toggles both.
    // Reacting just to the one switched on avoids a second query.
    connect(m_node, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            refreshMachines();
    });
    connect(m_subtree, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            refreshMachines();
    });
    connect(m_card, &QPushButton::clicked, this,
            [this] { openMachineAt(m_machines->currentRow()); });
    connect(m_print, &QPushButton::clicked, this, &TfrmCodeTree::printMachines);
    connect(m_machines, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { openMachineAt(row); });
}

// Reloads the tree when the screen is opened and asks the panel to return to the item it stood on.
void TfrmCodeTree::opened(const core::ScreenCall &)
{
    m_panel->reload(m_panel->currentId());
}

void TfrmCodeTree::refreshMachines()
{
    showMachines(m_subtree->isChecked());
}

// Fills the table in one of three ways: the item's own code, the codes of its whole subtree, or
// all machines when the subtree of the root is asked for. The caption for printing is set along
// with the rows, so both describe the same selection.
void TfrmCodeTree::showMachines(bool wholeSubtree)
{
    // Cleared before the check, so that with no current item the list is empty rather than left
    // over from the previous one.
    m_machines->setRowCount(0);
    const qint64 id = m_panel->currentId();
    if (id < 0)
        return;
    const QStringList own = m_panel->tree().codes({id});
    const QString code = own.value(0);
    // The code comes from the tree but the name from the dataset, so the two agree only while the
    // dataset stands on the panel's current item.
    const QString name = m_nodes.field(m_table.name).asString();
    m_header->setText(code + u" - "_s + name);
    core::db::Connection &db = m_nodes.connection();
    // A column name cannot be a bound parameter, so it is put into the text; the codes travel
    // separately as bound values.
    const QString select = u"SELECT EvidCislo, Nazev, %1 FROM Stroje"_s.arg(m_table.machineField);
    std::unique_ptr<core::db::ResultRows> rows;
    // The root's subtree is taken as the whole register. Having no WHERE, this query also returns
    // machines whose code field is empty, which a comparison with a list of codes would leave out.
    if (wholeSubtree && m_panel->tree().isRoot(id)) {
        m_reportCaption = translated(m_texts.allMachines) + code + u" - "_s + name;
        rows = db.select(select + u" ORDER BY EvidCislo"_s);
    } else {
        const QStringList codes =
            wholeSubtree ? m_panel->tree().codes(m_panel->tree().subtree(id)) : own;
        // Repeats the wording of the active choice: code 10 named Lis gives the button's text
        // followed by " : 10 - Lis".
        m_reportCaption =
            (wholeSubtree ? m_subtree->text() : m_node->text()) + u" : "_s + code + u" - "_s + name;
        const SubtreeMembers members(db.dialect(), m_table.machineField, codes);
        rows = db.select(select + u" WHERE "_s + members.sql() + u" ORDER BY EvidCislo"_s,
                         members.values());
    }
    while (rows->next()) {
        const int row = m_machines->rowCount();
        m_machines->insertRow(row);
        // The order follows the SELECT, and openMachineAt() and printMachines() rely on it: column
        // 0 is EvidCislo, column 1 is Nazev. The table takes ownership of the items.
        for (int column = 0; column < 3; ++column)
            m_machines->setItem(row, column, new QTableWidgetItem(rows->value(column).toString()));
    }
}

void TfrmCodeTree::openMachineAt(int row)
{
    // The card button passes currentRow(), which is -1 when no row is current.
    if (!m_services.openMachine || row < 0 || row >= m_machines->rowCount())
        return;
    m_services.openMachine(m_machines->item(row, 0)->text());
}

void TfrmCodeTree::printMachines()
{
    if (!m_services.print || m_machines->rowCount() == 0)
        return;
    QList<QStringList> rows;
    // Prints what the table shows, without a new query. The code column is left out, so each row
    // has the number and the name.
    for (int row = 0; row < m_machines->rowCount(); ++row)
        rows.append({m_machines->item(row, 0)->text(), m_machines->item(row, 1)->text()});
    m_services.print(m_reportCaption, rows);
}

void TfrmCodeTree::showLog(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // Without a log window the lines are joined into a single message. With one, its earlier
    // content is cleared first, so it shows this run alone.
    if (!m_services.log) {
        m_prompt.message(lines.join(u'\n'));
        return;
    }
    m_services.log->clear();
    for (const QString &line : lines)
        m_services.log->append(line);
    m_services.log->showModal();
}

void TfrmCodeTree::closeEvent(QCloseEvent *event)
{
    // An edit that was begun but changed nothing closes without a question.
    if (m_nodes.isEditing() && m_nodes.isModified()) {
        const bool save = m_prompt.confirm(tr("Ve formuláři jsou nepotvrzené změny v datech.")
                                           + u'\n' + tr(" Chcete je uložit ?"));
        // post() and cancel() can throw, and an exception must not pass through Qt's event
        // handling. Ignoring the event keeps the window open with the change still in it, so the
        // user can correct it and close again.
        try {
            if (save)
                m_nodes.post();
            else
                m_nodes.cancel();
        } catch (const std::exception &) {
            event->ignore(); // the dataset has told the user why
            return;
        }
    }
    QWidget::closeEvent(event);
}

} // namespace machines
