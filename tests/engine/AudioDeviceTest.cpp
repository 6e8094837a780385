#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/AudioSource.h"
#include "engine/host/AudioDevice.h"
#include "engine/run/Engine.h"

namespace {

using namespace std::chrono_literals;
using Kind = AudioSource::Kind;

/// The loudspeakers of SDL's dummy driver, which plays in time as a real one does and is heard by nobody.
class AudioDeviceTest : public testing::Test {
protected:
    AudioDeviceTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static Asset<SoundClip> Clip(const std::string& address) {
        Asset<SoundClip> clip = Content::Instance().Load<SoundClip>(address);
        EXPECT_TRUE(clip) << address;
        return clip;
    }

    void Open() {
        device.BeginOpening();
        for (const auto limit = std::chrono::steady_clock::now() + 20s;
             !device.IsOpen() && std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(2ms)) {
            device.Update();
        }
        ASSERT_TRUE(device.IsOpen());
    }

    Engine engine{{.content = {ContentOptions::InstalledDataFolder()}}};
    double now = 0;  ///< Seconds, moved by hand, so that a slow opening counts no time.
    AudioDevice device{[this] { return now; }};
};

TEST_F(AudioDeviceTest, PlaysOnceOpenWhatWasAskedBeforeAndNothingElse) {
    AudioSource music(Kind::MUSIC);
    music.SetClip(Clip("music/menu1"));
    music.SetLoop(true);
    music.Play(10);
    AudioSource hum;
    hum.SetClip(Clip("sfx/electricHum2"));
    hum.SetLoop(true);
    hum.Play();
    // Asked twice, it sounds once.
    hum.Play();
    AudioSource paused;
    paused.SetClip(Clip("sfx/electricHum2"));
    paused.SetLoop(true);
    paused.Play();
    paused.Pause();
    AudioSource stopped;
    stopped.SetClip(Clip("sfx/giftOpen"));
    stopped.Play();
    stopped.Stop();
    hum.PlayOneShot(Clip("sfx/giftOpen"));
    EXPECT_EQ(device.Sounding(), 0);

    Open();
    // The music, the hum and the one-shot.
    EXPECT_EQ(device.Sounding(), 3);
    // Once open, the voices are the loudspeakers'.
    music.Stop();
    paused.Unpause();
    EXPECT_EQ(device.Sounding(), 3);
    hum.Stop();
    paused.Stop();
    EXPECT_EQ(device.Sounding(), 1);
}

TEST_F(AudioDeviceTest, LeavesOutWhatIsOverBeforeItOpens) {
    AudioSource tick;
    tick.SetClip(Clip("sfx/wheelTick"));
    tick.Play();
    tick.PlayOneShot(Clip("sfx/giftOpen"));
    // Longer than the tick, and than a one-shot may be late.
    now += 0.4;
    Open();
    EXPECT_EQ(device.Sounding(), 0);
}

}  // namespace
