/*
 * Tests the media panel and the wave player on top of a player that makes no sound and merely
 * records what it was told. The fixtures hand ownership of that player to the object under test
 * and keep a raw pointer, through which a test sets the position, raises signals or reads the last
 * file. The panel updates its display as the manual clock advances. Its results are read from the
 * captions, those of the wave player from the opened file and the session's lines.
 */
#include "base/file_names.h"
#include "support/dialog_driver.h"
#include "tools/media/irc_media_player.h"
#include "tools/media/wave_player.h"
#include "tools/recorded_session.h"
#include "view/digital_panel.h"
#include "view/qt_text.h"
#include "view/slider.h"

#include <QLabel>

namespace talvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Every file lasts 126 seconds, and only "broken" cannot be opened.
struct TSilentPlayer : TMediaPlayer {
    // An empty text means success. The path is recorded even if opening fails, so File names the
    // last attempt.
    TStatus Open(const std::string& path) override {
        File = path;
        State = path == "broken" ? MediaMode::NotReady : MediaMode::Stopped;
        return {State == MediaMode::NotReady ? "No device" : ""};
    }
    void Close() override { State = MediaMode::NotReady; }
    void Play() override { State = MediaMode::Playing; }
    void Pause() override { State = MediaMode::Paused; }
    void Stop() override { State = MediaMode::Stopped; }
    void Seek(Milliseconds position) override { At = position; }
    MediaMode Mode() const override { return State; }
    int Tracks() const override { return 1; }
    Milliseconds Length() const override { return 126s; }
    Milliseconds Position() const override { return At; }
    std::uint16_t Volume() const override { return Loudness; }
    int SetVolume(std::uint16_t volume) override {
        Loudness = volume;
        return VolumeError;
    }

    std::string File;
    MediaMode State = MediaMode::NotReady;
    // Time does not pass by itself here; the position changes only through Seek or when a test
    // sets it. Starting at 1 second leaves 125 of the 126, shown as 2:05.
    Milliseconds At = 1s;
    std::uint16_t Loudness = 40000;
    // Zero means success; another value is reported as the error code of SetVolume.
    int VolumeError = 0;
};

class MediaPanelTest : public testing::Test {
protected:
    std::string Shown(const char* name) const { return Control<TDigitalPanel>(panel, name).Caption(); }
    std::string Time() const { return Shown("TimePanel") + ":" + Shown("TimePanel2"); }
    std::string Status() const { return Control<QLabel>(panel, "StatusLabel").text().toStdString(); }

    TManualClock clock;
    // Must be declared before the panel, which takes ownership of it in its initializer. The
    // pointer is valid as long as the panel lives.
    TSilentPlayer* player = new TSilentPlayer;
    TIrcMediaPlayer panel{nullptr, std::unique_ptr<TMediaPlayer>(player)};
};

TEST_F(MediaPanelTest, ShowsWhatPlaysAndCountsDown) {
    panel.PlayFile("Ann", "/sounds/Tune.MID", false);
    EXPECT_EQ(Shown("FileNamePanel") + Shown("SendersNickPanel") + Shown("TrackPanel"), " tune.mid Ann01");
    clock.Advance(1s);
    EXPECT_EQ(Status() + Time(), " Playing   2:05");

    // What is left drops from 125 to 112 seconds, so the step moves the position by about 13.
    Press(panel, "StepBtn");
    EXPECT_EQ(Time(), "  1:52");
    Press(panel, "PauseBtn");
    clock.Advance(5s);
    EXPECT_EQ(Status() + Time(), " Paused   0:52");

    Press(panel, "PauseBtn");
    // Six of the 126 seconds remain, and the panel notices at its next tick.
    player->At = 120s;
    clock.Advance(1s);
    EXPECT_EQ(Status() + Time(), " Playing   0:06");
}

TEST_F(MediaPanelTest, ALongNameKeepsItsEnd) {
    // The panel has room for 18 characters. A name of up to 17 gets a blank in front, while a
    // longer one keeps its last 16 behind two dots. The last name shows that characters are
    // counted and not UTF-8 bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"/sounds/Tune_Number_17.mi", " tune_number_17.mi"},
        {"/sounds/My Favourite Song Of 2024.MID", "..song of 2024.mid"},
        {"/sounds/Ünïcödé Fänfäre Nümber 2.wav", "..äre nümber 2.wav"},
    };
    for (const auto& [path, shown] : cases) {
        panel.PlayFile("Ann", path, false);
        EXPECT_EQ(Shown("FileNamePanel"), shown);
        EXPECT_EQ(Control<TDigitalPanel>(panel, "FileNamePanel").toolTip(),
                  ToQString(LowerCase(FileNamePart(path))));
    }
}

TEST_F(MediaPanelTest, ASecondFileReplacesTheFirstUnlessOverlapIsForbidden) {
    panel.PlayFile("ann", "first.mid", true);
    // The last argument forbids overlap, so the second file is refused while the first plays, and
    // the sender shown stays ann. Passing false below lets even a file that fails to open take its
    // place.
    panel.PlayFile("bob", "second.mid", true);
    EXPECT_EQ(player->File + Shown("SendersNickPanel"), "first.mid ann");
    panel.PlayFile("bob", "broken", false);
    EXPECT_EQ(Status(), " Not Ready ");
}

TEST_F(MediaPanelTest, TheSliderIsHalfTheVolume) {
    auto& slider = Control<TSlider>(panel, "VolumeControl");
    panel.PlayFile("ann", "tune.mid", false);
    EXPECT_EQ(slider.Value(), 20000);
    // Twice 40000 does not fit into the 16 bits of the volume. The slider stops earlier, and the
    // player gets 65530, which is twice 32765.
    slider.SetValue(40000);
    EXPECT_EQ(player->Loudness, 65530);

    player->VolumeError = 19;
    slider.SetValue(0);
    EXPECT_EQ(Status(), "ERROR 19");
}

class WavePlayerTest : public testing::Test {
protected:
    TSilentPlayer* player = new TSilentPlayer;
    TWavePlayer waves{std::unique_ptr<TMediaPlayer>(player)};
    TRecordedSession server;
};

TEST_F(WavePlayerTest, NoSoundOverlapHoldsUntilTheSoundEnds) {
    waves.PlayWave(server.Session, "a.wav");
    waves.PlayWave(server.Session, "b.wav");
    // Until this is set, "b.wav" may replace "a.wav" in the middle of playing; afterwards "c.wav"
    // is ignored.
    server.Session.Settings().NoSoundOverlap = true;
    waves.PlayWave(server.Session, "c.wav");
    EXPECT_EQ(player->File, "b.wav");

    // Raising the signal does not change State, so it is the reaction to the signal that must free
    // the player for the next sound.
    emit player->Finished();
    waves.PlayWave(server.Session, "d.wav");
    EXPECT_EQ(player->File, "d.wav");
}

TEST_F(WavePlayerTest, ErrorsGoToTheSessionThatAskedWhileItExists) {
    waves.PlayWave(server.Session, "broken");
    waves.PlayWave(server.Session, "a.wav");
    emit player->Failed("Bad data");
    // This session is gone when the failure arrives. The message must be dropped and not fall back
    // to the session that asked before.
    waves.PlayWave(std::make_unique<TRecordedSession>()->Session, "b.wav");
    emit player->Failed("Too late");
    EXPECT_THAT(server.Lines, ElementsAre("\016No device", "-", "\016Bad data", "-"));
}

} // namespace
} // namespace talvo
