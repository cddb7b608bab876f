/*
 * Keeps the cascades that process audio in step with the filter designs. Each setter changes the
 * design of one crossover and then copies its coefficients over again, because processing reads
 * only the copies. The filter states survive that copy, and reset alone clears them.
 */
#include "effects/distortion/CMultibandSplitter.h"

CMultibandSplitter::CMultibandSplitter() {
    loadCoefficients(main);
    loadCoefficients(lowBranch);
}

void CMultibandSplitter::setSampleRate(double rate) {
    for (Crossover* crossover : {&main, &lowBranch}) {
        crossover->filter.setSampleRate(rate);
        loadCoefficients(*crossover);
    }
}

void CMultibandSplitter::setSplitFrequency(double hertz, Split which) {
    crossoverOf(which).filter.setFrequency(hertz);
    loadCoefficients(crossoverOf(which));
}

void CMultibandSplitter::setSlope(int decibelsPerOctave, Split which) {
    crossoverOf(which).filter.setSlope(decibelsPerOctave);
    loadCoefficients(crossoverOf(which));
}

void CMultibandSplitter::reset() {
    for (Crossover* crossover : {&main, &lowBranch})
        for (Cascade* cascade : {&crossover->first, &crossover->second, &crossover->allpass})
            cascade->reset();
    compensation.reset();
}

void CMultibandSplitter::loadCoefficients(Crossover& crossover) {
    crossover.first.load(crossover.filter.getFirstFilter());
    crossover.second.load(crossover.filter.getSecondFilter());
    crossover.allpass.load(crossover.filter.getAllpass());
    // The high band passes through a copy of this all-pass, so a new design of the low branch must
    // reach it too, or the bands would drift apart in phase.
    if (&crossover == &lowBranch)
        compensation.load(lowBranch.filter.getAllpass());
}

void CMultibandSplitter::Cascade::load(const FilterDesign::CBiquadCascade& design) {
    activeCount = 0;
    for (const auto& [b0, b1, b2, a1, a2] : design.sections())
        sections[activeCount++] = {_mm_set1_pd(b0), _mm_set1_pd(b1), _mm_set1_pd(b2), _mm_set1_pd(a1), _mm_set1_pd(a2)};
    const FilterDesign::Sections designed = design.sections();
    // The short path in process runs section 0 alone and ignores b2 and a2, so all three
    // conditions must hold.
    isFirstOrder = designed.size() == 1 && designed[0].b2 == 0.0 && designed[0].a2 == 0.0;
}
