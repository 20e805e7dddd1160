#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace machines::card {

// One user action over one or many machines as one transaction: the writes
// stand or fall together. A failure rolls back everything, takes the cursors
// out of edit, reads them again and is raised again naming the machine the
// writes were at (machine, which the writes keep up to date). A refusal the
// rules showed themselves is followed by a note naming the machine. Views of
// the cursors are held (core::data::ViewHold) until the writes end.
class MachineWrite
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::MachineWrite)

public:
    static void run(core::db::Connection &connection,
                    std::initializer_list<core::data::Dataset *> cursors,
                    const std::function<void(QString &machine)> &writes,
                    core::Prompt *prompt = nullptr);

    // The machine numbers a list shows now, in its order: read through a
    // cursor of its own with the list's order and every condition of its
    // filter, so the list itself does not move.
    static QStringList listedNumbers(core::data::TableDataset &list);
};

} // namespace machines::card
