#include "ui/overrides/FormCaptionPass.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "ui/overrides/AnchorLayout.h"
#include "ui/overrides/RightsVisibility.h"
#include "ui/overrides/StoredColour.h"
#include "ui/overrides/StoredFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using Group = ui::overrides::ControlKind::Group;

namespace ui::overrides {

namespace {

// Controls the screens hide at design time and whose rows start hidden.
const QStringList recordedHidden{u"CorvandelStr01"_s, u"CorvandelZodOsoba"_s,
                                 u"CorvandelDate01"_s, u"PanelPlus"_s,
                                 u"CorvandelZodOsobaCalc"_s};

bool isInternal(const QWidget *control)
{
    return control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"_s);
}

QTabWidget *tabWidgetOf(const QWidget *page)
{
    const QWidget *stack = page->parentWidget();
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

qint32 colourOf(const QWidget *control, QPalette::ColorRole role)
{
    if (control->palette().isBrushSet(QPalette::Active, role))
        return StoredColour::fromColor(control->palette().color(role));
    return StoredColour::fromRole(role);
}

void setColour(QWidget *control, QPalette::ColorRole role, qint32 value)
{
    QPalette palette = control->palette();
    palette.setColor(role, StoredColour::toColor(value, QApplication::palette()));
    control->setPalette(palette);
    if (role == control->backgroundRole() && !StoredColour::isSystem(value))
        control->setAutoFillBackground(true);
}

void setCaption(QWidget *control, const QString &caption)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (QTabWidget *tabs = tabWidgetOf(control))
        tabs->setTabText(tabs->indexOf(control), caption);
}

void applyFont(QWidget *control, const OverrideRow &row)
{
    QFont font = control->font();
    if (font.family() != row.fontName && !row.fontName.isEmpty())
        font.setFamily(row.fontName);
    if (font.pointSize() != row.fontSize && row.fontSize > 0)
        font.setPointSize(row.fontSize);
    if (colourOf(control, control->foregroundRole()) != row.fontColor)
        setColour(control, control->foregroundRole(), row.fontColor);
    if (StoredFont::styleBits(font) != row.fontStyle)
        StoredFont::setStyleBits(font, row.fontStyle);
    // The character set is kept in the row only: Qt fonts have none.
    if (font != control->font())
        control->setFont(font);
}

void show(QWidget *control)
{
    if (!RightsVisibility::isHiddenForRights(control))
        control->setVisible(true);
}

} // namespace

FormCaptionPass::FormCaptionPass(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_rows(connection)
{
}

QList<QWidget *> FormCaptionPass::controls(QWidget *form)
{
    QList<QWidget *> found;
    for (QWidget *control : form->findChildren<QWidget *>())
        if (!isInternal(control))
            found << control;
    return found;
}

QString FormCaptionPass::parentName(const QWidget *control)
{
    if (tabWidgetOf(control))
        return tabWidgetOf(control)->objectName();
    for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget())
        if (!isInternal(parent))
            return parent->objectName();
    return {};
}

QString FormCaptionPass::captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const QTabWidget *tabs = tabWidgetOf(control))
        return tabs->tabText(tabs->indexOf(control));
    return {};
}

void FormCaptionPass::SetFormCaptionName(QWidget *form, const QString &vName, bool vOnCreate,
                                         int lang)
{
    m_form = form;
    m_name = vName;
    m_onCreate = vOnCreate;
    m_lang = lang;
    m_pageControl.clear();
    const QList<QWidget *> list = controls(form);
    QString current = list.isEmpty() ? QString() : list.first()->objectName();
    core::services::WaitCursor wait;
    try {
        if (vName == u"frmHlaseni"_s)
            m_rows.fixFailureReportLayout(vName);
        m_rows.load(lang, vName);
        for (int i = 0; i < list.size(); ++i) {
            QWidget *control = list.at(i);
            current = control->objectName();
            if (control->property(tagProperty).toInt() < 0)
                continue;
            const ControlKind kind = ControlKind::of(control);
            if (kind.group == Group::PageControl)
                m_pageControl = control->objectName();
            if (kind.group == Group::None
                || (kind.group == Group::Label && control->objectName() == u"lVet"_s))
                continue;
            rowStep(control, kind, i);
        }
    } catch (const core::db::DbError &error) {
        wait.restore();
        m_prompt.error(tr("Error!") + u'\n' + form->objectName() + u'\n' + current);
        m_prompt.error(error.userText());
        return;
    } catch (const std::runtime_error &error) {
        wait.restore();
        m_prompt.error(tr("Error!") + u'\n' + form->objectName() + u'\n' + current);
        m_prompt.error(QString::fromUtf8(error.what()));
        return;
    }
}

void FormCaptionPass::rowStep(QWidget *control, const ControlKind &kind, int index)
{
    const std::optional<OverrideRow> row = m_rows.find(control->objectName());
    if (!row) {
        m_rows.insertIfAbsent(newRow(control, kind, index));
        return;
    }
    position(control, *row);
    look(control, kind, *row);
}

