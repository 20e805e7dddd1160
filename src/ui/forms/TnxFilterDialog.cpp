#include "ui/forms/TnxFilterDialog.h"

#include "core/app/AppContext.h"
#include "core/data/DatasetError.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/forms/TfrmUISfiltr.h"

#include <QWidget>

namespace ui::forms {

namespace {

filters::FilterServices &servicesOf(core::AppContext &context)
{
    if (!ui::filters::filterServicesOf(context))
        throw core::data::DatasetError(QStringLiteral("filter services are not set up"));
    return *ui::filters::filterServicesOf(context);
}

} // namespace

TnxFilterDialog::TnxFilterDialog(core::AppContext &context, QWidget *owner, Kind kind)
    : QObject(owner)
    , m_context(context)
    , m_dialog(context, servicesOf(context), kind)
{
    m_dialog.showStoredFilters = [this](bool showInputColumn) {
        return showStoredFilters(showInputColumn);
    };
}

TnxFilterDialog::~TnxFilterDialog()
{
    delete m_form.data();
}

void TnxFilterDialog::setThisGrid(TSMDBGrid *grid)
{
    m_grid = grid;
    m_dialog.ThisGrid = [this] {
        filters::GridTitles titles;
        if (m_grid)
            for (const grid::GridColumn &column : m_grid->columns())
                titles.append({column.fieldName, column.title});
        return titles;
    };
}

TFilterDlg &TnxFilterDialog::form()
{
    if (!m_form)
        m_form = new TFilterDlg(m_dialog, qobject_cast<QWidget *>(parent()));
    return *m_form;
}

bool TnxFilterDialog::Execute()
{
    m_dialog.prepare();
    form().prepareToShow();
    if (form().exec() != QDialog::Accepted)
        return false;
    m_dialog.accept();
    return true;
}

bool TnxFilterDialog::showStoredFilters(bool showInputColumn)
{
    QWidget *parent = m_form && m_form->isVisible() ? static_cast<QWidget *>(m_form.data())
                                                    : qobject_cast<QWidget *>(this->parent());
    TfrmUISfiltr picker(m_context, showInputColumn, parent);
    return picker.exec() == QDialog::Accepted;
}

} // namespace ui::forms
