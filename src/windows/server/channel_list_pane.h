// The pane of the server window that lists the server's channels, with its gauge and its menu.
#pragma once

#include <QWidget>

#include <string_view>

class QLabel;
class QProgressBar;

namespace talvo {

class TChannelListDialog;
class TRowList;
class TSession;

class TChannelListPane : public QWidget {
    Q_OBJECT

public:
    TChannelListPane(TSession& session, TChannelListDialog& filterDialog);

    /// What the caption needs to be read in full.
    int HeaderWidth() const;
    bool HasSelection() const;
    void JoinSelected() { ExecuteOnSelected("/JOIN "); }
    void Reload();

signals:
    void SelectionChanged();
    void ZoomChanged(bool zoomed);

private:
    void BuildLayout();
    void BuildMenu();
    void UpdateProgress();
    void ExecuteOnSelected(std::string_view command);
    void Filter();

    TSession& session_;
    TChannelListDialog& filterDialog_;
    QLabel* header_;
    TRowList* channelList_;
    QWidget* progressPanel_;
    QProgressBar* progressGauge_;
};

} // namespace talvo
