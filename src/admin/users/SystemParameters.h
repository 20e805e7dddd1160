#pragma once

#include "admin/users/ParamColours.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace admin::users {

// The rules of the system parameters screen over the settings row (`Param`)
// and the mail settings row (`Eparam`): which writes post at once and which
// wait for OK, the two pairs of settings that exclude each other, the colour
// resets, the login log that follows the password policy, and emptying the
// form overrides.
class SystemParameters
{
    Q_DECLARE_TR_FUNCTIONS(admin::users::TfrmParam)

public:
    // formEditor: the data module's cursor on `FormEditor`; loginLog: where
    // the login log lives (`core::login::LoginLog::path`).
    SystemParameters(core::data::TableDataset &param, core::data::TableDataset &eparam,
                     core::data::TableDataset &formEditor, core::Prompt &prompt, QString loginLog);

    core::data::TableDataset &param() const { return m_param; }
    core::data::TableDataset &eparam() const { return m_eparam; }
    // Opens the rows when closed.
    void open();

    // OK: posts the settings row, then the mail settings row, when edited.
    void ok();
    // A picker's choice, a folder, a printer, an immediate colour: written
    // and posted at once.
    void writeNow(const QString &field, const QVariant &value);
    // Written into the row, posted by OK or the next post.
    void writeLater(const QString &field, const QVariant &value);
    // A colour edit: posted at once or by OK as its group says.
    void writeColour(const QString &field, int colour);
    // Writes the group's reset values and posts.
    void resetColours(ColourGroup group);

    // After a click on "Hierarchické TypOpr1-6" (`JeHierTypOpr`) or "TypOpr1-3
    // vazby" (`JeTypOprVazby`): a ticked box switches the other mode off and posts.
    void repairTypeModeClicked(const QString &field);
    // After a change of a box of the diagnostics batch formats: the Pellar
    // and Tilbern formats exclude each other (the row stays in edit).
    void diagnosticFormatChanged(const QString &field);

    // `Gridy/Login.log` exists exactly while the password policy is on; a
    // file that cannot be created or deleted is left as it is.
    void syncLoginLog() const;
    const QString &loginLogPath() const { return m_loginLog; }

    // "All forms by Default": after a Yes empties `FormEditor` of every form
    // and language; answers whether it did.
    bool allFormsByDefault();

    // "Hláška Učo při startu": flips `UcoMsg` and posts.
    void toggleUcoMsg();

private:
    void edit(core::data::Dataset &row);

    core::data::TableDataset &m_param;
    core::data::TableDataset &m_eparam;
    core::data::TableDataset &m_formEditor;
    core::Prompt &m_prompt;
    QString m_loginLog;
};

} // namespace admin::users
