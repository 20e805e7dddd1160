/*
 * Builds the strip at the top of a register window and reports its clicks and keys through the
 * hooks; it moves to no record itself. The arrow buttons and the page keys share the same two step
 * calls. Afterwards show() sets the caption text and the panel's border, while setSubtreeLook()
 * sets the style of the caption and arrows, so neither undoes the other and their order does not
 * matter.
 */
#include "machines/forms/MachineRegisterHeader.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "machines/MachineHeader.h"
#include "machines/forms/MachineExtrasMenu.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

MachineRegisterHeader::MachineRegisterHeader(ui::forms::RegisterWindow &owner,
                                             core::AppContext &context,
                                             core::ScreenRegistry &screens, Hooks hooks)
    : QWidget(&owner)
    , m_owner(owner)
    , m_context(context)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(this);
    m_caption->setObjectName(u"LMDDockLabel1"_s);
    m_caption->setAlignment(Qt::AlignCenter);
    // QLabel has no double-click signal, so the caption's events are watched in eventFilter().
    m_caption->installEventFilter(this);
    column->addWidget(m_caption);

    m_panel = new QFrame(this);
    m_panel->setObjectName(u"LMDSimplePanel1"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setLineWidth(2);
    auto *row = new QHBoxLayout(m_panel);
    row->addWidget(new QLabel(tr("Evidenční číslo"), m_panel));
    ui::forms::FieldEditor *number = owner.addEditor(m_panel, u"EvidCislo"_s);
    number->setObjectName(u"edtEvidCislo"_s);
    number->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *refresh = new QAction(tr("refresh"), number);
    refresh->setObjectName(u"refresh1"_s);
    // The connections keep their own copies of the hooks, so the struct may go once the
    // constructor ends. Each hook has to be set, as calling an empty std::function throws.
    connect(refresh, &QAction::triggered, this, hooks.refresh);
    number->addAction(refresh);
    row->addWidget(number);
    row->addWidget(new QLabel(tr("Název"), m_panel));
    ui::forms::FieldEditor *name = owner.addEditor(m_panel, u"Nazev"_s);
    name->setObjectName(u"edtNazev"_s);
    row->addWidget(name, 1);
    m_previous = new QToolButton(m_panel);
    m_previous->setObjectName(u"LMDButton42"_s);
    m_previous->setArrowType(Qt::UpArrow);
    m_previous->setToolTip(tr("Posun na předchozí stroj (PgUp)"));
    m_next = new QToolButton(m_panel);
    m_next->setObjectName(u"LMDButton43"_s);
    m_next->setArrowType(Qt::DownArrow);
    m_next->setToolTip(tr("Posun na další stroj (PgDn)"));
    row->addWidget(m_previous);
    row->addWidget(m_next);
    auto *tools = new QToolButton(m_panel);
    tools->setObjectName(u"btnPripojNastroje"_s);
    tools->setText(tr("Připojené nástroje"));
    row->addWidget(tools);
    connect(tools, &QToolButton::clicked, this, hooks.showAttachedTools);
    row->addWidget(new MachineExtrasMenu(owner, screens, context, m_panel));
    column->addWidget(m_panel);
    // The owner must already have its layout, and it must be a QVBoxLayout, because the cast does
    // not check. Index 0 puts the header above what is there.
    static_cast<QVBoxLayout *>(owner.layout())->insertWidget(0, this);

    const auto previous = [step = hooks.step] { step(false); };
    const auto next = [step = hooks.step] { step(true); };
    connect(m_previous, &QToolButton::clicked, this, previous);
    connect(m_next, &QToolButton::clicked, this, next);
    // The window takes PgUp and PgDn before the grid scrolls with them.
    auto *up = new QShortcut(QKeySequence(Qt::Key_PageUp), &owner);
    connect(up, &QShortcut::activated, this, previous);
    auto *down = new QShortcut(QKeySequence(Qt::Key_PageDown), &owner);
    connect(down, &QShortcut::activated, this, next);
}

void MachineRegisterHeader::show(const QString &caption, const MachineHeader &look)
{
    m_caption->setText(caption);
    // A style sheet set again polishes the whole header, even unchanged.
    const QVariant shown = m_panel->property("bevelColour");
    // The property remembers the last colour applied and is invalid before the first call, so that
    // call always sets the style. Moving between two machines with the same bevel changes only the
    // caption.
    if (!shown.isValid() || shown.value<QColor>() != look.bevel) {
        m_panel->setProperty("bevelColour", look.bevel);
        // The object name in the selector keeps the border on the panel; the labels inside are
        // QFrames too and would otherwise get one each.
        m_panel->setStyleSheet(
            u"QFrame#LMDSimplePanel1 { border: 2px solid %1; }"_s.arg(look.bevel.name()));
    }
}

void MachineRegisterHeader::setSubtreeLook(const QColor &colour)
{
    const bool on = colour.isValid();
    // Yellow gives "background-color: #ffff00;", while an invalid colour gives an empty sheet,
    // which removes the style set earlier.
    const QString look = on ? u"background-color: %1;"_s.arg(colour.name()) : QString();
    m_caption->setStyleSheet(look);
    m_caption->setAlignment(on ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    m_previous->setStyleSheet(look);
    m_next->setStyleSheet(look);
}

bool MachineRegisterHeader::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on the caption shows the machine filter in force.
    if (watched == m_caption && event->type() == QEvent::MouseButtonDblClick) {
        // The filter text is fetched at the double click, so it is the current one.
        m_context.prompt.message(m_owner.behaviour().master().filterText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace machines
