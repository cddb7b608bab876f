/*
 * Replaces the toolkit's platform layer with memory and a clock moved by hand. FakeTime::advance
 * steps the tick count and calls timerProc when the one system timer falls due; starting and
 * stopping that timer only sets the period, where 0 means that none runs. Bitmaps are plain byte
 * vectors that are not drawn anywhere.
 */
#include "gui/Clock.h"
#include "gui/IOSBitmap.h"
#include "gui/OleScope.h"
#include "gui/PNGStreams.h"
#include "gui/SystemTimer.h"
#include "support/native/gui/FakeTime.h"

#include <atomic>
#include <cassert>
#include <vector>

namespace Moxel {
namespace {

std::atomic<std::uint32_t> tickCount{1'000'000};
int timerPeriodMs = 0;
int msSinceTimer = 0;
bool timersRefused = false;

class FakeBitmap : public IOSBitmap {
public:
    std::uint8_t* getPixels() override { return bytes.empty() ? nullptr : bytes.data(); }
    bool create(int newWidth, int newHeight) override {
        // The old pixels go even if the new size is then refused. New ones start at zero.
        release();
        if (setDimensions(newWidth, newHeight))
            bytes.resize(getByteSize());
        return !bytes.empty();
    }
    void release() override { bytes = std::vector<std::uint8_t>(); }
    void blit(void*, const CRect*, const CRect*) override {}

private:
    std::vector<std::uint8_t> bytes;
};

}  // namespace

void FakeTime::advance(int milliseconds) {
    for (int i = 0; i < milliseconds; ++i) {
        ++tickCount;
        // Steps of one millisecond miss no firing: with a period of 50 just started, advance(120)
        // fires at 50 and 100 and leaves 20 counted.
        if (timerPeriodMs > 0 && ++msSinceTimer >= timerPeriodMs) {
            // Reset before the callback, which may stop or restart the timer; the next step reads
            // the period anew.
            msSinceTimer = 0;
            timerProc();
        }
    }
}

void FakeTime::setTickCount(std::uint32_t milliseconds) {
    tickCount = milliseconds;
}

int FakeTime::systemTimerPeriod() {
    return timerPeriodMs;
}

void FakeTime::refuseTimers(bool refuse) {
    timersRefused = refuse;
}

std::uint32_t getTickCountMs() {
    return tickCount;
}

SystemTimerId startSystemTimer(int periodMs) {
    assert(timerPeriodMs == 0 && "the last system timer was leaked");
    if (timersRefused)
        return kNoSystemTimer;
    timerPeriodMs = periodMs;
    msSinceTimer = 0;
    return 1;
}

void stopSystemTimer(SystemTimerId) {
    timerPeriodMs = 0;
}

std::unique_ptr<IOSBitmap> createPlatformBitmap() {
    return std::make_unique<FakeBitmap>();
}

OleScope::OleScope() = default;
OleScope::~OleScope() = default;

bool PNGResourceStream::open(const ResourceReference&) {
    return false;
}

}  // namespace Moxel
