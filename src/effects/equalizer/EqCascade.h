#pragma once

#include "dsp/StereoBuffer.h"

#include <span>

class CFXEQ_Band;

namespace Eq {

/// [audio] Takes a block through the given bands in series, leaving each band as if it had processed every frame by
/// itself (`CFXEQ_Band::process`), with the same output to the bit.
///
/// A band's recursion waits on its own last output, which leaves the processor idle most of the time when one frame
/// goes through all bands before the next. So the bands run side by side instead, band k of both channels in lane k
/// of two vectors, as a wavefront: band k works on frame n - 2k while band 0 takes frame n. Band k + 1 then reads the
/// output that band k produced two steps before, which is ready by the time it is needed. Each lane does exactly the
/// operations of `CFXEQ_Band::process`, in the same order. `in` and `out` may be the same buffers.
void filterInSeries(std::span<CFXEQ_Band* const> bands, const StereoBuffer& in, StereoBuffer& out, int frames);

}  // namespace Eq
