#pragma once

#include "ui/forms/RegisterWindow.h"

#include <QPointer>

#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace core {
class ScreenRegistry;
}
namespace ui::forms {
class FieldForm;
class TDBFinderEdit;
} // namespace ui::forms

namespace admin::users {

class UserAccountTable;
class UserAdministration;
class UserCopy;
class UserPrints;

// "Uživatelé": the user accounts on the register piece of the screen kit, with
// the account rules of UserAdministration behind every save, delete and block,
// the copy panel and copies onto an existing user (UserCopy), and the entry to
// the rights screens of the selected user.
class TfrmUIS : public ui::forms::RegisterWindow
{
    Q_OBJECT

public:
    // The register's one tab, the users' list with their card.
    static inline const QString usersTab = QStringLiteral("TabSheet1");

    TfrmUIS(core::AppContext &context, core::ScreenRegistry &screens, QWidget *owner = nullptr);
    ~TfrmUIS() override;

    UserAccountTable &tblUIS() const;
    QLineEdit *passwordEdit() const { return m_password; }
    QLineEdit *confirmationEdit() const { return m_confirmation; }
    QCheckBox *blockBox() const { return m_blocked; }
    QButtonGroup *roleGroup() const { return m_roles; }
    QPushButton *rolesButton() const { return m_rolesButton; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *tabsButton() const { return m_tabsButton; }
    QMenu *listMenu() const { return m_listMenu; }
    QGroupBox *gpKopie() const { return m_copyPanel; }
    QLineEdit *copyEdit(int index) const { return m_copyEdits.value(index); }
    QPushButton *copyOk() const { return m_copyOk; }
    QAction *tabRightsCopyAction() const { return m_tabRightsCopy; }
    QToolButton *printButton() const { return m_print; }
    QLabel *passwordLabel() const { return m_passwordLabel; }
    QLabel *rfidLabel() const { return m_rfidLabel; }
    QLineEdit *rfidEdit() const { return m_rfid; }
    QAction *showRfidAction() const { return m_showRfid; }
    QToolButton *groupButton() const { return m_groupButton; }
    QToolButton *departmentButton() const { return m_departmentButton; }
    QPushButton *operatorsButton() const { return m_operatorsButton; }

    void opened(const core::ScreenCall &call) override;

    // `KopieUIS` onto an existing user chosen in the user picker.
    void copyToExisting();
    // The copy panel ("nový uživatel").
    void showCopyPanel();
    void copyPanelOk();
    void closeCopyPanel();
    // "Kopie práv na záložky" over the users of the filtered list.
    void spreadTabRights();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Parts;
    TfrmUIS(std::unique_ptr<Parts> parts, core::AppContext &context, core::ScreenRegistry &screens,
            QWidget *owner);

    void buildList(QWidget *page);
    void buildFields(QWidget *page);
    void buildCopyPanel(QWidget *page);
    void buildPrintButton(QHBoxLayout &row);
    UserPrints prints();
    void print(const QString &key);
    void buildListMenu();
    void showRecord();
    void blockClicked(bool checked);
    void roleChosen(int typUis);
    void passwordTyped();
    void buildRfid(QLabel *label, QLineEdit *card);
    void toggleRfidLogin();
    void afterSave();
    void openRights(const QString &formName);
    // An ellipsis button beside the field's editor.
    QToolButton *addButton(ui::forms::FieldForm &form, const QString &field, const QString &name);
    // "Skupina": the user groups on the user's group.
    void chooseGroup();
    // The department edit: the user's departments.
    void chooseDepartment();
    // "O": the user's operators.
    void openOperators();
    // A new user made by the copy panel may get his worker record at once.
    void offerNewWorker(int koduis);
    void setPanelMode(bool panel);
    void reloadOn(int koduis);
    int currentUser() const;

    std::unique_ptr<Parts> m_parts;
    core::ScreenRegistry &m_screens;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_confirmation = nullptr;
    QCheckBox *m_blocked = nullptr;
    QButtonGroup *m_roles = nullptr;
    QPushButton *m_rolesButton = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_tabsButton = nullptr;
    QAction *m_tabRightsCopy = nullptr;
    QMenu *m_listMenu = nullptr;
    ui::forms::TDBFinderEdit *m_finder = nullptr;
    QWidget *m_fields = nullptr;
    QWidget *m_listArea = nullptr;
    QGroupBox *m_copyPanel = nullptr;
    QList<QLineEdit *> m_copyEdits;
    QPushButton *m_copyOk = nullptr;
    QToolButton *m_print = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLabel *m_rfidLabel = nullptr;
    QLineEdit *m_rfid = nullptr;
    QAction *m_showRfid = nullptr;
    QToolButton *m_groupButton = nullptr;
    QToolButton *m_departmentButton = nullptr;
    QPushButton *m_operatorsButton = nullptr;
};

} // namespace admin::users
