#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

// A read-only user correcting one maintenance record from another screen:
// the register of performed maintenance holds that record alone (the user's
// rights filter kept), its filter, stored-filter and jump buttons disabled,
// and only the record's own datasets are writable; the rest of the program
// stays read-only. restore() undoes it all, and so does closing the register
// or this object going.
class OneRecordEdit : public QObject
{
public:
    OneRecordEdit(core::AppContext &context, shell::Shell &shell, QObject *parent = nullptr);
    ~OneRecordEdit() override;

    // Narrows the open register; does nothing without one. Throws on a
    // failed read, having restored what it had changed.
    void narrow(const QString &machine, const QString &kind, int pc);
    void restore();
    bool narrowed() const { return m_narrowed; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    QPointer<QWidget> m_register;
    bool m_narrowed = false;
};

} // namespace maintenance::forms
