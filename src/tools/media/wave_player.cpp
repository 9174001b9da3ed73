/*
 * Plays wave files one at a time and tells the session that asked last when one fails. An error
 * from opening and one signalled later during play both end in `Report`.
 */
#include "tools/media/wave_player.h"

#include "session/session.h"

namespace talvo {

TWavePlayer::TWavePlayer(std::unique_ptr<TMediaPlayer> player) : player_(std::move(player)) {
    QObject::connect(player_.get(), &TMediaPlayer::Finished, player_.get(), &TMediaPlayer::Close);
    // `player_` belongs to this object, so the captured `this` outlives the connection.
    QObject::connect(player_.get(), &TMediaPlayer::Failed,
                     [this](const std::string& error) { Report(error); });
}

TWavePlayer::~TWavePlayer() = default;

void TWavePlayer::PlayWave(TSession& session, const std::string& path) {
    if (player_->Mode() == MediaMode::Playing && session.Settings().NoSoundOverlap)
        return;

    requester_ = &session;
    if (const auto opened = player_->Open(path))
        player_->Play();
    else
        Report(opened.Error);
}

void TWavePlayer::Report(std::string_view error) {
    // An error can arrive after the session has closed.
    if (requester_ && !requester_->IsClosed())
        requester_->AddBlock(LineKind::Error, error);
}

} // namespace talvo
