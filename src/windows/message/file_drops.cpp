/*
 * Turns local files dropped on a widget into DCC SEND commands for the nick that the caller's
 * finder names. AcceptFileDrops installs an event filter on the target, which handles drag enter,
 * move and drop itself and lets other events through.
 */
#include "windows/message/file_drops.h"

#include "session/conversation/conversation.h"
#include "view/qt_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace talvo {

namespace {

StringList LocalFiles(const QMimeData& data) {
    StringList paths;
    for (const auto& url : data.urls())
        if (url.isLocalFile())
            paths.push_back(PathToBytes(url.toLocalFile()));
    return paths;
}

class TFileDropFilter : public QObject {
public:
    // The target as parent owns the filter; the conversation is only referenced and must outlive
    // it.
    TFileDropFilter(QWidget& target, TConversation& conversation, RecipientFinder recipientAt)
        : QObject(&target), conversation_(conversation), recipientAt_(std::move(recipientAt)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // All three event types derive from QDropEvent.
        auto& drag = static_cast<QDropEvent&>(*event);
        const auto files = LocalFiles(*drag.mimeData());
        // Without files the finder is not asked, so a drag of other data does not move the
        // selection in a nick list, and the empty nick refuses it.
        const auto nick = files.empty() ? std::string() : recipientAt_(drag.position().toPoint());

        // A drag that is refused on entering is not heard of again, though it may yet reach a nick.
        drag.setDropAction(Qt::CopyAction);
        drag.setAccepted(type == QEvent::DragEnter ? !files.empty() : !nick.empty());
        if (type == QEvent::Drop) {
            if (!nick.empty())
                for (const auto& file : files)
                    conversation_.ExecuteCommand(Concat("/DCC SEND ", nick, " ", file));
            QApplication::beep();
        }
        return true;
    }

private:
    TConversation& conversation_;
    RecipientFinder recipientAt_;
};

} // namespace

void AcceptFileDrops(QWidget& target, TConversation& conversation, RecipientFinder recipientAt) {
    target.setAcceptDrops(true);
    target.installEventFilter(new TFileDropFilter(target, conversation, std::move(recipientAt)));
}

} // namespace talvo
