// The window of favourite channels, from which they are joined.
#pragma once

#include "tools/caption_bar_tool_window.h"
#include "tools/favorites/favorites.h"

#include <vector>

namespace talvo {

class TSession;
class TTabListBox;

class TChannelsFolderWindow : public CaptionBarToolWindow {
    Q_OBJECT

public:
    explicit TChannelsFolderWindow(QWidget* parent = nullptr);

    /// The first session brings its profile's list and runs the commands. A session is registered
    /// once, however often it asks, and until it closes.
    void RegisterServer(TSession& session);

    TStatus SaveSettings() { return favorites_.Save(); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UnregisterServer(const TSession* session);
    void SaveOrReport();

    void ShowItems(std::optional<int> selectedRow = std::nullopt);
    std::optional<int> SelectedRow() const;
    void RunOnSelected(std::string_view command);
    std::optional<TFavoritePlace> AskPlace(const TFavoritePlace& initial);

    void AddBtnClick();
    void EditBtnClick();
    void DelBtnClick();

    TFavorites favorites_;
    std::vector<TSession*> registrations_;
    TTabListBox* channelListBox_;
};

} // namespace talvo
