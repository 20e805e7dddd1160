#include "ui/forms/VisibilityDesignerMenu.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/kit/DesignerVisibility.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TfrmFormCaption.h"
#include "ui/grid/GridContext.h"
#include "ui/overrides/DesignOverlay.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace ui::forms {

VisibilityDesignerMenu::VisibilityDesignerMenu(ui::forms::RegisterWindow &owner,
                                               core::AppContext &context, QString formName)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_formName(std::move(formName))
    , m_menu(new QMenu(&owner))
{
    m_menu->setObjectName(u"pmFormDesigner"_s);
    m_visible = m_menu->addAction(tr("Viditelný"));
    m_visible->setObjectName(u"Visible1"_s);
    m_visible->setCheckable(true);
    connect(m_visible, &QAction::triggered, this, &VisibilityDesignerMenu::Visible1Click);
    qApp->installEventFilter(this);
}

// The application drops the filter of an object that goes.
VisibilityDesignerMenu::~VisibilityDesignerMenu() = default;

int VisibilityDesignerMenu::language() const
{
    return ui::forms::gridContext(m_context).language;
}

void VisibilityDesignerMenu::prepare(const QStringList &names)
{
    m_names = names;
    const std::optional<bool> visible =
        kit::DesignerVisibility(m_context.connection, language(), m_formName).visibleOf(names);
    m_visible->setVisible(visible.has_value());
    m_visible->setChecked(visible.value_or(false));
}

void VisibilityDesignerMenu::Visible1Click()
{
    kit::DesignerVisibility rows(m_context.connection, language(), m_formName);
    const bool one = m_names.size() == 1;
    if (!core::data::runShowingErrors(&m_context.prompt, [&] { rows.toggle(m_names); }))
        return;
    // One control's item follows its row; with several it stays as it was.
    if (one)
        m_visible->setChecked(rows.visibleOf(m_names).value_or(false));
    QWidget *main = m_owner.parentWidget();
    if (auto *editor = main ? main->findChild<ui::forms::TfrmFormCaption *>() : nullptr) {
        using View = ui::forms::TfrmFormCaption::View;
        for (View view : {View::Labels, View::TabSheets, View::Buttons, View::Edits}) {
            core::data::TableDataset &table = editor->table(view);
            if (table.isActive())
                core::data::runShowingErrors(&m_context.prompt, [&] { table.refresh(); });
        }
    }
}

QWidget *VisibilityDesignerMenu::controlOf(QWidget *widget) const
{
    const QList<QWidget *> named = ui::overrides::FormCaptionPass::controls(&m_owner);
    for (; widget && widget != &m_owner; widget = widget->parentWidget())
        if (named.contains(widget))
            return widget;
    return nullptr;
}

void VisibilityDesignerMenu::select(QWidget *control, bool adding)
{
    const QString name = control->objectName();
    if (!adding)
        m_names.clear();
    if (!m_names.contains(name))
        m_names.append(name);
}

bool VisibilityDesignerMenu::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ContextMenu && type != QEvent::MouseButtonPress && type != QEvent::Enter)
        || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    if (widget == &m_owner || !m_owner.isAncestorOf(widget))
        return QObject::eventFilter(watched, event);
    auto *overlay = m_owner.findChild<ui::overrides::DesignOverlay *>();
    if (!overlay || !overlay->isActive()) {
        m_first = false;
        return QObject::eventFilter(watched, event);
    }
    if (!m_first) {
        // Asked before the designer (the mouse enters the form before it
        // clicks), so a Ctrl+click can add to the selection.
        m_first = true;
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
    if (type == QEvent::Enter)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            if (QWidget *control = controlOf(widget))
                select(control, mouse->modifiers().testFlag(Qt::ControlModifier));
        return QObject::eventFilter(watched, event);
    }
    if (!overlay->selected())
        return QObject::eventFilter(watched, event);
    if (!m_names.contains(overlay->selected()->objectName()))
        select(overlay->selected(), false);
    prepare(m_names);
    m_menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}

} // namespace ui::forms
