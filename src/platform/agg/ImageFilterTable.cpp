/*
 * Sizes the weight table of an image filter and then corrects its rounding; the weights of one
 * sub-pixel phase lie image_subpixel_scale entries apart, and the diameter set by realloc_lut
 * decides how many there are.
 */
#include <agg_image_filters.h>

namespace agg {

void image_filter_lut::realloc_lut(double radius) {
    const unsigned reach = uceil(radius);
    m_radius = radius;
    m_diameter = 2 * reach;
    // A radius of 1.5 gives a reach of 2, so 4 taps at the offsets -1 to 2.
    m_start = 1 - static_cast<int>(reach);

    const unsigned size = m_diameter * image_subpixel_scale;
    if (size > m_weight_array.size())
        m_weight_array.resize(size);
}

/// Makes the taps of every sub-pixel phase add up to exactly the unit weight, so that a flat area keeps its colour.
void image_filter_lut::normalize() {
    constexpr unsigned kPhases = image_subpixel_scale;
    constexpr int kUnitWeight = image_filter_scale;
    const unsigned size = m_diameter * kPhases;

    for (unsigned phase = 0; phase < kPhases; ++phase) {
        int sum = 0;
        for (unsigned tap = phase; tap < size; tap += kPhases)
            sum += m_weight_array[tap];
        if (sum == 0)
            continue;

        int remainder = kUnitWeight;
        unsigned heaviest = phase;
        for (unsigned tap = phase; tap < size; tap += kPhases) {
            m_weight_array[tap] =
                static_cast<int16>(iround(static_cast<double>(m_weight_array[tap]) * kUnitWeight / sum));
            remainder -= m_weight_array[tap];
            if (m_weight_array[tap] > m_weight_array[heaviest])
                heaviest = tap;
        }
        // Rounding leaves a few units over or short; the largest tap takes them because they
        // distort it least.
        m_weight_array[heaviest] = static_cast<int16>(m_weight_array[heaviest] + remainder);
    }
}

}  // namespace agg
