#include "maintenance/forms/TfrmVyberHierTypOpr7.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/repairtypes/RepairGroupTree.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

constexpr int idRole = Qt::UserRole;
const QString editingButtons[] = {u"btnPridat"_s, u"btnPridatPodrizenou"_s, u"btnOdstranit"_s};

} // namespace

QString TfrmVyberHierTypOpr7::Request::toArgument() const
{
    const QJsonObject object{{u"picker"_s, picker}, {u"code"_s, code}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TfrmVyberHierTypOpr7::Request TfrmVyberHierTypOpr7::Request::fromArgument(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(argument.toUtf8()).object();
    return {object.value(u"picker"_s).toBool(), object.value(u"code"_s).toString()};
}

TfrmVyberHierTypOpr7::TfrmVyberHierTypOpr7(core::AppContext &context, const Request &request,
                                           bool fromMenu, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_fromMenu(fromMenu)
    , m_tree(new QTreeWidget(this))
{
    setObjectName(u"TfrmVyberHierTypOpr7"_s);
    setWindowTitle(tr("TypOpr7"));
    core::data::DataContext &data =
        ui::forms::dataModules(context).get<core::modules::TDM2>().context();
    m_groups = std::make_unique<core::data::TableDataset>(
        data.connection, data.table(u"SkupinyOprav"_s), u"tblSkupinyOprav"_s);
    m_groups->setIndexName(u"byDefault"_s);
    m_groups->setReadOnly(request.picker);
    m_rules = std::make_unique<repairtypes::RepairGroupTree>(*m_groups, data.connection);
    // A failed post tells the node and leaves the edit cancelled.
    m_groups->events.onPostError +=
        [this](core::data::Dataset &row, const core::db::DbError &error) {
            const QString text = repairtypes::RepairGroupTree::postErrorText(
                error, row[u"SkupinaOprav"_s].asString(), row[u"Popis"_s].asString());
            m_context.prompt.message(text, core::Prompt::Icon::Error);
            row.cancel();
            return core::data::ErrorAction::Abort;
        };

    auto *layout = new QVBoxLayout(this);
    m_tree->setObjectName(u"cxDBTreeList1"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_tree, 1);
    auto *fields = new QFormLayout;
    auto *code =
        new ui::forms::FieldEditor(m_groups->field(u"SkupinaOprav"_s), context.prompt, this);
    code->setObjectName(u"edSkupina"_s);
    auto *description =
        new ui::forms::FieldEditor(m_groups->field(u"Popis"_s), context.prompt, this);
    description->setObjectName(u"edPopis"_s);
    fields->addRow(tr("Skupina"), code);
    fields->addRow(tr("Popis"), description);
    layout->addLayout(fields);
    auto *navigator = new ui::forms::DatasetNavigator(*m_groups, context.prompt, this);
    using Button = ui::forms::DatasetNavigator::Button;
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Refresh});
    layout->addWidget(navigator);

    auto *tools = new QHBoxLayout;
    const auto addButton = [&](const QString &name, const QString &text, auto slot) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        tools->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    addButton(u"btnRozbalit"_s, tr("Rozbalit"), [this] { m_tree->expandAll(); });
    addButton(u"btnSbalit"_s, tr("Sbalit"), [this] { m_tree->collapseAll(); });
    addButton(editingButtons[0], tr("Přidat      položku"), [this] { addItem(); });
    addButton(editingButtons[1], tr("Přidat podřízenou"), [this] { addChild(); });
    addButton(editingButtons[2], tr("Odstranit vybranou"), [this] { removeSelected(); });
    layout->addLayout(tools);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    addButton(u"btnOK"_s, tr("OK"), [this] { accept(); });
    addButton(u"btnZpet"_s, tr("Zpět"), [this] { reject(); });
    layout->addLayout(buttons);
    // OK and Back sit on their own row.
    for (const QString &name : {u"btnOK"_s, u"btnZpet"_s})
        buttons->addWidget(button(name));
    for (const QString &name : editingButtons)
        button(name)->setVisible(!request.picker);

    {
        const core::services::WaitCursor wait;
        core::data::runShowingErrors(&context.prompt, [&] {
            m_groups->open();
            if (!request.code.isEmpty())
                m_groups->locate(u"SkupinaOprav"_s, {request.code}, {.caseInsensitive = true});
        });
    }
    fillTree();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TfrmVyberHierTypOpr7::treeSelected);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_fromMenu)
            accept();
    });
    connect(m_groups.get(), &core::data::Dataset::posted, this, [this] {
        if (!m_filling)
            fillTree();
    });
    // Leaving the code box posts a pending edit.
    if (auto *line = qobject_cast<QLineEdit *>(code->editor()))
        connect(line, &QLineEdit::editingFinished, this, [this] {
            // After the editor has written what was typed.
            QTimer::singleShot(0, this, [this] {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    if (m_groups->isEditing())
                        m_groups->post();
                });
            });
        });
    setFixedSize(420, 520);
}