OverrideRow FormCaptionPass::newRow(QWidget *control, const ControlKind &kind, int index) const
{
    OverrideRow row;
    row.lang = m_lang;
    row.form = m_name;
    row.index = index;
    row.name = control->objectName();
    row.tabSheet = m_pageControl;
    row.tag = control->property(tagProperty).toInt();
    row.place = control->geometry();
    row.parent = parentName(control);
    row.dbEdit = kind.dbEdit;
    const bool withLooks = kind.group != Group::TabSheet && kind.group != Group::PageControl
        && kind.group != Group::ShowOnly;
    if (withLooks) {
        row.color = colourOf(control, control->backgroundRole());
        row.fontName = control->font().family();
        row.fontSize = control->font().pointSize();
        row.fontColor = colourOf(control, control->foregroundRole());
        row.fontStyle = StoredFont::styleBits(control->font());
    }
    switch (kind.group) {
    case Group::Label:
        row.caption = row.ownCaption = captionOf(control);
        row.visible = !control->isHidden();
        break;
    case Group::TabSheet: row.caption = row.ownCaption = captionOf(control); break;
    case Group::PageControl: row.caption = row.ownCaption = u"PageControl"_s; break;
    case Group::Button:
        row.caption = row.ownCaption = captionOf(control);
        row.button = control->objectName();
        row.color = StoredColour::clBtnFace;
        break;
    case Group::CheckBox: row.caption = row.ownCaption = captionOf(control); break;
    case Group::ShowOnly:
        if (kind.dbEdit == u"DBNavigator"_s)
            row.color = StoredColour::clBtnFace;
        break;
    case Group::Plain:
    case Group::None: break;
    }
    if (kind.group == Group::Plain && recordedHidden.contains(row.name))
        row.visible = false;
    return row;
}

void FormCaptionPass::position(QWidget *control, const OverrideRow &row)
{
    if (!m_onCreate) {
        m_rows.storePlace(row.name, control->geometry(), parentName(control));
        return;
    }
    control->setGeometry(row.place);
    reparent(control, row, false);
    if (!row.anchors.isEmpty())
        AnchorLayout::setAnchors(control, Anchors::parse(row.anchors));
    else
        AnchorLayout::placeChanged(control);
}

void FormCaptionPass::look(QWidget *control, const ControlKind &kind, const OverrideRow &stored)
{
    // Save mode has just stored the place and parent; the looks come from the row.
    const OverrideRow row = m_rows.find(stored.name).value_or(stored);
    if (!row.visible) {
        if (kind.group != Group::TabSheet && kind.group != Group::PageControl)
            control->hide();
        return;
    }
    switch (kind.group) {
    case Group::Label:
        if (captionOf(control) != row.ownCaption)
            setCaption(control, row.ownCaption);
        if (colourOf(control, control->backgroundRole()) != row.color)
            setColour(control, control->backgroundRole(), row.color);
        applyFont(control, row);
        show(control);
        reparent(control, row, true);
        break;
    case Group::TabSheet:
        if (captionOf(control) != row.ownCaption)
            setCaption(control, row.ownCaption);
        reparent(control, row, true);
        break;
    case Group::Button:
        if (captionOf(control) != row.ownCaption)
            setCaption(control, row.ownCaption);
        applyFont(control, row);
        show(control);
        reparent(control, row, true);
        break;
    case Group::Plain:
        setColour(control, control->backgroundRole(), row.color);
        applyFont(control, row);
        show(control);
        reparent(control, row, true);
        break;
    case Group::CheckBox:
        if (captionOf(control) != row.ownCaption && !row.ownCaption.isEmpty())
            setCaption(control, row.ownCaption);
        setColour(control, control->backgroundRole(), row.color);
        applyFont(control, row);
        reparent(control, row, true);
        show(control);
        break;
    case Group::ShowOnly:
        show(control);
        reparent(control, row, true);
        break;
    case Group::PageControl:
    case Group::None: break;
    }
}

void FormCaptionPass::reparent(QWidget *control, const OverrideRow &row, bool onlyWhenMoved)
{
    // A row whose stored parent is the form itself is left alone.
    if (row.parent.isEmpty() || row.parent.contains(m_name))
        return;
    const QString current = parentName(control);
    if (onlyWhenMoved && current == row.parent)
        return;
    if (current.compare(row.parent, Qt::CaseInsensitive) == 0)
        return;
    QWidget *target = nullptr;
    for (QWidget *candidate : controls(m_form))
        if (candidate->objectName().compare(row.parent, Qt::CaseInsensitive) == 0) {
            target = candidate;
            break;
        }
    // Never into itself or one of its own children.
    if (!target || target == control || control->isAncestorOf(target))
        return;
    auto *tabs = qobject_cast<QTabWidget *>(target);
    if (QTabWidget *from = tabWidgetOf(control)) {
        // A tab sheet moves only to another tab widget.
        if (tabs) {
            const QString caption = captionOf(control);
            from->removeTab(from->indexOf(control));
            tabs->addTab(control, caption);
        }
        return;
    }
    if (tabs)
        return;
    const QRect place = control->geometry();
    const bool hidden = control->isHidden();
    control->setParent(target);
    control->setGeometry(place);
    control->setVisible(!hidden);
}

} // namespace ui::overrides
