/*
 * Shows a small panel in the upper right corner of its owner with the cost sums, workers, material
 * and note of one report. NaplnPracMat fills it: m_summary supplies the two grids and the note,
 * and the current row of m_costs supplies the sums. The value labels are named after their fields,
 * which is how they are found and filled. The caption strip and the "X" are plain labels, so their
 * mouse events, like the owner's resizing, are handled in eventFilter. Whether the note shows is
 * kept in the registry and is also expressed by the panel's height.
 */
#include "failures/forms/TfrmHlaseniPanel.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/DatasetGrid.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

// Written by toggleNote and read by the constructor and showAtCorner; without a stored value the
// note is hidden.
const QString noteKey = u"frmHlaseniPanel/RxDBRichEdit.Visible"_s;

} // namespace

// An owner is required: the constructor installs an event filter on it to follow its size.
TfrmHlaseniPanel::TfrmHlaseniPanel(core::AppContext &context, core::data::Dataset &costs,
                                   QWidget *owner)
    : QFrame(owner)
    , m_context(context)
    , m_costs(costs)
    , m_summary(context.connection)
{
    setObjectName(u"frmHlaseniPanel"_s);
    setWindowTitle(tr("Panel+"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedWidth(440);
    // Without an explicit hide a child widget would appear together with its owner; the panel
    // waits for showAtCorner.
    hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    auto *top = new QHBoxLayout;
    m_strip = new QLabel(tr("Provedené údržby"), this);
    m_strip->setObjectName(u"LMDDockLabel1"_s);
    m_strip->setStyleSheet(
        u"background-color: palette(highlight); color: palette(highlighted-text);"_s);
    // A QLabel has no click signals, so the strip and the "X" below report their mouse events
    // through eventFilter.
    m_strip->installEventFilter(this);
    top->addWidget(m_strip, 1);
    auto *close = new QLabel(u"X"_s, this);
    close->setObjectName(u"lblZavrit"_s);
    close->setCursor(Qt::PointingHandCursor);
    close->installEventFilter(this);
    top->addWidget(close);
    column->addLayout(top);

    auto *sums = new QFormLayout;
    sums->setVerticalSpacing(0);
    for (const auto &[field, caption] :
         {std::pair{u"CelkemNaklady"_s, tr("Celkem náklady :")},
          std::pair{u"Pocet"_s, tr("Počet údržeb :")},
          std::pair{u"Trvani"_s, tr("Počet hodin trvání :")},
          std::pair{u"Prostoj"_s, tr("Počet hodin prostojů :")},
          std::pair{u"IntNaklady"_s, tr("interní")}, std::pair{u"ExtNaklady"_s, tr("externí")},
          std::pair{u"MatNaklady"_s, tr("materiálové")},
          std::pair{u"ProstojNaklady"_s, tr("prostoje")}}) {
        auto *value = new QLabel(this);
        // The name carries the field: "lblPocet" is read back as "Pocet" in NaplnPracMat. The
        // caption labels made by addRow have no object name and are thus left out there.
        value->setObjectName(u"lbl"_s + field);
        sums->addRow(caption, value);
    }
    column->addLayout(sums);

    auto *lists = new QHBoxLayout;
    auto *workers = new ui::forms::DatasetGrid(m_summary.rxPrac, context.prompt, this);
    workers->setObjectName(u"gridPrac"_s);
    workers->setColumns({{u"PrijmeniCalc"_s, QT_TR_NOOP("Příjmení"), 10},
                         {u"JmenoCalc"_s, QT_TR_NOOP("Jméno"), 8},
                         {u"Hodiny"_s, QT_TR_NOOP("Hodiny"), 6}},
                        "failures::TfrmHlaseniPanel");
    workers->setDesignReadOnly(true);
    lists->addWidget(workers);
    auto *material = new ui::forms::DatasetGrid(m_summary.rxMat, context.prompt, this);
    material->setObjectName(u"gridMat"_s);
    material->setColumns(
        {{u"KodMat"_s, QT_TR_NOOP("Kód materiálu"), 12},
         {u"Mnozstvi"_s, QT_TR_NOOP("Množství"), 6},
         {.field = u"NazevMatCalc"_s, .title = QT_TR_NOOP("Název"), .width = 20, .visible = false}},
        "failures::TfrmHlaseniPanel");
    material->setDesignReadOnly(true);
    lists->addWidget(material);
    column->addLayout(lists, 1);

    m_note = new QTextEdit(this);
    m_note->setObjectName(u"RxDBRichEdit"_s);
    m_note->setReadOnly(true);
    column->addWidget(m_note, 1);

    // The register keeps the panel at its corner when it resizes.
    owner->installEventFilter(this);
    // Sets the height as well, and does not write the setting back.
    setNoteShown(context.registry.value(noteKey, false).toBool());
}

// A number below 1 stands for no report: the costs are not opened and the sums are emptied, but
// m_summary is still called with it. The number does not select the row of m_costs; the sums come
// from whichever row is current there.
void TfrmHlaseniPanel::NaplnPracMat(int porHlas)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (porHlas >= 1 && !m_costs.isActive())
            m_costs.open();
        m_summary.NaplnPracMat(porHlas);
    });
    const bool sums = porHlas >= 1 && m_costs.isActive() && !m_costs.isEmpty();
    // Cutting three characters turns "lblTrvani" into the field "Trvani". The "X" label shares the
    // prefix and is excluded, or it would be taken for a field and lose its text.
    for (QLabel *value : findChildren<QLabel *>())
        if (value->objectName().startsWith(u"lbl"_s) && value->objectName() != u"lblZavrit"_s)
            value->setText(sums ? m_costs[value->objectName().mid(3)].asString() : QString());
    m_note->setPlainText(m_summary.note());
}

// Reads the setting again, as it may have changed since the panel was built. The raise puts the
// panel above the owner's other children, which it overlaps.
void TfrmHlaseniPanel::showAtCorner()
{
    setNoteShown(m_context.registry.value(noteKey, false).toBool());
    placeAtCorner();
    show();
    raise();
}

void TfrmHlaseniPanel::toggleNote()
{
    // The height serves as the state: at lowHeight this gives true and the note opens, at
    // highHeight false. It works only while setNoteShown alone sets the height and the two heights
    // differ.
    const bool shown = height() != highHeight;
    setNoteShown(shown);
    m_context.registry.setValue(noteKey, shown);
}

void TfrmHlaseniPanel::setNoteShown(bool shown)
{
    m_note->setVisible(shown);
    setFixedHeight(shown ? highHeight : lowHeight);
}

// In an owner 1000 wide the panel of 440 starts at 560 less rightGap, at the very top.
void TfrmHlaseniPanel::placeAtCorner()
{
    if (QWidget *owner = parentWidget())
        move(owner->width() - width() - rightGap, 0);
}

bool TfrmHlaseniPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeAtCorner();
    else if (watched == m_strip && event->type() == QEvent::MouseButtonDblClick) {
        toggleNote();
        // The event must end here. Passed on, the double click would travel from the label to the
        // panel, whose mouseDoubleClickEvent closes it.
        return true;
    } else if (watched->objectName() == u"lblZavrit"_s
               && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    // The owner's resize also arrives here after the panel is moved, so the owner still handles it
    // itself.
    return QFrame::eventFilter(watched, event);
}

// Reached by a double click on the panel or on a child that does not take the event itself.
void TfrmHlaseniPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
    close();
}

} // namespace failures
