#pragma once

#include "admin/users/RequiredFieldsEditor.h"
#include "ui/forms/WidgetsFirst.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QListWidget;
class QTabWidget;
class QLabel;

namespace core {
class Prompt;
}

namespace ui::forms {
class DatasetGrid;
}

namespace admin::users {

// "Required fields": per page the fields of a table and the grid of those that
// must be filled; fields move by double click and by drag and drop. Opened
// from the menu on the four general pages, or on the page of one
// failure-report type or one maintenance kind.
class TfrmPovUdaje : public QDialog
{
    Q_OBJECT

public:
    using Page = RequiredFieldsEditor::Page;

    // pages: the pages shown; heading: the type's or kind's name shown above
    // the per-type or per-kind page.
    // The editor is open; the screen closes it when it closes.
    TfrmPovUdaje(std::unique_ptr<RequiredFieldsEditor> editor, core::Prompt &prompt,
                 const std::vector<Page> &pages, const QString &heading, QWidget *parent = nullptr);
    ~TfrmPovUdaje() override;

    Page activePage() const;
    QListWidget *fieldList(Page page) const { return m_lists[size_t(page)]; }
    ui::forms::DatasetGrid *grid(Page page) const { return m_grids[size_t(page)]; }

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage(Page page, const QString &heading);
    void fillFieldList(Page page);
    void addItem(Page page, const QString &item);
    void removeRow(Page page, bool dragged);
    void startDrag(Page page, bool fromGrid);
    std::optional<std::pair<Page, bool>> locate(QObject *watched) const;

    std::unique_ptr<RequiredFieldsEditor> m_editor;
    core::Prompt &m_prompt;
    QTabWidget *m_tabs = nullptr;
    std::array<QListWidget *, 6> m_lists{};
    std::array<ui::forms::DatasetGrid *, 6> m_grids{};
    // Compared, never called: events reach the filter while the children die.
    std::array<const QObject *, 6> m_listViewports{};
    std::array<const QObject *, 6> m_gridViewports{};
    std::array<QWidget *, 6> m_pages{};
    QPoint m_pressAt;
    bool m_closed = false;
    ui::forms::WidgetsFirst m_widgets{*this}; // last: the widgets go before the members above
};

} // namespace admin::users
