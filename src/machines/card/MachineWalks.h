#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::data {
class DataContext;
class Dataset;
} // namespace core::data

namespace machines::card {

// The list tools that walk every machine of Stroje (not only the list):
// each machine is stored on its own, so a walk stopped by Escape keeps what
// it did. progress gets the share done in percent; stop is asked before each
// machine and ends the walk when it answers true.
class MachineWalks
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::MachineWalks)

public:
    struct Outcome
    {
        int changed = 0;
        bool stopped = false;
    };

    explicit MachineWalks(core::data::DataContext &data);

    std::function<void(int percent)> progress;
    std::function<bool()> stop;

    // A name without blanks and control characters at its ends and without
    // line breaks: the parts of a broken name are joined without a blank.
    static QString cleanedName(const QString &name);
    // "Odstranit 'WhiteSpaces' ": every machine's name cleaned.
    Outcome cleanNames();
    // "Naplnit datum konce záruky do Date01": Date01 := DatumInstalace plus
    // ZarucniDoba months, for every machine with both.
    Outcome fillWarrantyEnd();
    // "Meralt procedura": machines sharing an ID get new IDs above the
    // highest one (a top-level machine of ID 8 keeps it); the counter of
    // Stroje follows unless stopped.
    Outcome renumberSharedIds();

private:
    Outcome walk(const QString &index, const std::function<bool(core::data::Dataset &)> &visit);

    core::data::DataContext &m_data;
};

} // namespace machines::card
