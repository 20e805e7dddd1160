#pragma once

#include <QMenu>

namespace ui::forms {

class TSMDBGrid;

// The grid's standard popup: record actions, print/export/filter/search when
// the screen handles them, save/discard, refresh, selection and layout
// entries. Entries are enabled and shown afresh before each popup.
class GridPopupMenu : public QMenu
{
    Q_OBJECT

public:
    explicit GridPopupMenu(TSMDBGrid &grid);

    // Enables and shows the entries for the grid's state now.
    void prepare();

    QAction *add = nullptr;
    QAction *insert = nullptr;
    QAction *edit = nullptr;
    QAction *remove = nullptr;
    QAction *print = nullptr;
    QAction *exportData = nullptr;
    QAction *filter = nullptr;
    QAction *search = nullptr;
    QAction *post = nullptr;
    QAction *cancel = nullptr;
    QAction *refresh = nullptr;
    QMenu *selection = nullptr;
    QAction *saveLayout = nullptr;
    QAction *restoreLayout = nullptr;
    QAction *setup = nullptr;
    QAction *gridEditor = nullptr;

private:
    TSMDBGrid &m_grid;
    QAction *m_separatorPrint = nullptr;
    QAction *m_separatorSave = nullptr;
    QAction *m_separatorSelection = nullptr;
    QAction *m_separatorLayout = nullptr;
    QAction *m_separatorSetup = nullptr;
};

} // namespace ui::forms
