/*
 * Prints material labels and builds the button and the popup that start it. A label is a plain
 * copy of three fields of the catalogue's current row, so printing one material reads the row in
 * place, while printing the list walks the cursor over the catalogue and puts it back. Printing
 * and the template actions go through a StockPrints made for the call. The menu actions hold a
 * bare this with parent as context, so this object must live as long as parent.
 */
#include "stock/forms/MaterialLabelPrints.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/forms/StockPrints.h"
#include "stock/labels/StockLabels.h"
#include "ui/forms/DatasetGrid.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// The dataset must already stand on the wanted row, as nothing here moves or checks the cursor.
labels::Label labelOf(core::data::Dataset &material)
{
    return {material[u"KodMat"_s].asString(), material[u"NazevMat"_s].asString(),
            material[u"Umisteni"_s].asString()};
}

} // namespace

MaterialLabelPrints::MaterialLabelPrints(core::AppContext &context, core::data::Dataset &catalogue)
    : m_context(context)
    , m_catalogue(catalogue)
{
}

void MaterialLabelPrints::printCurrent()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_catalogue.isEmpty())
            return;
        m_catalogue.checkBrowseMode();
        StockPrints(m_context, reporting::printsOf(m_context))
            .materialLabels({labelOf(m_catalogue)});
    });
}

void MaterialLabelPrints::printListed()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_catalogue.checkBrowseMode();
        QList<labels::Label> all;
        // The walk moves the shared cursor, so the place is remembered first and restored before
        // printing. An empty catalogue gives an empty list, which is still handed on.
        const core::data::Bookmark current = m_catalogue.bookmark();
        for (m_catalogue.first(); !m_catalogue.eof(); m_catalogue.next())
            all.append(labelOf(m_catalogue));
        m_catalogue.gotoBookmark(current);
        StockPrints(m_context, reporting::printsOf(m_context)).materialLabels(all);
    });
}

QToolButton *MaterialLabelPrints::attach(ui::forms::DatasetGrid &list, QWidget *parent)
{
    auto *print = new QToolButton(parent);
    print->setObjectName(u"btnTisk"_s);
    print->setText(tr("Tisk"));
    print->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(print);
    menu->addAction(tr("Etikety"), parent, [this] { printListed(); })
        ->setObjectName(u"mniEtikety"_s);
    // Editing and resetting use the same key, so the reset concerns the template that is edited
    // here.
    menu->addAction(
            tr("Editace vlastní šablony"), parent,
            [this] {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    StockPrints(m_context, reporting::printsOf(m_context)).editLabelTemplate(key);
                });
            })
        ->setObjectName(u"mniEditaceEtiket"_s);
    menu->addAction(
            tr("Nastavit zpět původní šablonu"), parent,
            [this] {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    StockPrints(m_context, reporting::printsOf(m_context)).resetLabelTemplate(key);
                });
            })
        ->setObjectName(u"mniPuvodniEtikety"_s);
    print->setMenu(menu);
    // Without printing services the button is off and its menu with it; the popup below is not
    // switched.
    print->setEnabled(reporting::printsOf(m_context));

    auto *popup = new QMenu(&list);
    popup->setObjectName(u"PopupMenuSeznam"_s);
    popup->addAction(tr("Etiketa"), parent, [this] { printCurrent(); })
        ->setObjectName(u"mniEtiketa"_s);
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point in the list's coordinates, while popup() wants screen ones. With
    // popup as context the connection ends when popup is destroyed.
    QObject::connect(&list, &QWidget::customContextMenuRequested, popup,
                     [&list, popup](const QPoint &at) { popup->popup(list.mapToGlobal(at)); });
    return print;
}

} // namespace stock
