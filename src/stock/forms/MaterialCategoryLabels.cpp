/*
 * Turns the captions of the three category editors into links that set a material's category. The
 * constructor finds a caption through its buddy link to the editor and installs this object as its
 * event filter; a mouse release there reaches choose(), which runs the category dialog and copies
 * the picked row's value into the catalogue. One number from 1 to 3 ties the field, the caption
 * slot and the category table together, so their orders must agree.
 */
#include "stock/forms/MaterialCategoryLabels.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/forms/TfrmKategorie.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

QString categoryField(int list)
{
    return u"Kategorie"_s + QString::number(list);
}

} // namespace

MaterialCategoryLabels::MaterialCategoryLabels(core::data::Dataset &catalogue,
                                               core::modules::TDMsklad &stock, core::Prompt &prompt,
                                               const ui::forms::FieldForm &card, QWidget *owner)
    : QObject(owner)
    , m_catalogue(catalogue)
    , m_stock(stock)
    , m_prompt(prompt)
    , m_owner(owner)
{
    for (int list = 1; list <= 3; ++list) {
        ui::forms::FieldEditor *editor = card.editor(categoryField(list));
        // A card without this editor leaves the slot null, and label() then returns null for it.
        if (!editor)
            continue;
        for (QLabel *caption : card.findChildren<QLabel *>())
            if (caption->buddy() == editor)
                m_labels.at(list - 1) = caption;
        if (QLabel *caption = m_labels.at(list - 1)) {
            QFont underlined = caption->font();
            underlined.setUnderline(true);
            caption->setFont(underlined);
            caption->setCursor(Qt::PointingHandCursor);
            caption->installEventFilter(this);
        }
    }
}

bool MaterialCategoryLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int list = 1; list <= 3; ++list)
            if (watched == m_labels.at(list - 1)) {
                choose(list);
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

void MaterialCategoryLabels::choose(int list)
{
    if (!m_catalogue.isActive() || m_catalogue.isEmpty())
        return;
    const QString field = categoryField(list);
    // The temporary array holds pointers, so the reference to the table stays valid after the
    // array is gone; list 2 takes index 1, nxKategorie2.
    core::data::TableDataset &categories =
        *std::array{&m_stock.nxKategorie1, &m_stock.nxKategorie2, &m_stock.nxKategorie3}.at(list
                                                                                            - 1);
    TfrmKategorie form(m_stock, m_prompt, false, m_owner);
    core::data::runShowingErrors(&m_prompt, [&] {
        form.showList(list);
        if (!categories.locate(field, {m_catalogue[field].value()}))
            categories.first();
    });
    // The user may switch tabs inside the dialog: opened for list 2, OK counts only while tab
    // index 1 shows.
    const bool chosen = form.exec() == QDialog::Accepted && form.tabs()->currentIndex() == list - 1;
    core::data::runShowingErrors(&m_prompt, [&] {
        if (chosen && !categories.isEmpty()) {
            m_catalogue.edit();
            m_catalogue[field] = categories[field].value();
            m_catalogue.post();
        }
        // The lists are refreshed or opened after a cancel as well. This comes after the copy
        // above, which needs the row the dialog left current.
        for (core::data::TableDataset *lists :
             {&m_stock.nxKategorie1, &m_stock.nxKategorie2, &m_stock.nxKategorie3})
            lists->isActive() ? lists->refresh() : lists->open();
    });
}

} // namespace stock
