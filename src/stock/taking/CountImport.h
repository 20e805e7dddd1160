#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::log {
class VypisLog;
}

namespace stock::taking {

// The reader file into the counts of one store of the open stock-taking: a
// header line, then "code;quantity" (per location "code;location;quantity").
// The whole file is read and checked first; then in one transaction the
// named rows are zeroed and the quantities added (a code twice is summed).
// Unknown codes and locations are logged and the file kept; after a clean
// import the file is deleted as the user's settings say.
class CountImport
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmInventura)

public:
    struct Settings
    {
        QString path;              // UisParam.CteckaPath
        bool deleteAtOnce = false; // UisParam.CteckaDelete
        bool locations = false;    // Param.SledSkladLokace
        int porInv = 0;
        QString login;
        QDateTime now;
    };

    // Files above this size are refused.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    CountImport(core::db::Connection &connection, core::Prompt &prompt,
                core::log::VypisLog *listing);

    // Told once the rows are zeroed (tests make the adding fail).
    void setAddHook(std::function<void()> hook) { m_addHook = std::move(hook); }

    // chooseStore: the store picker, empty when nothing was chosen. True when
    // the counts were written.
    bool btnCteckaClick(const Settings &settings, const std::function<QString()> &chooseStore);

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    std::function<void()> m_addHook;
};

} // namespace stock::taking
