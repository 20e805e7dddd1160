#pragma once

#include "handheld/shell/DirectionalFind.h"

#include <QVariant>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace core {
class Prompt;
}
namespace handheld::maintenance {
class MaterialList;
}

namespace handheld::stock {

// TabMaterial: the active materials of the catalogue, narrowed by a stored
// filter, found by code or text; while a screen asks for one, "VYBRAT" picks it.
class MaterialPage : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialPage(maintenance::MaterialList &list, QWidget *parent = nullptr);

    // The list's rows, caption, filters and current row on show.
    void showList();
    void setPicking(bool picking);
    // A field of the current row as read, null without one.
    QVariant currentValue(const QString &field) const;
    // ComboBoxFindMatClosePopup: the text find in the chosen direction.
    void findIn(shell::DirectionalFind::Direction direction);

    QLabel *caption() const { return m_caption; }
    QWidget *PanelFiltrMat() const { return m_filterPanel; }
    QComboBox *ComboBoxFiltrMat() const { return m_filter; }
    QLineEdit *eFindKodMat() const { return m_find; }
    QPushButton *btnFindKodMat() const { return m_findButton; }
    QMenu *ComboBoxFindMat() const { return m_directions; }
    QPushButton *btnRefreshMat() const { return m_refresh; }
    QTableWidget *GridMaterial() const { return m_grid; }
    QPushButton *btnVyberMat() const { return m_pick; }
    QPushButton *btnKartaMat() const { return m_card; }

Q_SIGNALS:
    void picked(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    void cardRequested(const QString &kodMat, const QString &nazevMat, const QString &jednotka);
    // A remote read failed; its text.
    void failed(const QString &text);

private:
    void filterChosen(int index);
    void jump(const QString &text);
    void refresh();
    void selectCurrent();
    // The current row's material to a signal, when there is one.
    void emitCurrent(void (MaterialPage::*signal)(const QString &, const QString &,
                                                  const QString &));
    bool remote(const std::function<void()> &call);

    maintenance::MaterialList &m_list;
    bool m_fillingFilters = false; // vPlneniFiltruMat
    QLabel *m_caption;
    QWidget *m_filterPanel;
    QComboBox *m_filter;
    QLineEdit *m_find;
    QPushButton *m_findButton;
    QMenu *m_directions;
    QPushButton *m_refresh;
    QTableWidget *m_grid;
    QPushButton *m_pick;
    QPushButton *m_card;
};

} // namespace handheld::stock
