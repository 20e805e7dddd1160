/*
 * Builds the extra buttons of a register window's bar from its declared frame, adding just the
 * parts the declaration asks for, in the fixed order periods, find, export, jump and close. The
 * click handlers keep no row or filter of their own: they ask the window and its behaviour again
 * at each click, so they act on the state of that moment. The bar is a child of the window and
 * holds references to it and to the context, so the context must outlive it.
 */
#include "ui/forms/RegisterFrameBar.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/QuickPeriodFilter.h"
#include "ui/kit/RegisterDeclaration.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

using Item = kit::QuickPeriods::Item;

// Read at each call, so a changed default locale counts from the next use.
QString shortDateFormat()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

} // namespace

RegisterFrameBar::RegisterFrameBar(RegisterWindow &window, core::AppContext &context,
                                   QBoxLayout &row, const char *texts)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
{
    setObjectName(u"RegisterFrameBar"_s);
    const kit::RegisterFrame &frame = window.behaviour().declaration().frame;
    // Without a period field no menu is made and periodMenu() stays null.
    if (!frame.periodField.isEmpty())
        addPeriods(row, frame);
    if (frame.columnFind) {
        auto *find = new QPushButton(tr("Najít"), window.listBar());
        find->setObjectName(u"LMDButton15"_s);
        connect(find, &QPushButton::clicked, this, [this] {
            GridFindDialog::run(*m_window.masterGrid(), m_context.prompt, &m_window);
        });
        row.addWidget(find);
    }
    if (frame.exports)
        addExport(row);
    if (!frame.jump.button.isEmpty())
        addJump(row, frame, texts);
    if (frame.closeButton)
        addClose(row);
}

void RegisterFrameBar::addPeriods(QBoxLayout &row, const kit::RegisterFrame &frame)
{
    auto *button = new QToolButton(m_window.listBar());
    button->setObjectName(u"LMDButton33"_s);
    button->setText(tr("Období"));
    button->setPopupMode(QToolButton::InstantPopup);
    m_periods = new QMenu(button);
    m_periods->setObjectName(u"PopupMenuFiltr"_s);
    // Null when the master is no TableDataset; the menu is still built, but its entries then do
    // nothing.
    auto *list = dynamic_cast<core::data::TableDataset *>(&m_window.behaviour().master());
    // The handlers run after this method has returned, so they capture copies of the field name
    // and the helpers, not references to locals.
    const QString field = frame.periodField;
    // Asks the clock at each call, so a window left open past midnight filters by the new day.
    const auto today = [this] { return m_context.clock.now().date(); };
    const auto item = [this, list, field, today](QMenu *menu, const QString &name,
                                                 const QString &caption, Item period) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, list, field, today, period] {
            // The filter is looked up at the click, and a window without one ignores the entry.
            if (!list || !m_window.filter())
                return;
            // One format serves both the periods and apply(), so the two cannot differ within a
            // click.
            const QString format = shortDateFormat();
            kit::QuickPeriodFilter(*m_window.filter(), *list, field, m_context.prompt)
                .apply(kit::QuickPeriods(today(), format), period, format);
        });
        return action;
    };
    // The maintenance list's kinds are no periods of a register.
    item(m_periods, u"Opravy"_s, tr("Opravy"), Item::Repairs)->setVisible(false);
    item(m_periods, u"Preventivniudrzby"_s, tr("Preventivní údržby"), Item::Preventive)
        ->setVisible(false);
    // Hidden together with the two entries above it, which it divides from the visible ones.
    m_periods->addSeparator()->setVisible(false);
    item(m_periods, u"Dnes"_s, tr("Dnes"), Item::Today);
    item(m_periods, u"Vcera"_s, tr("Včera"), Item::Yesterday);
    QMenu *month = m_periods->addMenu(tr("Měsíc"));
    month->setObjectName(u"Mesic"_s);
    // The submenu and the action that opens it are separate objects, so each gets its own name.
    month->menuAction()->setObjectName(u"MesicItem"_s);
    const auto caption = [today](Item period) {
        return kit::QuickPeriods(today(), shortDateFormat()).monthCaption(period);
    };
    // Captioned here as well, so the items have their texts before the submenu is first opened.
    QAction *prior = item(month, u"MinMes"_s, caption(Item::PriorMonth), Item::PriorMonth);
    QAction *current = item(month, u"AktMes"_s, caption(Item::CurrentMonth), Item::CurrentMonth);
    // The month items name the months they stand for, again at each opening.
    connect(month, &QMenu::aboutToShow, this, [prior, current, caption] {
        prior->setText(caption(Item::PriorMonth));
        current->setText(caption(Item::CurrentMonth));
    });
    button->setMenu(m_periods);
    row.addWidget(button);
}

void RegisterFrameBar::addExport(QBoxLayout &row)
{
    auto *exporting = new QPushButton(tr("export"), m_window.listBar());
    exporting->setObjectName(u"BitBtn3"_s);
    connect(exporting, &QPushButton::clicked, this, [this] {
        ExportWizard::Setup setup;
        // Taken at the click, so the export carries the window's title as it then stands.
        setup.caption = m_window.windowTitle();
        core::data::runShowingErrors(&m_context.prompt, [&] {
            ExportWizard::run(m_window.behaviour().master(), m_window.masterGrid()->columns(),
                              setup, m_context.prompt, &m_window);
        });
    });
    row.addWidget(exporting);
}

// The caption and the hint are source texts, translated in the context named by texts, which is
// the declaring register's and not this class's.
void RegisterFrameBar::addJump(QBoxLayout &row, const kit::RegisterFrame &frame, const char *texts)
{
    auto *jump =
        new QPushButton(QCoreApplication::translate(texts, frame.jump.caption), m_window.listBar());
    jump->setObjectName(frame.jump.button);
    // A null hint leaves the button without a tooltip.
    if (frame.jump.hint)
        jump->setToolTip(QCoreApplication::translate(texts, frame.jump.hint));
    connect(jump, &QPushButton::clicked, this, [this] {
        // The declaration is read again through the window, so the handler does not depend on the
        // frame reference passed in.
        const core::data::Dataset &master = m_window.behaviour().master();
        const kit::FrameJump &declared = m_window.behaviour().declaration().frame.jump;
        // A jump needs a row to start from: with no handler declared, or a closed or empty master,
        // the click does nothing. The list is known to be open before it is asked whether it is
        // empty.
        if (declared.run && master.isActive() && !master.isEmpty())
            declared.run();
    });
    row.addWidget(jump);
}

void RegisterFrameBar::addClose(QBoxLayout &row)
{
    auto *close = new QPushButton(tr("&Zavřít"), m_window.listBar());
    close->setObjectName(u"BitBtn2"_s);
    // close() sends the window a close event, so the button takes the same path as the window's
    // own close control and the window may still refuse.
    connect(close, &QPushButton::clicked, &m_window, &QWidget::close);
    row.addWidget(close);
}

} // namespace ui::forms
