#pragma once

#include "filterdesign/CIirPrototype.h"
#include "filterdesign/Section.h"
#include "filterdesign/Transformations.h"

namespace FilterDesign {

/// A request for a digital filter, and the steps that fulfil it: prototype > frequency transformation > bilinear
/// transform > sections. It allocates nothing, so it may run on the audio thread. What does not depend on the
/// frequency or the rate is kept from one design to the next, so that a glide pays only for the rest.
///
/// Setters ignore what is out of range. Frequencies too near the Nyquist frequency are designed just below it.
class CIirDesign {
public:
    enum class Kind : unsigned { Flat, Lowpass, Highpass, Bandpass, Bandstop, LowShelf, HighShelf, BandShelf };

    static constexpr int kMaxOrder = CIirPrototype::kMaxOrder;

    void setSampleRate(double rate);
    /// The corner, or the centre of a band that is one octave wide.
    void setFrequency(double hertz);
    /// Of the shelves.
    void setGain(double decibels) { change(gain, decibels); }
    /// Of the prototype.
    void setOrder(int newOrder);
    void setKind(Kind newKind);
    void setPrototypeType(CIirPrototype::Type type);

    double getSampleRate() const { return sampleRate; }
    int getOrder() const { return order; }
    /// The number of poles: twice the order for a band.
    int getEffectiveOrder() const { return isBand() ? 2 * order : order; }
    int getSectionCount() const { return sectionCountFor(getEffectiveOrder()); }

    /// Writes the first `getSectionCount` entries.
    void designSections(std::span<Section> out);
    /// Writes 2 * `getSectionCount` + 1 coefficients to each.
    void designPolynomials(std::span<double> numerator, std::span<double> denominator);
    /// Writes `getEffectiveOrder` roots to each.
    void digitalPolesZeros(std::span<CComplex> poles, std::span<CComplex> zeros);

private:
    struct Band {
        double lowerEdge;
        double upperEdge;
    };

    template <class Value>
    void change(Value& setting, Value value) {
        analogIsStale |= setting != value;
        setting = value;
    }

    bool isBand() const { return kind == Kind::Bandpass || kind == Kind::Bandstop || kind == Kind::BandShelf; }
    bool usesShelfPrototype() const { return kind == Kind::Flat || kind >= Kind::LowShelf; }
    bool isFlat() const;

    /// Brings the analog roots and the section gain up to date with the settings.
    void updateAnalog();
    void getAnalogRoots(Roots out);
    void transform(Roots in, Roots out) const;

    /// Hertz to the radians per second that the bilinear transform brings back to that frequency.
    double prewarp(double hertz) const;
    double prewarpedCorner() const;
    Band prewarpedBand() const;

    /// Where the response is pinned, in radians per sample, and to what magnitude for each section.
    double normalizingFrequency() const;
    double sectionGain() const;

    double sampleRate = 44100.0;
    double frequency = 1000.0;
    double gain = -12.041199826559248;  // a quarter
    Kind kind = Kind::Lowpass;
    int order = 2;
    CIirPrototype prototype;

    // What `updateAnalog` keeps: both roots of each pair, the real one of an odd order last.
    bool analogIsStale = true;
    std::array<CComplex, kMaxOrder> analogPoles;
    std::array<CComplex, kMaxOrder> analogZeros;
    double analogSectionGain = 1.0;
    /// Where `designSections` puts the digital roots.
    std::array<CComplex, 2 * kMaxOrder> digitalPoles;
    std::array<CComplex, 2 * kMaxOrder> digitalZeros;
};

}  // namespace FilterDesign
