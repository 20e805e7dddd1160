#pragma once

#include "admin/users/RegistryPicker.h"

#include <QObject>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace core {
class Prompt;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
class DataModules;
} // namespace core::data

namespace admin::users {

class SettingsPage;
class UserParameters;

// The eleven tabs of a user's parameters, shared by the user's own dialog and
// the administrator's dialog of every user. Own: paths wait for OK and the
// signature is edited; all users: paths and spins post at once.
class UserParamTabs : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Own, AllUsers };

    UserParamTabs(QTabWidget *tabs, UserParameters &rules, Mode mode,
                  core::data::DataModules &modules, const core::ScreenRegistry &screens,
                  core::Prompt &prompt);

    // The inactivity minutes typed or spun; unset, they are written at once.
    std::function<void(int)> inactivityChanged;
    // The spin of the inactivity minutes and the box "INFO tabule dne".
    QSpinBox *inactivity() const { return m_inactivity; }
    QWidget *reminder() const { return m_reminder; }
    QComboBox *smsOperator() const { return m_operator; }
    QWidget *otherTab() const { return m_other; }

    // Shows the SMS edits the operator needs.
    void showSmsFields(const QString &smsOperator);
    // Shows the row's values where the editors do not follow it by themselves.
    void reload();

private:
    SettingsPage *addTab(const QString &caption);
    void writePath(const QString &field, const QString &path);
    // The series of orders or jobs issued from a failure report and the
    // resolution type the report gets then.
    void issuedFromReport(SettingsPage &page, const QString &seriesCaption,
                          const QString &seriesField, const QString &seriesList,
                          const QString &resolutionCaption, const QString &resolutionField);
    void buildNotices();
    void buildMaintenance();
    void buildPlanning();
    void buildContacts();
    void buildFailureReports();
    void buildPrinting();
    void buildOrders();
    void buildInvoices();
    void buildStock();
    void buildOther();
    void buildJobs();
    void run(const std::function<void()> &operation);

    QTabWidget *m_tabs;
    UserParameters &m_rules;
    Mode m_mode;
    core::data::DataModules &m_modules;
    const core::ScreenRegistry &m_screens;
    core::Prompt &m_prompt;
    std::vector<SettingsPage *> m_pages;
    QSpinBox *m_inactivity = nullptr;
    QWidget *m_reminder = nullptr;
    QComboBox *m_operator = nullptr;
    std::vector<QWidget *> m_registrationName;
    std::vector<QWidget *> m_gateway;
    QLabel *m_signature = nullptr;
    QWidget *m_other = nullptr;
};

} // namespace admin::users
