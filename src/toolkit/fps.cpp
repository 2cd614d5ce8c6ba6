/*
 * Counts frames and publishes the count about once a second. Update must run once per frame, and
 * GetFPS reads the last published figure.
 */
#include "toolkit/fps.hpp"

#include "platform/clock.hpp"

namespace toolkit {

namespace {

struct FrameCounters {
    int this_second = 0;
    int total = 0;
    int next_mark = 0;
    int per_second = 0;
};

FrameCounters& Counters() {
    static FrameCounters counters;
    return counters;
}

}  // namespace

void zim_FPS::Update() {
    FrameCounters& counters = Counters();
    ++counters.this_second;
    ++counters.total;
    const int now = platform::Millisecs();
    if (now > counters.next_mark) {
        // The frame that passes the mark is included in the figure it closes. With a mark at 6000,
        // a frame at 6001 publishes and sets the next mark to 7001.
        counters.per_second = counters.this_second;
        counters.next_mark = now + 1000;
        counters.this_second = 0;
    }
}

int zim_FPS::GetFPS() {
    return Counters().per_second;
}

}  // namespace toolkit
