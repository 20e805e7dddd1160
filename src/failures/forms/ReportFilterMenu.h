#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace failures {

class TfrmHlaseni;

// The register's "Filtry" (LMDButton33, menu PopupMenuFiltr): the state
// filters, "Zapsal = " with the logged user, the comfort filter and the
// user's stored list filters under their separator, read as the menu opens.
class ReportFilterMenu : public QObject
{
    Q_OBJECT

public:
    ReportFilterMenu(TfrmHlaseni &form, QWidget *bar);

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }
    // The menu as it opens: the user's name, his stored filters.
    void PopupMenuFiltrPopup();
    // A stored filter by its caption; its "today" variant through the
    // filter dialog. One that no longer fits the list gives the default.
    void PouzijUisFiltr(const QString &caption);
    // The comfort filter joined to the user's filter in force, then listed.
    void KomfortFiltrClick();

private:
    TfrmHlaseni &m_form;
    QToolButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_writtenByMe = nullptr;
    QAction *m_storedSeparator = nullptr;
    std::vector<QAction *> m_storedItems;
};

} // namespace failures
