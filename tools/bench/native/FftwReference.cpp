// Prints the nanoseconds that FFTW takes for a forward and for an inverse real transform of each benchmarked length.

#include "../Timing.h"

#include <cstdio>
#include <ctime>
#include <fftw3.h>

double Bench::cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

int main() {
    for (int length : Bench::kFftLengths) {
        float* signal = fftwf_alloc_real(length);
        fftwf_complex* spectrum = fftwf_alloc_complex(length / 2 + 1);
        for (fftwf_plan plan : {fftwf_plan_dft_r2c_1d(length, signal, spectrum, FFTW_MEASURE),
                                fftwf_plan_dft_c2r_1d(length, spectrum, signal, FFTW_MEASURE)}) {
            // Zeros take as long as any normal numbers, and survive an inverse transform that overwrites its input.
            std::fill_n(signal, length, 0.0f);
            std::fill_n(&spectrum[0][0], length + 2, 0.0f);
            std::printf("%.0f\n", Bench::nanosecondsPerTransform(length, [plan] { fftwf_execute(plan); }));
            fftwf_destroy_plan(plan);
        }
        fftwf_free(spectrum);
        fftwf_free(signal);
    }
}