TfrmVyberHierTypOpr7::~TfrmVyberHierTypOpr7()
{
    // The editors read the screen's own table while they go.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QPushButton *TfrmVyberHierTypOpr7::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void TfrmVyberHierTypOpr7::fillTree()
{
    m_filling = true;
    const auto done = qScopeGuard([this] { m_filling = false; });
    const int current = m_rules->currentId();
    m_tree->clear();
    std::map<int, QTreeWidgetItem *> items;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        for (const repairtypes::RepairGroupNode &node : m_rules->nodes()) {
            const auto parent = items.find(node.parent);
            auto *item = parent == items.end() ? new QTreeWidgetItem(m_tree)
                                               : new QTreeWidgetItem(parent->second);
            item->setText(0, node.code);
            item->setData(0, idRole, node.id);
            items[node.id] = item;
        }
    });
    m_tree->expandAll();
    selectNode(current);
}

void TfrmVyberHierTypOpr7::selectNode(int id)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, idRole).toInt() == id) {
            m_tree->setCurrentItem(*it);
            return;
        }
}

int TfrmVyberHierTypOpr7::selectedId() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, idRole).toInt() : 0;
}

void TfrmVyberHierTypOpr7::treeSelected()
{
    if (m_filling)
        return;
    const int id = selectedId();
    core::data::runShowingErrors(&m_context.prompt, [&] { m_rules->select(id); });
}

QString TfrmVyberHierTypOpr7::chosenCode() const
{
    if (!m_groups->isActive() || m_groups->isEmpty())
        return {};
    return m_groups->field(u"SkupinaOprav"_s).asString();
}

void TfrmVyberHierTypOpr7::addItem()
{
    int added = 0;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { added = m_rules->addItem(selectedId()); });
    fillTree();
    selectNode(added);
}

void TfrmVyberHierTypOpr7::addChild()
{
    int current = 0;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { current = m_rules->addChild(selectedId()); });
    fillTree();
    selectNode(current);
}

void TfrmVyberHierTypOpr7::removeSelected()
{
    const int id = selectedId();
    if (id == 0)
        return;
    if (!m_context.prompt.confirm(tr("Chcete opravdu odstranit vybranou položku?") + u"\n\r"_s
                                  + tr("(POZOR odstraní se tím i podřízené položky!)")))
        return;
    if (!m_context.prompt.confirm(tr("Opravdu odstranit?")))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { m_rules->removeSubtree(id); });
    fillTree();
}

void TfrmVyberHierTypOpr7::accept()
{
    bool posted = true;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_groups->isEditing())
            m_groups->post();
    });
    posted = !m_groups->isEditing();
    if (!posted)
        return;
    // Callers that opened the screen through the registry read the choice
    // from the look-up copy.
    if (m_groups->isActive() && !m_groups->isEmpty()) {
        const QVariant id = m_groups->field(u"Bod_ID"_s).value();
        core::data::TableDataset &copy =
            ui::forms::dataModules(m_context).get<core::modules::TDMLookUp>().nxSkupinyOprav;
        core::data::runShowingErrors(&m_context.prompt, [&] {
            if (!copy.isActive())
                copy.open();
            copy.locate(u"Bod_ID"_s, {id});
        });
    }
    QDialog::accept();
}

} // namespace maintenance
