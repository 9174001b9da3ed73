// Plays wave sounds, without a window.
#pragma once

#include "platform/media_player.h"

#include <QPointer>

namespace talvo {

class TSession;

class TWavePlayer {
public:
    explicit TWavePlayer(std::unique_ptr<TMediaPlayer> player = CreateMediaPlayer());
    TWavePlayer(const TWavePlayer&) = delete;
    ~TWavePlayer();

    /// Interrupts a sound that is playing unless the session's options forbid it.
    /// Errors are printed into the session's window.
    void PlayWave(TSession& session, const std::string& path);

private:
    void Report(std::string_view error);

    std::unique_ptr<TMediaPlayer> player_;
    QPointer<TSession> requester_;
};

} // namespace talvo
