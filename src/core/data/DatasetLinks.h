#pragma once

#include <QObject>

namespace core::data {

// What a dataset tells the data layer's own followers of it (the details of a
// master, the look-ups of a source), always at once: views may be held back
// (ViewHold), the data they show may not.
class DatasetLinks : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void currentChanged();
    void resetDone();
    void posted();
};

} // namespace core::data
