#include "admin/users/forms/TfrmPovUdaje.h"
#include "ui/filters/FieldTypeNames.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

const QString dragFormat = u"application/x-velmaris-required-field"_s;

const char *pageCaption(TfrmPovUdaje::Page page)
{
    using Page = TfrmPovUdaje::Page;
    switch (page) {
    case Page::Stroje: return QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Stroje");
    case Page::Udrzby: return QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Zápis údržby");
    case Page::Hlaseni:
    case Page::TypHlas: return QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Hlášení");
    case Page::ZkrOprava:
        return QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Zkrácený zápis opravy");
    case Page::DrUdr: return QT_TRANSLATE_NOOP("admin::users::TfrmPovUdaje", "Druh údržby");
    }
    return "";
}

} // namespace

TfrmPovUdaje::TfrmPovUdaje(std::unique_ptr<RequiredFieldsEditor> editor, core::Prompt &prompt,
                           const std::vector<Page> &pages, const QString &heading, QWidget *parent)
    : QDialog(parent)
    , m_editor(std::move(editor))
    , m_prompt(prompt)
{
    setObjectName(u"TfrmPovUdaje"_s);
    setWindowTitle(tr("Povinné údaje"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    for (const Page page : pages)
        m_tabs->addTab(buildPage(page, heading), tr(pageCaption(page)));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { fillFieldList(activePage()); });
    if (!pages.empty())
        fillFieldList(pages.front());
    resize(820, 520);
}

QWidget *TfrmPovUdaje::buildPage(Page page, const QString &heading)
{
    auto *widget = new QWidget(m_tabs);
    m_pages[size_t(page)] = widget;
    auto *layout = new QVBoxLayout(widget);
    if (page == Page::TypHlas || page == Page::DrUdr)
        layout->addWidget(new QLabel(heading, widget));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    auto *available = new QGroupBox(tr("Dostupné položky tabulky"), widget);
    auto *list = new QListWidget(available);
    list->setObjectName(u"fieldList"_s);
    (new QVBoxLayout(available))->addWidget(list);
    m_lists[size_t(page)] = list;
    m_listViewports[size_t(page)] = list->viewport();
    connect(list, &QListWidget::itemDoubleClicked, this, [this, page](QListWidgetItem *item) {
        addItem(page, item->data(Qt::UserRole).toString());
    });

    auto *required = new QGroupBox(tr("Povinné položky"), widget);
    auto *grid = new ui::forms::DatasetGrid(m_editor->rows(page), m_prompt, required);
    grid->setObjectName(u"requiredGrid"_s);
    grid->setColumns({{u"Caption"_s, QT_TR_NOOP("Popis"), 40}}, "admin::users::TfrmPovUdaje");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(required))->addWidget(grid);
    m_grids[size_t(page)] = grid;
    m_gridViewports[size_t(page)] = grid->viewport();
    connect(grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            [this, page] { removeRow(page, false); });

    auto *remove = new QAction(tr("Smazat"), grid);
    remove->setObjectName(u"deleteAction"_s);
    connect(remove, &QAction::triggered, this, [this, page] { removeRow(page, false); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, page, grid, remove](QPoint at) {
                // Hidden on a protected row, and for everyone but administrators on
                // the per-type and per-kind pages.
                if (!m_editor->canEdit(page) || m_editor->isCurrentProtected(page))
                    return;
                QMenu menu;
                menu.addAction(remove);
                menu.exec(grid->viewport()->mapToGlobal(at));
            });

    for (QWidget *watched : {static_cast<QWidget *>(list->viewport()), grid->viewport()}) {
        watched->setAcceptDrops(true);
        watched->installEventFilter(this);
    }
    grid->installEventFilter(this);

    row->addWidget(available, 1);
    row->addWidget(required, 1);
    return widget;
}

TfrmPovUdaje::~TfrmPovUdaje() = default;

TfrmPovUdaje::Page TfrmPovUdaje::activePage() const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] && m_pages[i] == m_tabs->currentWidget())
            return Page(i);
    return Page::Stroje;
}

void TfrmPovUdaje::fillFieldList(Page page)
{
    QListWidget *list = m_lists[size_t(page)];
    if (!list)
        return;
    list->clear();
    // The user reads the type in words; the list keeps the engine's name the
    // required fields store.
    for (const QString &item : m_editor->fieldItems(page)) {
        const qsizetype close = item.indexOf(u")  "_s);
        auto *row =
            new QListWidgetItem(close < 0 ? item
                                          : item.left(close + 3)
                                        + ui::filters::FieldTypeNames::caption(item.mid(close + 3)),
                                list);
        row->setData(Qt::UserRole, item);
    }
}

void TfrmPovUdaje::addItem(Page page, const QString &item)
{
    core::data::runShowingErrors(&m_prompt, [&] { m_editor->add(page, item); });
}

void TfrmPovUdaje::removeRow(Page page, bool dragged)
{
    core::data::runShowingErrors(&m_prompt, [&] {
        if (dragged)
            m_editor->dragRemoveCurrent(page);
        else
            m_editor->removeCurrent(page);
    });
}

std::optional<std::pair<TfrmPovUdaje::Page, bool>> TfrmPovUdaje::locate(QObject *watched) const
{
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (watched == m_listViewports[i])
            return std::pair{Page(i), false};
        if (watched == m_gridViewports[i] || watched == m_grids[i])
            return std::pair{Page(i), true};
    }
    return std::nullopt;
}

void TfrmPovUdaje::startDrag(Page page, bool fromGrid)
{
    QString payload;
    if (fromGrid) {
        if (m_editor->rows(page).isEmpty())
            return;
        payload = u"grid"_s;
    } else {
        QListWidgetItem *item = m_lists[size_t(page)]->currentItem();
        if (!item)
            return;
        payload = item->data(Qt::UserRole).toString();
    }
    auto *mime = new QMimeData;
    mime->setData(dragFormat, payload.toUtf8());
    auto *drag =
        new QDrag(fromGrid ? static_cast<QObject *>(m_grids[size_t(page)]) : m_lists[size_t(page)]);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

bool TfrmPovUdaje::eventFilter(QObject *watched, QEvent *event)
{
    const auto where = locate(watched);
    if (!where)
        return QDialog::eventFilter(watched, event);
    const auto [page, isGrid] = *where;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isGrid && watched == m_grids[size_t(page)]) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
                removeRow(page, false);
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
        m_pressAt = static_cast<QMouseEvent *>(event)->position().toPoint();
        break;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if ((mouse->buttons() & Qt::LeftButton) && m_editor->canEdit(page)
            && (mouse->position().toPoint() - m_pressAt).manhattanLength()
                >= QApplication::startDragDistance()) {
            startDrag(page, isGrid);
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        const QByteArray payload = drag->mimeData()->data(dragFormat);
        // Only across: from the list onto the grid, from the grid onto the list.
        const bool fromGrid = payload == "grid";
        if (!payload.isEmpty() && fromGrid != isGrid && m_editor->canEdit(page))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString payload = QString::fromUtf8(drop->mimeData()->data(dragFormat));
        if (isGrid && payload != u"grid")
            addItem(page, payload);
        else if (!isGrid && payload == u"grid")
            removeRow(page, true);
        drop->acceptProposedAction();
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPovUdaje::done(int result)
{
    if (!m_closed) {
        m_closed = true;
        core::data::runShowingErrors(&m_prompt, [&] { m_editor->close(activePage()); });
    }
    QDialog::done(result);
}

} // namespace admin::users
