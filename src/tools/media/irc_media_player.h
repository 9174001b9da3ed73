// The media panel: plays every file that is not a wave sound, and shows what plays for whom.
#pragma once

#include "platform/media_player.h"
#include "tools/caption_bar_tool_window.h"

class QLabel;
class QLayout;

namespace talvo {

class TDigitalPanel;
class TSlider;

class TIrcMediaPlayer : public CaptionBarToolWindow {
    Q_OBJECT

public:
    explicit TIrcMediaPlayer(QWidget* parent = nullptr,
                             std::unique_ptr<TMediaPlayer> player = CreateMediaPlayer());

    /// With `noOverlap`, the option of that name, the file is dropped while another one plays.
    void PlayFile(std::string_view nick, const std::string& path, bool noOverlap);

private:
    QLayout* BuildCounters();
    QWidget* BuildButtonBar();
    QWidget* BuildVolumeControl();

    void ShowMode();
    void Timer1Timer();
    void MediaPlayerPostClick();
    void VolumeControlValueChange(int value);

    std::unique_ptr<TMediaPlayer> player_;
    TTimer refreshTimer_;
    TDigitalPanel* fileNamePanel_ = nullptr;
    TDigitalPanel* sendersNickPanel_ = nullptr;
    TDigitalPanel* trackPanel_ = nullptr;
    TDigitalPanel* minutesPanel_ = nullptr;
    TDigitalPanel* secondsPanel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QWidget* buttonBar_ = nullptr;
    TSlider* volumeControl_ = nullptr;
};

} // namespace talvo
