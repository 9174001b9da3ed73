// Remembers where a window was, in a section of an INI file.
#pragma once

#include "platform/status.h"

#include <QObject>
#include <QRect>

class QWidget;

namespace talvo {

class TPlacement : public QObject {
public:
    /// Becomes a child of `owner`, a top-level window or an MDI sub-window. With an empty file name it
    /// does nothing.
    TPlacement(QWidget& owner, std::string iniFileName, std::string section);

    TStatus SavePlacement() const;
    /// Leaves the window as it is when nothing was saved. A hidden window stays hidden.
    void RestorePlacement();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect NormalGeometry() const;
    void NoteGeometry();
    QRect WithinReach(QRect rectangle) const;

    QWidget& owner_;
    std::string iniFileName_;
    std::string section_;
    QRect normal_; ///< a sub-window does not tell where it will be restored to
};

} // namespace talvo
