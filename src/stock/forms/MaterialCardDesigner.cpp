#include "stock/forms/MaterialCardDesigner.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/Texts.h"
#include "core/data/ErrorDisplay.h"
#include "core/schema/upgrade/ParamRow.h"
#include "ui/kit/FormEditorHost.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/overrides/FormOverrideRows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace stock {

MaterialCardDesigner::MaterialCardDesigner(core::AppContext &context, QWidget &card,
                                           bool administrator, std::function<bool()> listShown)
    : QObject(&card)
    , m_context(context)
    , m_card(card)
    , m_administrator(administrator)
    , m_listShown(std::move(listShown))
{
    if (!m_administrator || !m_context.formEditor)
        return;
    auto *insert = new QShortcut(QKeySequence(Qt::Key_Insert), &card);
    insert->setObjectName(u"FormDesignerInsert"_s);
    connect(insert, &QShortcut::activated, this, [this] {
        if (mayStart())
            start();
    });
    qApp->installEventFilter(this);
}

bool MaterialCardDesigner::mayStart() const
{
    if (!m_administrator || !m_context.formEditor || !m_listShown())
        return false;
    bool on = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::schema::ParamRow param(m_context.connection);
        on = param.value(u"FormEditor"_s).toBool() && param.value(u"feMatCis"_s).toBool();
    });
    return on;
}

void MaterialCardDesigner::start()
{
    m_card.resize(m_card.size().expandedTo(QSize(1000, 650)));
    m_context.formEditor->SetFilterFormCaption(&m_card, formName);
}

ui::overrides::DesignOverlay *MaterialCardDesigner::activeOverlay() const
{
    for (auto *overlay :
         m_card.findChildren<ui::overrides::DesignOverlay *>(Qt::FindDirectChildrenOnly))
        if (overlay->isActive())
            return overlay;
    return nullptr;
}

QMenu *MaterialCardDesigner::popupFor(QWidget *control)
{
    delete m_popup;
    if (!control || control->objectName().isEmpty())
        return nullptr;
    ui::overrides::FormOverrideRows rows(m_context.connection);
    std::optional<ui::overrides::OverrideRow> row;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        rows.load(m_context.texts.language(), formName);
        row = rows.find(control->objectName());
    });
    if (!row)
        return nullptr;
    m_popup = new QMenu(&m_card);
    m_popup->setObjectName(u"PopupMenuDesigner"_s);
    QAction *visible = m_popup->addAction(tr("Visible"));
    visible->setObjectName(u"mniVisible"_s);
    visible->setCheckable(true);
    visible->setChecked(row->visible);
    const QString name = control->objectName();
    connect(visible, &QAction::triggered, this,
            [this, name](bool checked) { toggleVisible(name, checked); });
    return m_popup;
}

void MaterialCardDesigner::toggleVisible(const QString &name, bool visible)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        ui::overrides::FormOverrideRows rows(m_context.connection);
        rows.load(m_context.texts.language(), formName);
        rows.storeVisible(name, visible);
    });
    // The editor reads the card's rows again.
    m_context.formEditor->SetFilterFormCaption(&m_card, formName);
}

bool MaterialCardDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    ui::overrides::DesignOverlay *overlay = widget ? activeOverlay() : nullptr;
    if (!overlay || !m_card.isAncestorOf(widget))
        return false;
    // The popup is the designer's: its selection, not the control's own menu.
    if (QMenu *popup = overlay->selected() ? popupFor(overlay->selected()) : nullptr)
        popup->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}

} // namespace stock
