#pragma once

#include "maintenance/forms/KindListTab.h"

namespace maintenance::forms {

class KindTaskPicture;

// "Úkony": the kind's tasks with the default answer of each task's format
// shown yellow, the task code list behind the code's button and the picture
// of the task's code-list entry behind its "Foto" cell.
class KindTasksTab : public KindListTab
{
    Q_OBJECT

public:
    explicit KindTasksTab(core::AppContext &context, QWidget *parent = nullptr);

    KindTaskPicture *picture() const { return m_picture; }

    // The code-list picker behind the code's button: the list is seeded when
    // empty, and the chosen task is copied into the current row and posted.
    void chooseTask();
    // Shows the picture of the current task's entry; hides the box when it
    // has none.
    void showPicture();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void closePicture();

    core::AppContext &m_context;
    KindTaskPicture *m_picture;
};

} // namespace maintenance::forms
