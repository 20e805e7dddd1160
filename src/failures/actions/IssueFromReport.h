#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace failures::actions {

// "Vystavení Objednávky dle Hlášení" and "Vystavení Zakázky dle Hlášení":
// the right, the user's series for documents issued from reports with its
// resolution type, the user's right to issue in that series and no document
// linked to the report yet; then the register's command for a report starts
// the new document, which postpones the report when it is saved.
class IssueFromReport
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    // False when refused (told) or the register did not start.
    bool start(int porHlas);
    // Whether the register's command for a report is there.
    bool available() const;

protected:
    struct Kind
    {
        QString right;        // role right
        QString rightMessage; // shown with "Požádejte správce…" when missing
        QString seriesField;  // UisParam: the series for documents from reports
        QString typeField;    // UisParam: the resolution type they give
        QString settingsMessage;
        QString rightsTable; // the user's series rights
        QString seriesColumn;
        QString seriesMessage;
        QString header; // the document table and its number
        QString numberColumn;
        QString linkedMessage; // + the number, a line, "Nelze pokračovat!"
        QString command;       // the register's command, the report as its argument
    };
    IssueFromReport(core::AppContext &context, core::ScreenRegistry &screens, Kind kind);

private:
    core::AppContext &m_context;
    core::ScreenRegistry &m_screens;
    Kind m_kind;
};

// A purchase order for the report (TfrmObjednavky in its report mode).
class OrderFromReport : public IssueFromReport
{
public:
    OrderFromReport(core::AppContext &context, core::ScreenRegistry &screens);
};

// A job for the report (the job register in its report mode).
class JobFromReport : public IssueFromReport
{
public:
    JobFromReport(core::AppContext &context, core::ScreenRegistry &screens);
};

} // namespace failures::actions
