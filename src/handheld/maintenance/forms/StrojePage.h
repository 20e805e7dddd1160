#pragma once

#include <QHash>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace handheld::scanning {
class PhotoView;
}

namespace handheld::maintenance {

class MachineTree;

// TabStroje: the machines as a list or as their tree, the find row, the
// action rows of the current machine (or "VYBRAT" while another screen picks
// one), the scan button and the navigator.
class StrojePage : public QWidget
{
    Q_OBJECT

public:
    enum class NavigatorAction { First, Prior, Next, Last, Refresh };

    explicit StrojePage(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    void setCaption(const QString &caption);
    // Pick mode: "VYBRAT" instead of the new-report row, the plan and the
    // maintenance done.
    void setPicking(bool picking);
    bool isPicking() const;
    // The list or the tree, with the tree's expand button.
    void showTree(bool shown);
    bool treeShown() const;

    // The tree anew from the hierarchy, its columns included.
    void fillTree(const MachineTree &tree);
    bool treeEmpty() const;
    // The node of the machine ID (its "ID" column), nullptr when none.
    QTreeWidgetItem *node(const QString &id) const;
    // Selects the node and scrolls to it.
    void selectNode(QTreeWidgetItem *node);
    void selectRow(int row);
    // FotoStroje over the lower half of the list; a null image hides it.
    void showPhoto(const QImage &photo);

    QLabel *caption() const { return m_caption; }
    QTableView *GridStroje() const { return m_grid; }
    QTreeWidget *GridStrojeHierTMS() const { return m_tree; }
    QPushButton *btnVyberStroj() const { return m_pick; }
    QPushButton *btnKartaStroje() const { return m_card; }
    QPushButton *btnPlanStroje() const { return m_plan; }
    QPushButton *btnDG() const { return m_done; }
    QPushButton *btnNewHlas() const { return m_newReport; }
    QPushButton *btnHlasStroje() const { return m_reports; }
    QPushButton *btnOprava() const { return m_repair; }
    QPushButton *btnFotoS() const { return m_photo; }
    QLineEdit *eFindEvidCislo() const { return m_find; }
    QPushButton *btnFindStroj() const { return m_findButton; }
    QMenu *ComboBoxFindStroj() const { return m_directions; }
    QPushButton *brnScanStroj() const { return m_scan; }
    QPushButton *navigatorButton(NavigatorAction action) const;
    QPushButton *btnPrepniGrid() const { return m_switch; }
    QPushButton *btnHier() const { return m_hier; }
    QMenu *ComboBoxHier() const { return m_hierChoice; }
    scanning::PhotoView *FotoStroje() const { return m_fotoStroje; }

Q_SIGNALS:
    // A tap on the find edit: the touch keyboard.
    void keyboardRequested();
    // The scan button; a long tap asks for the label's link.
    void scanRequested(bool openLink);
    // A tap on PROVEDENÉ ÚDRŽBY, and a long tap on it.
    void maintenanceDoneRequested();
    void diagnosticsRequested();
    void navigatorClicked(StrojePage::NavigatorAction action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePhoto();

    QLabel *m_caption;
    QPushButton *m_pick;
    QWidget *m_actions; // Panel2 and Panel5
    QPushButton *m_card;
    QPushButton *m_plan;
    QPushButton *m_done;
    QPushButton *m_newReport;
    QPushButton *m_reports;
    QPushButton *m_repair;
    QPushButton *m_photo;
    QLineEdit *m_find;
    QPushButton *m_findButton;
    QMenu *m_directions;
    QTableView *m_grid;
    QTreeWidget *m_tree;
    QPushButton *m_scan;
    QList<QPushButton *> m_navigator;
    QPushButton *m_switch;
    QPushButton *m_hier;
    QMenu *m_hierChoice;
    scanning::PhotoView *m_fotoStroje;
    QHash<QString, QTreeWidgetItem *> m_nodes; // by the "ID" column
};

} // namespace handheld::maintenance
