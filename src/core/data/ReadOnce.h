#pragma once

#include <QMetaObject>

#include <initializer_list>
#include <vector>

namespace core::data {

class Dataset;

// One action over many records that reads each of some cursors once: while
// it lives, a refresh() of them (a rule reading its settings, rates or code
// list "fresh" for every record) keeps what they read, unless a write of this
// connection reached their table since, which reads them again as always.
// What another workstation commits meanwhile is seen by the next action, as
// it would be had the action read them once itself.
class ReadOnce
{
public:
    explicit ReadOnce(std::initializer_list<Dataset *> datasets);
    ~ReadOnce();
    ReadOnce(const ReadOnce &) = delete;
    ReadOnce &operator=(const ReadOnce &) = delete;

    // For the dataset's refresh: whether an action reads it once and nothing
    // on this connection wrote its table since this was last asked (the
    // dataset reads again whenever the answer is no).
    static bool keeps(const Dataset &dataset);

private:
    struct Kept
    {
        const Dataset *dataset;
        QMetaObject::Connection written;
    };
    std::vector<Kept> m_kept;
};

} // namespace core::data
