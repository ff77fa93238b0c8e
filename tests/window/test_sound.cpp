// Wave playback through SDL for real, on SDL's disk audio driver, which writes what the device
// plays to a file.
#include "platform/Sound.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

using namespace vx;

namespace {

void putLE(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> sampleBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    for (int16_t s : samples) putLE(out, static_cast<uint16_t>(s), 2);
    return out;
}

// A 16-bit mono PCM wave file.
std::vector<uint8_t> waveFile(const std::vector<int16_t>& samples, uint32_t rate) {
    const std::vector<uint8_t> data = sampleBytes(samples);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    putLE(out, 36 + static_cast<uint32_t>(data.size()), 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    putLE(out, 16, 4);
    putLE(out, 1, 2); // PCM
    putLE(out, 1, 2); // mono
    putLE(out, rate, 4);
    putLE(out, rate * 2, 4);
    putLE(out, 2, 2);
    putLE(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    putLE(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<int16_t> tone(int count) {
    std::vector<int16_t> s(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) s[i] = static_cast<int16_t>(12000 * std::sin(i * 0.07) + (i % 7) * 3 + 1);
    return s;
}

uint64_t checksum(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The test process is SDL's only user; each test sets the driver before its player starts SDL.
void useDriver(const char* driver, const std::string& outFile) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILE", outFile.c_str(), 1);
}

} // namespace

TEST(SdlSound, PlaysTheWholeWaveBeforeReturning) {
    test::TempDir dir;
    useDriver("disk", dir.file("played.raw"));
    const std::vector<int16_t> samples = tone(4410); // 0.2 s at 22050 Hz
    dir.write("tone.wav", waveFile(samples, 22050));

    SdlSound sound;
    EXPECT_TRUE(sound.playWave(QString::fromStdString(dir.file("tone.wav"))));

    // The player is still there: what the device has played by the time playWave returns must
    // hold the whole wave already.
    const std::vector<uint8_t> expected = sampleBytes(samples);
    const std::vector<uint8_t> played = dir.read("played.raw");
    // The device writes silence while it waits to be unpaused and after the wave has ended;
    // the tone's first sample is not silent, so the wave starts at the first sound.
    size_t first = 0;
    while (first + 1 < played.size() && played[first] == 0 && played[first + 1] == 0) first += 2;
    ASSERT_GE(played.size() - first, expected.size());
    EXPECT_EQ(checksum(played.data() + first, expected.size()), checksum(expected.data(), expected.size()));
    size_t noise = 0;
    for (size_t i = first + expected.size(); i < played.size(); ++i) noise += played[i] != 0;
    EXPECT_EQ(noise, 0u) << "nothing but silence follows the wave";
}

TEST(SdlSound, FailsBeforeOpeningADeviceWhenNothingCanBePlayed) {
    test::TempDir dir;
    const std::vector<uint8_t> good = waveFile(tone(22050), 22050); // one second
    dir.write("good.wav", good);
    dir.write("garbage.wav", std::vector<uint8_t>(200, 'x'));
    dir.write("cut.wav", std::vector<uint8_t>(good.begin(), good.begin() + 30));
    dir.write("empty.wav", {});

    const struct {
        const char* what;
        const char* driver;
        std::string file;
        const char* library = kSoundLibrary;
    } cases[] = {
        {"missing file", "disk", dir.file("absent.wav")},
        {"a directory", "disk", dir.path()},
        {"not a wave", "disk", dir.file("garbage.wav")},
        {"header cut short", "disk", dir.file("cut.wav")},
        {"empty file", "disk", dir.file("empty.wav")},
        {"no audio device", "no-such-driver", dir.file("good.wav")},
        {"no sound library installed", "disk", dir.file("good.wav"), "libvornix-no-such-sound.so.0"},
        {"a library without SDL's functions", "disk", dir.file("good.wav"), "libz.so.1"},
    };
    for (const auto& c : cases) {
        useDriver(c.driver, dir.file("out.raw"));
        SdlSound sound(c.library);
        EXPECT_FALSE(sound.playWave(QString::fromStdString(c.file))) << c.what;
        // No device was opened, so there was nothing to wait for.
        EXPECT_FALSE(dir.exists("out.raw")) << c.what;
    }
}

TEST(SdlSound, PlayWaveAnswersWithTheGamesFlag) {
    test::TempDir dir;
    useDriver("disk", dir.file("out.raw"));
    dir.write("short.wav", waveFile(tone(441), 22050));
    SdlSound sound;
    EXPECT_EQ(PlayWave(&sound, QString::fromStdString(dir.file("short.wav"))), -1);
    EXPECT_EQ(PlayWave(&sound, QString::fromStdString(dir.file("absent.wav"))), 0);
    EXPECT_EQ(PlayWave(nullptr, QString::fromStdString(dir.file("short.wav"))), 0);
}

TEST(SdlSound, OpensTheLibraryOnlyWhenASoundIsToPlay) {
    // In a process of its own, started afresh, so that no earlier test has opened the library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto loaded = [] { return ::dlopen(kSoundLibrary, RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
            const auto fail = [](const char* why) {
                std::fprintf(stderr, "%s\n", why);
                std::exit(1);
            };
            test::TempDir dir;
            useDriver("disk", dir.file("out.raw"));
            dir.write("short.wav", waveFile(tone(441), 22050));
            if (loaded()) fail("the library is in the process before any player exists");
            SdlSound sound;
            if (loaded()) fail("making the player opened the library");
            if (sound.playWave(QString::fromStdString(dir.file("absent.wav")))) fail("a missing file played");
            if (loaded()) fail("a missing file opened the library");
            if (!sound.playWave(QString::fromStdString(dir.file("short.wav")))) fail("the wave did not play");
            if (!loaded()) fail("the wave played without the library");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
