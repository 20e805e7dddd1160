/*
 * Shows the sketch of the current sheet and lets the user scan, add, zoom or delete it. Each
 * action runs on a freshly made EwoSketch and ends in showSketch, which loads the picture again
 * and decides which buttons are visible. Errors are shown inside each action, so the display is
 * refreshed after a failure too.
 */
#include "failures/forms/EwoSketchPage.h"

#include "failures/ewo/EwoRegisterDeclaration.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "ui/forms/ScreenServices.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

EwoSketchPage::EwoSketchPage(core::AppContext &context, core::data::TableDataset &sheets,
                             core::data::TableDataset &sketchRows, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_sheets(sheets)
    , m_sketchRows(sketchRows)
{
    setObjectName(ewo::EwoRegisterTabs::sketch);
    auto *column = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &name, const QString &caption) {
        auto *made = new QPushButton(caption, this);
        made->setObjectName(name);
        buttons->addWidget(made);
        return made;
    };
    QPushButton *scan = button(u"btnSkenovat"_s, tr("skenovat"));
    connect(scan, &QPushButton::clicked, this, &EwoSketchPage::scanSketch);
    QPushButton *add = button(u"btnPridat"_s, tr("Přidat"));
    connect(add, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, tr("Náčrtek"), {}, u"Image Files (*.jpg *.jpeg *.png *.gif *.tif *.bmp)"_s);
        // A cancelled dialog returns an empty name.
        if (!file.isEmpty())
            addSketch(file);
    });
    QPushButton *remove = button(u"btnVymazat"_s, tr("Vymazat"));
    connect(remove, &QPushButton::clicked, this, &EwoSketchPage::removeSketch);
    buttons->addStretch(1);
    m_zoom = new QSlider(Qt::Horizontal, this);
    m_zoom->setObjectName(u"TrackBarZoom"_s);
    m_zoom->setRange(10, 400);
    m_zoom->setValue(100);
    buttons->addWidget(m_zoom);
    column->addLayout(buttons);
    auto *scroll = new QScrollArea(this);
    m_sketchView = new QLabel(scroll);
    m_sketchView->setObjectName(u"ImageNacrtek"_s);
    m_sketchView->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_sketchView);
    scroll->setWidgetResizable(true);
    column->addWidget(scroll, 1);
    // Connected after setValue, so building the page does not draw yet. Each move of the slider
    // loads the file anew and scales from the original, so repeated zooming does not blur the
    // picture.
    connect(m_zoom, &QSlider::valueChanged, this, [this] { showSketch(); });
    // The delete button has to stay last: showSketch reaches it through last() when the file
    // cannot be read.
    m_withSketch = {scroll, m_zoom, remove};
    m_withoutSketch = {scan, add};
}

void EwoSketchPage::hidden()
{
    m_sketchRows.close();
}

// Made anew for each use, so a scanner given through setScanner takes effect with the next action.
maintenance::entry::followups::EwoSketch EwoSketchPage::sketch()
{
    return {ui::forms::dataModules(m_context), m_context.prompt, *m_scanner, m_sheets,
            m_sketchRows};
}

// Tells three cases apart: no file offers scan and add; a loaded picture offers zoom and delete; a
// file that will not load leaves just the delete button and a warning.
void EwoSketchPage::showSketch()
{
    QString file;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_sheets.isActive() && !m_sheets.isEmpty())
            file = sketch().shown();
    });
    QPixmap picture;
    const bool loaded = !file.isEmpty() && picture.load(file);
    for (QWidget *each : m_withSketch)
        each->setVisible(loaded);
    for (QWidget *each : m_withoutSketch)
        each->setVisible(file.isEmpty());
    if (!file.isEmpty() && !loaded) {
        m_withSketch.last()->setVisible(true); // the row can still be deleted
        m_context.prompt.warning(tr("Náčrtek nelze načíst!") + u'\n' + file);
    }
    // The slider is a percentage of the original width: 800 pixels at 50 give 400. A picture 5
    // pixels wide at 10 would come to 0, so the width is raised to at least 1.
    m_sketchView->setPixmap(
        loaded ? picture.scaledToWidth(std::max(1, picture.width() * m_zoom->value() / 100),
                                       Qt::SmoothTransformation)
               : QPixmap());
}

// Returns false when add refuses the file or fails with an error; the view is refreshed in either
// case.
bool EwoSketchPage::addSketch(const QString &file)
{
    bool added = false;
    core::data::runShowingErrors(&m_context.prompt, [&] { added = sketch().add(file); });
    showSketch();
    return added;
}

void EwoSketchPage::scanSketch()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Lives inside the lambda, so the wait cursor is gone before an error or the warning of
        // showSketch appears.
        const core::services::WaitCursor wait;
        sketch().scan();
    });
    showSketch();
}

void EwoSketchPage::removeSketch()
{
    core::data::runShowingErrors(&m_context.prompt, [&] { sketch().remove(); });
    showSketch();
}

} // namespace failures
