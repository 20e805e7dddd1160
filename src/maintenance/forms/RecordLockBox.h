#pragma once

#include <QObject>

class QWidget;

namespace core {
struct AppContext;
}

namespace maintenance {

// The lock box "zámek" of the register's detail: a click locks or unlocks
// the current record through its lock's rules (right, question, statement);
// the box never toggles by itself and the keyboard never changes it.
class RecordLockBox : public QObject
{
    Q_OBJECT

public:
    RecordLockBox(core::AppContext &context, QWidget &box);

    // The box clicked.
    void dbZamekMouseDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    core::AppContext &m_context;
};

} // namespace maintenance
