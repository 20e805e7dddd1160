#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

class KindListTab;

// The pickers behind the ellipsis buttons of a kind's resource tabs: the
// profession and the work type of its rows, its named workers (several at
// once under the selected profession, within the user's worker rights) and
// the module of its material. Each stands on the row's value; nothing changes
// on cancel; a picker that edits without posting leaves the row in edit.
class KindResourcePickers : public QObject
{
    Q_OBJECT

public:
    KindResourcePickers(KindListTab &professions, KindListTab &material, core::AppContext &context,
                        shell::Shell &shell);

    void chooseProfession();
    void chooseWorkers();
    void chooseWorkType();
    void chooseModule();
    void chooseMaterial();

private:
    void connectButtons(KindListTab &tab, int list,
                        std::vector<std::pair<QString, std::function<void()>>> pickers);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    KindListTab &m_professions;
};

} // namespace maintenance::forms
