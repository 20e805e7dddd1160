#pragma once

#include <QString>

#include <initializer_list>

namespace core {
class ScreenRegistry;
struct AppContext;
} // namespace core
namespace core::data {
class TableDataset;
}

namespace machines {

// How the pages of the machine card's "Diag." tab open the forms that write
// their rows (TfrmDenikDg, TfrmDenikDgO, TfrmPohNastr): on the current machine
// of the all-machines list, on a new row or on the detail of a listed one,
// and the lists read again after the form.
class DiaryOpeners
{
public:
    DiaryOpeners(core::AppContext &context, const core::ScreenRegistry &screens);

    // The form opened with its argument, the machine found in the
    // all-machines list whatever that list's own filter text.
    void open(const QString &form, const QString &argument) const;
    // The form's detail of the list's current row, found in the form's cursor.
    void openDetail(core::data::TableDataset &list, core::data::TableDataset &all,
                    const QString &key, const QString &form) const;
    // Whether the form is registered (its buttons are off without it).
    bool registered(const QString &form) const;
    static void refreshAfter(std::initializer_list<core::data::TableDataset *> tables);

private:
    core::AppContext &m_context;
    const core::ScreenRegistry &m_screens;
};

} // namespace machines
