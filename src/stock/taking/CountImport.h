#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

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

    // The import's steps in their order; the file is read and the store
    // chosen before them.
    enum Step { Parse = 1, Rows, Zero, Add, Write };

    // Told each step as it starts (tests make a step fail).
    void setStepHook(std::function<void(Step)> hook) { m_stepHook = std::move(hook); }

    // chooseStore: the store picker, empty when nothing was chosen. True when
    // the counts were written.
    bool btnCteckaClick(const Settings &settings, const std::function<QString()> &chooseStore);

private:
    struct Line;
    struct Import;

    void enter(Step step);
    std::optional<QByteArray> readFile(const QString &path);
    static void parse(const QByteArray &content, bool locations, Import &import);
    void readRows(const Settings &settings, Import &import);
    static void zero(Import &import);
    void add(bool locations, Import &import);
    void write(const Settings &settings, const Import &import);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::log::VypisLog *m_listing;
    std::function<void(Step)> m_stepHook;
};

} // namespace stock::taking
