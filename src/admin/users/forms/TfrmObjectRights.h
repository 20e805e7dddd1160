#pragma once

#include "admin/users/ObjectRights.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class QueryDataset;
class TableDataset;
} // namespace core::data
namespace ui::forms {
class DatasetGrid;
class TDBFinderEdit;
class FilterButtons;
} // namespace ui::forms

namespace admin::users {

// "Práva přístupu ke skladům" (TfrmSkladyRights) and "Práva přístupu k
// pracovníkům" (TfrmPracRights): the objects, the users with a right to the
// current object, and all users; the selected users get or lose a right to
// every selected object.
class TfrmObjectRights : public QDialog
{
    Q_OBJECT

public:
    TfrmObjectRights(core::AppContext &context, ObjectRights::Kind kind, QWidget *owner = nullptr);
    ~TfrmObjectRights() override;

    ui::forms::DatasetGrid *objectsGrid() const { return m_objectsGrid; }
    ui::forms::DatasetGrid *rightsGrid() const { return m_rightsGrid; }
    ui::forms::DatasetGrid *usersGrid() const { return m_usersGrid; }
    ui::forms::DatasetGrid *ownObjectsGrid() const { return m_ownGrid; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *groupButton() const { return m_group; }
    QCheckBox *ownObjectsSwitch() const { return m_ownSwitch; }
    QCheckBox *filterSwitch() const { return m_filterSwitch; }
    ui::forms::TDBFinderEdit *locateEdit() const { return m_locate; }
    // "Filtr" and the stored filters of the workers; null for the stores.
    QPushButton *filterButton() const;
    QPushButton *storedFiltersButton() const;

    void addUsers();
    void removeUser();
    void markGroup();
    // Orders the users by CELEJMENO, JMENOUIS or KODUIS, keeping the ticks.
    void sortUsers(const QString &field);

private:
    QWidget *buildObjects();
    QWidget *buildRights();
    QWidget *buildUsers();
    void showOwnObjects(bool on);
    void changeFilterSwitch(bool on);
    QVariantList tickedObjects() const;
    QList<int> codes(const QStringList &values) const;
    QList<int> listedUsers() const;
    void updateGroupButton();

    core::AppContext &m_context;
    ObjectRights m_rights;
    std::unique_ptr<core::data::TableDataset> m_objects;
    std::unique_ptr<core::data::QueryDataset> m_withRight;
    std::unique_ptr<core::data::QueryDataset> m_users;
    std::unique_ptr<core::data::QueryDataset> m_ownObjects;
    ui::forms::DatasetGrid *m_objectsGrid = nullptr;
    ui::forms::DatasetGrid *m_rightsGrid = nullptr;
    ui::forms::DatasetGrid *m_usersGrid = nullptr;
    ui::forms::DatasetGrid *m_ownGrid = nullptr;
    QWidget *m_objectsPanel = nullptr;
    QWidget *m_rightsPanel = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_group = nullptr;
    QCheckBox *m_ownSwitch = nullptr;
    QCheckBox *m_filterSwitch = nullptr;
    QLabel *m_locateLabel = nullptr;
    ui::forms::TDBFinderEdit *m_locate = nullptr;
    ui::forms::FilterButtons *m_filters = nullptr;
};

} // namespace admin::users
