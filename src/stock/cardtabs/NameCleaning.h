#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// "Odstranit 'WhiteSpaces' z Názvu materiálu": every material's name without
// blanks and control characters at its ends and without line breaks inside;
// only names that change are written, in one transaction.
class NameCleaning
{
public:
    explicit NameCleaning(core::db::Connection &connection);

    static QString cleaned(const QString &name);
    // Answers the names changed.
    int run();

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
