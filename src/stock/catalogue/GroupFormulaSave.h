#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace stock::catalogue {

// "Uložit" of a group's numbering formula on the current CisSkupMat row: the
// note when the series will restart, the question, the refusal of equal
// positions (the changes are dropped) and of a text over 40 characters (the
// settings stay, the formula and counter do not change); a formula stored
// restarts the counter at its first number.
class GroupFormulaSave
{
    Q_DECLARE_TR_FUNCTIONS(stock::catalogue::GroupFormulaSave)

public:
    GroupFormulaSave(core::data::Dataset &group, core::Prompt &prompt);

    // When the dialog shows: an empty text 1 becomes the group's code.
    void prepare();
    // False when nothing was stored (declined or refused).
    bool save();

private:
    core::data::Dataset &m_group;
    core::Prompt &m_prompt;
};

} // namespace stock::catalogue
