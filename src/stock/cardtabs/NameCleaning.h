#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace core::db {
class Connection;
}

namespace stock::cardtabs {

// "Odstranit 'WhiteSpaces' z Názvu materiálu": every material's name without
// blanks and control characters at its ends and without line breaks inside;
// only names that change are written, in one transaction that a stop rolls
// back whole.
class NameCleaning
{
public:
    explicit NameCleaning(core::db::Connection &connection);

    using Progress = std::function<bool(int percent)>;

    static QString cleaned(const QString &name);
    // Answers the names changed; none when progress said stop (nothing is
    // then changed).
    std::optional<int> run(const Progress &progress = {});

private:
    core::db::Connection &m_connection;
};

} // namespace stock::cardtabs
