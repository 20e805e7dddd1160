#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace core::db {
class Connection;
}

namespace machines::extras {

// Links to files added to a documents list (`Doc`, `Dokumenty`): a row per
// file with its name (cut to the column's 25 characters) and its whole path;
// the file itself is never copied. A file outside the configured document
// folders is "local": other workstations may not reach it, so its link is
// asked about first.
class DocumentLinks
{
    Q_DECLARE_TR_FUNCTIONS(machines::extras::DocumentLinks)

public:
    static constexpr int nameLength = 25;

    DocumentLinks(core::data::Dataset &documents, core::Prompt &prompt);

    // The document folders of the installation and of the user (`DocPath`).
    static QStringList roots(const core::db::Connection &connection, int userCode);
    static bool isLocal(const QString &path, const QStringList &roots);

    // One question for the whole choice when its first file is local; No adds
    // nothing. Answers the rows added.
    int addFiles(const QStringList &files, const QStringList &roots);

private:
    core::data::Dataset &m_documents;
    core::Prompt &m_prompt;
};

} // namespace machines::extras
