/*
 * Checks the media player in states where nothing can be played: before a file is open, and
 * without a sound device.
 */
#include "platform/media_player.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

using namespace std::chrono_literals;

TEST(MediaPlayerTest, KeepsItsVolumeAndIgnoresCommandsUntilAFileIsOpen) {
    const auto player = CreateMediaPlayer();
    // With no file open the volume is merely remembered, which counts as success.
    EXPECT_EQ(player->SetVolume(40000), 0);
    player->Play();
    player->Seek(1s);
    player->Close();
    EXPECT_EQ(player->Mode(), MediaMode::NotReady);
    EXPECT_EQ(player->Volume(), 40000);
}

TEST(MediaPlayerTest, SaysSoWhenThereIsNoSoundDevice) {
    // Points the sound system at a socket that does not exist. This has to happen before the
    // player is created.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const auto player = CreateMediaPlayer();
    EXPECT_EQ(player->Open("ding.wav").Error, "No sound device is available.");
    player->Play();
    EXPECT_EQ(player->Mode(), MediaMode::NotReady);
    // After the failed Open the same call reports the missing device instead.
    EXPECT_EQ(player->SetVolume(0), ENODEV);
}

} // namespace
} // namespace talvo
