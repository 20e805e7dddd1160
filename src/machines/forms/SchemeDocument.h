#pragma once

#include "machines/forms/SchemeFormatBar.h"
#include "machines/schemes/SchemeFormat.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>

namespace machines {

class SchemeScene;

// The scheme the editor window shows: its file, whether it may change and
// whether it changed, and the edits on its objects. Every edit is refused in
// a read-only scheme and tells the window through changed(), which marks the
// document modified.
class SchemeDocument
{
public:
    // The object menu's items on the one selected link.
    enum class LinkAction { AddPoint, RemovePoint, Grow, Shrink, RotateCW, RotateCCW, Reverse };

    SchemeDocument(SchemeScene &scene, std::function<void()> changed);

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &path) { m_fileName = path; }
    bool isReadOnly() const { return m_readOnly; }
    // Also whether the scene lets its objects be moved.
    void setReadOnly(bool readOnly);
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Whether the clipboard holds copied scheme objects.
    static bool clipboardHoldsObjects();

    void insertNode(schemes::Shape shape, const QPointF &at, const schemes::SchemeFormat &format);
    // The "Default" box at the drawing's corner, outlined in the given colour.
    void insertDefault(const QColor &pen);
    // False when there is no link to make between the two nodes.
    bool addLink(int from, int to, const schemes::SchemeFormat &format);
    void deleteSelection();
    void copySelection();
    void cutSelection();
    void paste();
    // Another scheme's objects below the present ones, selected.
    void merge(const schemes::Scheme &other);
    void linkAction(LinkAction action, const QPointF &at);
    void restackSelection(bool front);
    // The selected nodes' background pictures taken away.
    void clearPhotos();
    void applyFormat(const SchemeFormatBar::Change &change);

private:
    // The drawing made again from the scheme, then changed() told.
    void rebuilt();

    SchemeScene &m_scene;
    std::function<void()> m_changed;
    QString m_fileName;
    bool m_readOnly = false;
    bool m_modified = false;
};

} // namespace machines
