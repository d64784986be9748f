/*
 * Times ZarvoFX_SetParameter against WriteFloor's bare write, and exits with 0 only when
 * ReportRatio accepts the ratio and no call failed.
 */
#include "Platform/Vista/Shared/catalogue/ParameterIds.h"
#include "Platform/Vista/Shared/control/ZarvoFX.h"
#include "bench/Benchmark.h"
#include "bench/WriteFloor.h"
#include "tests/support/EffectProcess.h"

#include <cstdio>

int main()
{
    constexpr int kRuns = 5000;
    constexpr double kMaxFloors = 5.0;

    const CleanProductKeys keys;
    const EffectProcess effect{{.samplePresets = false, .quiet = true}};
    const UniqueZarvoFX fx{ZarvoFX_Initialize("APORenderGFX")};
    // Made after the effect, since its constructor throws when the effect's events cannot be
    // opened.
    WriteFloor floor;

    // The registry skips the write of a value that it holds already.
    double value = 0.0;
    // Gathers the results with &=, so one failed call keeps it false to the end.
    bool delivered = true;
    const Medians seconds = MeasureInTurns(
        kRuns, [&] { delivered &= ZarvoFX_SetParameter(fx.Get(), VAAP_VEXO_BASS_EFFECT, ++value); },
        [&] { floor.Write(++value); });

    if (!delivered)
        std::puts("ZarvoFX_SetParameter failed");
    return ReportRatio("ZarvoFX_SetParameter against the floor", seconds, kMaxFloors) && delivered ? 0 : 1;
}
