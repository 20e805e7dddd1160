#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::modules {
class TDM;
}

namespace purchasing::partners {

// "Odstranit 'WhiteSpaces' ": every partner's name, in name order, trimmed of
// blanks at both ends and of every line break. Works on a cursor of its own
// without the partner rules (no short name is filled); each fix is stored in
// one transaction with its journal row when the journal is on.
class NameWhitespaceFix
{
public:
    // The name as it is stored after the fix.
    static QString cleaned(const QString &name);

    explicit NameWhitespaceFix(core::modules::TDM &main);

    struct Outcome
    {
        int fixed = 0;
        bool stopped = false; // stopped by the user; the fixes so far stay
    };
    // progress gets the share done in percent; stop is asked before each
    // partner and ends the walk when it answers true.
    Outcome run(const std::function<void(int percent)> &progress,
                const std::function<bool()> &stop);

private:
    core::modules::TDM &m_main;
};

} // namespace purchasing::partners
